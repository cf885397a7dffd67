#include "engine/physics/narrow_phase.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <algorithm>

#include "engine/physics/bullet_math.h"

namespace NarrowPhase {
namespace {

/// Units within which surfaces count as touching. Below the solver's accuracy of 0.0001 a sweep
/// would never arrive.
constexpr float kTouchDistance = 0.0005F;
/// Units that shapes must reach into each other to overlap; more than rounding ever gives.
constexpr float kOverlapDepth = 0.002F;
/// A sweep reaches a flat face in one step and a curved one in a few; only a graze needs more.
constexpr int kMaxSweepSteps = 24;

/// The space between two shapes: negative when they overlap.
struct Gap {
    float width = 0;
    Vec3 pointOnSecond{0};
    /// From the second shape to the first; zero when their boxes intersect.
    Vec3 normal{0};
};

Gap GapBetweenBoxPoints(Vec3 onFirst, Vec3 onSecond, const CollisionShape& first,
                        const CollisionShape& second) {
    const float distance = glm::distance(onFirst, onSecond);
    const Vec3 normal = distance > 0 ? (onFirst - onSecond) / distance : Vec3(0);
    return {distance - first.radius - second.radius, onSecond + normal * second.radius, normal};
}

Vec3 ClosestOnBox(const CollisionShape& shape, Vec3 point) {
    return CollisionShape::Box(shape.center, shape.halfExtents, shape.rotation).ClosestPoint(point);
}

btBoxShape SharpBox(const CollisionShape& shape) {
    // Bullet takes its margin out of the box, and later adds it back as rounding. Ours is `radius`.
    btBoxShape box(btVector3(1, 1, 1));
    box.setMargin(0);
    box.setImplicitShapeDimensions(ToBullet(shape.halfExtents));
    return box;
}

Gap Measure(const CollisionShape& first, const CollisionShape& second) {
    // Most tests involve a sphere, which needs no solver.
    if (first.halfExtents == Vec3(0)) {
        return GapBetweenBoxPoints(first.center, ClosestOnBox(second, first.center), first, second);
    }
    if (second.halfExtents == Vec3(0)) {
        return GapBetweenBoxPoints(ClosestOnBox(first, second.center), second.center, first,
                                   second);
    }
    const btBoxShape firstBox = SharpBox(first);
    const btBoxShape secondBox = SharpBox(second);
    btGjkEpaSolver2::sResults result;
    const bool apart = btGjkEpaSolver2::Distance(
        &firstBox, btTransform(ToBullet(first.rotation), ToBullet(first.center)), &secondBox,
        btTransform(ToBullet(second.rotation), ToBullet(second.center)),
        ToBullet(second.center - first.center), result);
    if (!apart) {
        return GapBetweenBoxPoints(second.center, second.center, first, second);
    }
    return GapBetweenBoxPoints(FromBullet(result.witnesses[0]), FromBullet(result.witnesses[1]),
                               first, second);
}

/// `Measure`'s width alone, worked out by the same steps in the same order: a test of touching
/// needs neither the point nor the normal, and the sphere's path then needs no division.
float WidthBetween(const CollisionShape& first, const CollisionShape& second) {
    if (first.halfExtents == Vec3(0)) {
        return glm::distance(first.center, ClosestOnBox(second, first.center)) - first.radius -
               second.radius;
    }
    if (second.halfExtents == Vec3(0)) {
        return glm::distance(ClosestOnBox(first, second.center), second.center) - first.radius -
               second.radius;
    }
    return Measure(first, second).width;
}

CollisionShape Shrunk(CollisionShape shape, float amount) {
    if (shape.radius >= amount) {
        shape.radius -= amount;
    } else {
        shape.halfExtents = glm::max(shape.halfExtents - amount, 0.0F);
    }
    return shape;
}

/// The way out for a point inside the obstacle's box: through the nearest side.
Vec3 PushThroughNearestSide(Vec3 point, float clearance, const CollisionShape& obstacle) {
    const Vec3 local = glm::conjugate(obstacle.rotation) * (point - obstacle.center);
    Vec3 shortest(0);
    for (int axis = 0; axis < 3; ++axis) {
        Vec3 side(0);
        side[axis] = local[axis] < 0 ? -1 : 1;
        const Vec3 outward = WithY(obstacle.rotation * side);
        const float levelShare = glm::dot(outward, outward);
        const bool isTopOrBottom = levelShare < 0.25F;
        if (isTopOrBottom) {
            continue;
        }
        const float depth = obstacle.halfExtents[axis] - std::abs(local[axis]) + clearance;
        const Vec3 push = outward * (depth / levelShare);
        if (shortest == Vec3(0) || glm::length(push) < glm::length(shortest)) {
            shortest = push;
        }
    }
    return shortest;
}

}  // namespace

bool Touch(const CollisionShape& a, const CollisionShape& b) {
    return WidthBetween(a, b) <= kTouchDistance;
}

bool Overlap(const CollisionShape& a, const CollisionShape& b) {
    return Touch(Shrunk(a, kOverlapDepth), b);
}

std::optional<Impact> Sweep(const CollisionShape& moving, Vec3 direction, float maxDistance,
                            const CollisionShape& obstacle) {
    Gap gap = Measure(moving, obstacle);
    if (gap.width <= kTouchDistance) {
        return Impact{0, obstacle.ClosestPoint(moving.center), -direction};
    }
    // A plane through the gap separates the two, so advancing up to it can never skip a contact.
    float travelled = 0;
    for (int step = 0; step < kMaxSweepSteps; ++step) {
        const float closingRate = -glm::dot(gap.normal, direction);
        if (closingRate <= 0) {
            return std::nullopt;
        }
        travelled += gap.width / closingRate;
        if (travelled > maxDistance) {
            return std::nullopt;
        }
        const CollisionShape advanced = moving.MovedBy(direction * travelled);
        const Gap next = Measure(advanced, obstacle);
        if (next.width <= kTouchDistance) {
            // Sharp shapes in contact have no direction between them: the last one stands in.
            const bool isRounded = moving.radius + obstacle.radius > kTouchDistance;
            if (isRounded) {
                return Impact{travelled, next.pointOnSecond, next.normal};
            }
            return Impact{travelled, obstacle.ClosestPoint(advanced.center), gap.normal};
        }
        gap = next;
    }
    return std::nullopt;
}

Vec3 LevelPushOut(const CollisionShape& capsule, const CollisionShape& obstacle) {
    const Bounds own = capsule.GetBounds();
    const Bounds other = obstacle.GetBounds();
    if (own.min.y >= other.max.y || own.max.y <= other.min.y) {
        return Vec3(0);
    }
    const float height = std::clamp(obstacle.center.y, own.min.y, own.max.y);
    const Vec3 onAxis(capsule.center.x, height, capsule.center.z);
    const Vec3 away = WithY(onAxis - ClosestOnBox(obstacle, onAxis));
    const float distance = glm::length(away);
    const float clearance = capsule.radius + obstacle.radius;
    if (distance >= clearance - kTouchDistance) {
        return Vec3(0);
    }
    if (distance < kTouchDistance) {
        return PushThroughNearestSide(onAxis, clearance, obstacle);
    }
    return away * ((clearance - distance) / distance);
}

}  // namespace NarrowPhase
