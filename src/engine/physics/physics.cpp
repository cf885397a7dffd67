#include "engine/physics/physics.h"

#include <algorithm>

#include "engine/physics/narrow_phase.h"
#include "engine/physics/physics_world.h"

namespace Physics {
namespace {

/// Stands in for an unlimited distance; far beyond any map.
constexpr float kLongestCast = 10000;
/// Units of a ray searched first for its nearest hit: a few tiles.
constexpr float kFirstStretch = 8;

struct Found {
    const PhysicsBody* body;
    NarrowPhase::Impact impact;
};

/// Ties go to the collider that was enabled first, so that the order never rests on the tree's.
void Rank(std::vector<Found>& found, const HitLimit& limit) {
    const bool isLimited = limit.count != HitLimit().count;
    const auto rank = [&](const Found& it) {
        const Collider& collider = *it.body->collider;
        const bool isAsker = isLimited && collider.GetEntity() == limit.asker;
        return std::tuple(isAsker, isLimited && collider.IsTrigger(), it.impact.distance,
                          it.body->serial);
    };
    std::ranges::sort(found, {}, rank);
    found.resize(std::min<size_t>(found.size(), std::max(limit.count, 0)));
}

/// The bodies that a shape moved so far along a direction might meet.
const std::vector<const PhysicsBody*>& NearAlong(const CollisionShape& shape, Vec3& direction,
                                                 float& distance, LayerMask layers) {
    direction = Normalized(direction);
    distance = direction == Vec3(0) ? 0 : std::clamp(distance, 0.0F, kLongestCast);
    const Bounds start = shape.GetBounds();
    const Bounds end = shape.MovedBy(direction * distance).GetBounds();
    return PhysicsWorld::Get().Near(start.Including(end), layers);
}

std::vector<Found> FindAlong(const CollisionShape& shape, Vec3 direction, float distance,
                             LayerMask layers) {
    std::vector<Found> found;
    for (const PhysicsBody* body : NearAlong(shape, direction, distance, layers)) {
        if (const auto impact = NarrowPhase::Sweep(shape, direction, distance, body->shape)) {
            found.push_back({body, *impact});
        }
    }
    return found;
}

std::vector<RaycastHit> ToHits(std::vector<Found> found, const HitLimit& limit) {
    Rank(found, limit);
    std::vector<RaycastHit> hits;
    hits.reserve(found.size());
    for (const auto& [body, impact] : found) {
        hits.push_back({body->collider, body->collider->GetEntity(), impact.point, impact.normal,
                        impact.distance});
    }
    return hits;
}

}  // namespace

std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float distance, LayerMask layers) {
    // A long ray's bounds take in far more bodies than a short one's, and each is swept. A hit
    // within the first stretch is found there at the same distance, and is nearer than any
    // beyond it, so the nearest is looked for there first.
    if (distance > kFirstStretch) {
        const std::vector<RaycastHit> near = RaycastAll(origin, direction, kFirstStretch, layers);
        if (!near.empty()) {
            return near.front();
        }
    }
    const std::vector<RaycastHit> hits = RaycastAll(origin, direction, distance, layers);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<RaycastHit> RaycastAll(Vec3 origin, Vec3 direction, float distance, LayerMask layers,
                                   HitLimit limit) {
    std::vector<Found> found =
        FindAlong(CollisionShape::Sphere(origin, 0), direction, distance, layers);
    std::erase_if(found, [](const Found& it) { return it.impact.distance == 0; });
    return ToHits(std::move(found), limit);
}

bool MayMeet(Vec3 origin, Vec3 direction, float distance,
             const std::vector<const Collider*>& colliders) {
    if (colliders.empty()) {
        return false;
    }
    // What `Along` gives for a point, which has no extents to turn.
    direction = Normalized(direction);
    distance = direction == Vec3(0) ? 0 : std::clamp(distance, 0.0F, kLongestCast);
    const Vec3 end = origin + direction * distance;
    return PhysicsWorld::Get().MeetsAny(colliders, {glm::min(origin, end), glm::max(origin, end)});
}

bool MayOverlap(const CollisionShape& shape, const std::vector<const Collider*>& colliders) {
    return !colliders.empty() && PhysicsWorld::Get().MeetsAny(colliders, shape.GetBounds());
}

std::vector<RaycastHit> SweepAll(const CollisionShape& shape, Vec3 direction, float distance,
                                 LayerMask layers, HitLimit limit) {
    return ToHits(FindAlong(shape, direction, distance, layers), limit);
}

std::vector<RaycastHit> SphereCastAll(Vec3 origin, float radius, Vec3 direction, float distance,
                                      LayerMask layers, HitLimit limit) {
    return SweepAll(CollisionShape::Sphere(origin, radius), direction, distance, layers, limit);
}

std::vector<RaycastHit> BoxCastAll(Vec3 center, Vec3 halfExtents, Vec3 direction, float distance,
                                   LayerMask layers, HitLimit limit) {
    return SweepAll(CollisionShape::Box(center, halfExtents), direction, distance, layers, limit);
}

namespace {

/// Those of the bodies that the shape touches, ranked as `Overlap` gives them.
std::vector<Ref<Collider>> Touched(const CollisionShape& shape,
                                   const std::vector<const PhysicsBody*>& bodies,
                                   const HitLimit& limit) {
    // Kept from one query to the next, since bots ask many in every step; nothing below calls out.
    static std::vector<Found> found;
    found.clear();
    for (const PhysicsBody* body : bodies) {
        if (NarrowPhase::Touch(shape, body->shape)) {
            found.push_back(
                {body, {Distance(shape.center, body->shape.ClosestPoint(shape.center))}});
        }
    }
    Rank(found, limit);
    std::vector<Ref<Collider>> colliders;
    colliders.reserve(found.size());
    for (const Found& it : found) {
        colliders.emplace_back(it.body->collider);
    }
    return colliders;
}

}  // namespace

std::vector<Ref<Collider>> Overlap(const CollisionShape& shape, LayerMask layers, HitLimit limit) {
    return Touched(shape, PhysicsWorld::Get().Near(shape.GetBounds(), layers), limit);
}

std::vector<Ref<Collider>> OverlapAmong(const CollisionShape& shape,
                                        const std::vector<const Collider*>& colliders,
                                        LayerMask layers) {
    std::vector<Ref<Collider>> touched =
        Touched(shape, PhysicsWorld::Get().NearAmong(colliders, shape.GetBounds(), layers), {});
    // One hit per collider, as from the broadphase, though the list names one twice.
    touched.erase(std::unique(touched.begin(), touched.end()), touched.end());
    return touched;
}

std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask layers,
                                         HitLimit limit) {
    return Overlap(CollisionShape::Sphere(center, radius), layers, limit);
}

std::vector<Ref<Collider>> OverlapBox(Vec3 center, Vec3 halfExtents, LayerMask layers,
                                      HitLimit limit) {
    return Overlap(CollisionShape::Box(center, halfExtents), layers, limit);
}

}  // namespace Physics
