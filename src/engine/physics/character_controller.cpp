#include "engine/physics/character_controller.h"

#include "engine/content/register.h"
#include "engine/physics/narrow_phase.h"
#include "engine/physics/physics_world.h"

REGISTER(CharacterController)

namespace {

/// Share of the radius moved at a time. At 1 or more the capsule could pass a thin wall.
constexpr float kLongestStep = 0.5F;
/// An inside corner needs two pushes; needing many means being buried.
constexpr int kMaxPushes = 4;
/// Units a move by which overlapping walkers part, so that they ease apart instead of jumping.
constexpr float kPartingStep = 0.08F;
/// The search for a way out of a wall: this many rings, a step apart, of this many places each.
constexpr int kEscapeRings = 24;
constexpr float kEscapeStep = 0.25F;
constexpr int kEscapeDirections = 16;

bool IsFree(const CollisionShape& capsule) {
    return std::ranges::none_of(
        PhysicsWorld::Get().Near(capsule.GetBounds(), LayerMask::All(),
                                 PhysicsWorld::Kinds::Solids),
        [&](const PhysicsBody* body) {
            return !body->collider->IsWalker() && !body->collider->IsTrigger() &&
                   NarrowPhase::LevelPushOut(capsule, body->shape) != Vec3(0);
        });
}

}  // namespace

void CharacterController::Move(Vec3 motion) {
    if (!IsRunning()) {
        return;
    }
    const Vec3 start = Position();
    const float height = std::max(start.y + motion.y, 0.0F);
    const CollisionShape from = WorldShape().MovedBy(kUp * (height - start.y));
    const Vec3 level = WithY(motion);
    const Bounds around = from.GetBounds();
    const float reach = Length(level) + from.radius;
    GatherObstacles({around.min - Vec3(reach, 0, reach), around.max + Vec3(reach, 0, reach)});

    CollisionShape capsule = from;
    const int steps = std::max(CeilToInt(Length(level) / (from.radius * kLongestStep)), 1);
    for (int i = 0; i < steps; ++i) {
        capsule = Advance(capsule, level / static_cast<float>(steps));
    }
    lastFreeCenter = capsule.center;
    const Vec3 end = WithY(start + (capsule.center - from.center), height);
    if (end != start) {
        entity->SetPosition(end);
    }
    ReportNewContacts();
}

void CharacterController::GatherObstacles(const Bounds& bounds) {
    solids.clear();
    walkers.clear();
    for (const PhysicsBody* body :
         PhysicsWorld::Get().Near(bounds, LayerMask::All(), PhysicsWorld::Kinds::Solids)) {
        if (body->collider->IsTrigger() || body->collider->GetEntity()->IsUnder(entity)) {
            continue;
        }
        (body->collider->IsWalker() ? walkers : solids).push_back({body->collider, body->shape});
    }
    const auto age = [](const Obstacle& obstacle) { return obstacle.collider.Id(); };
    std::ranges::sort(solids, {}, age);
    std::ranges::sort(walkers, {}, age);
}

CollisionShape CharacterController::Advance(CollisionShape capsule, Vec3 step) {
    capsule.center += step;
    for (const Obstacle& walker : walkers) {
        const Vec3 push = NarrowPhase::LevelPushOut(capsule, walker.shape);
        if (push != Vec3(0)) {
            capsule.center += ClampLength(push, Length(step) + kPartingStep);
            NoteContact(walker.collider);
        }
    }
    return LeaveSolids(capsule);
}

CollisionShape CharacterController::LeaveSolids(CollisionShape capsule) {
    const CollisionShape arrival = capsule;
    for (int i = 0; i <= kMaxPushes; ++i) {
        // The deepest push first: it also clears the next tile's corner, which would else snag.
        Vec3 deepest(0);
        Ref<Collider> blocker;
        for (const Obstacle& solid : solids) {
            const Vec3 push = NarrowPhase::LevelPushOut(capsule, solid.shape);
            if (SqrLength(push) > SqrLength(deepest)) {
                deepest = push;
                blocker = solid.collider;
            }
        }
        if (!blocker) {
            // A long push may have led into a solid beyond those gathered.
            const bool isShortPush = Distance(capsule.center, arrival.center) <= capsule.radius;
            return isShortPush || IsFree(capsule) ? capsule : NearestFreePlace(arrival);
        }
        capsule.center += deepest;
        NoteContact(blocker);
    }
    return NearestFreePlace(arrival);
}

CollisionShape CharacterController::NearestFreePlace(const CollisionShape& capsule) const {
    // Directions fan out from the way it came, so that of equally near places that side wins.
    const Quat back = LookRotation(WithY(lastFreeCenter - capsule.center));
    const float retreat = Length(WithY(lastFreeCenter - capsule.center));
    CollisionShape previous = capsule.MovedBy(back * kForward * retreat);
    if (retreat <= capsule.radius && IsFree(previous)) {
        return previous;
    }
    for (int ring = 1; ring <= kEscapeRings; ++ring) {
        for (int i = 0; i < kEscapeDirections; ++i) {
            const int turn = i % 2 == 0 ? i / 2 : -(i + 1) / 2;
            const Vec3 direction =
                AngleAxis(turn * 360.0F / kEscapeDirections, kUp) * back * kForward;
            CollisionShape candidate = capsule.MovedBy(direction * (ring * kEscapeStep));
            if (IsFree(candidate)) {
                return candidate;
            }
        }
    }
    return capsule;
}

void CharacterController::NoteContact(Ref<Collider> other) {
    if (std::ranges::find(contacts, other) == contacts.end()) {
        contacts.push_back(other);
    }
}

void CharacterController::ReportNewContacts() {
    std::vector<Ref<Collider>> fresh;
    for (const Ref<Collider>& other : contacts) {
        if (std::ranges::find(previousContacts, other) == previousContacts.end()) {
            fresh.push_back(other);
        }
    }
    std::swap(previousContacts, contacts);
    contacts.clear();
    for (const Ref<Collider>& other : fresh) {
        SendContact(*this, Component::kCollisionEnter, other);
        SendContact(*other, Component::kCollisionEnter, this);
    }
}
