#include "engine/physics/narrow_phase.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"

namespace {

/// Two overlapping colliders, at least one of them a trigger.
struct Pair {
    /// The bodies' serials, lowest first. Contacts are reported in this order.
    std::pair<std::uint64_t, std::uint64_t> key;
    Ref<Collider> first;
    Ref<Collider> second;

    /// False once either has been disabled, even if it has been enabled again.
    bool IsIntact() const {
        const PhysicsWorld& world = PhysicsWorld::Get();
        return first && second && world.SerialOf(*first) == key.first &&
               world.SerialOf(*second) == key.second;
    }

    void Send(void (Component::*hook)(Ref<Collider>)) const {
        if (IsIntact()) {
            SendContact(*first, hook, second);
            SendContact(*second, hook, first);
        }
    }
};

/// Sorted by key.
std::vector<Pair> overlapping;

bool Holds(const std::vector<Pair>& pairs, const Pair& pair) {
    return std::ranges::binary_search(pairs, pair.key, {}, &Pair::key);
}

void AddPairsOf(const PhysicsBody& body, std::vector<Pair>& pairs) {
    for (const PhysicsBody* other : PhysicsWorld::Get().Near(body.bounds)) {
        const bool hasTrigger = body.collider->IsTrigger() || other->collider->IsTrigger();
        if (!hasTrigger || body.collider->GetEntity() == other->collider->GetEntity()) {
            continue;
        }
        const PhysicsBody& first = body.serial < other->serial ? body : *other;
        const PhysicsBody& second = body.serial < other->serial ? *other : body;
        if (NarrowPhase::Overlap(first.shape, second.shape)) {
            pairs.push_back({{first.serial, second.serial}, first.collider, second.collider});
        }
    }
}

/// Pairs at rest are carried over untested.
std::vector<Pair> FindOverlapping() {
    std::vector<Pair> pairs;
    pairs.reserve(overlapping.size());
    std::vector<std::uint64_t> retested;
    for (const PhysicsBody* body : PhysicsWorld::Get().TakeChanged()) {
        retested.push_back(body->serial);
        AddPairsOf(*body, pairs);
    }
    std::ranges::sort(retested);
    for (const Pair& pair : overlapping) {
        const bool isAtRest = !std::ranges::binary_search(retested, pair.key.first) &&
                              !std::ranges::binary_search(retested, pair.key.second);
        if (isAtRest && pair.IsIntact()) {
            pairs.push_back(pair);
        }
    }
    std::ranges::sort(pairs, {}, &Pair::key);
    const auto sameKey = [](const Pair& a, const Pair& b) { return a.key == b.key; };
    pairs.erase(std::unique(pairs.begin(), pairs.end(), sameKey), pairs.end());
    return pairs;
}

}  // namespace

void Physics::Step() {
    const std::vector<Pair> before = std::exchange(overlapping, FindOverlapping());
    // Exits come first, so that stepping from one tile onto the next ends as being on the next.
    for (const Pair& pair : before) {
        if (!Holds(overlapping, pair)) {
            pair.Send(&Component::OnTriggerExit);
        }
    }
    for (const Pair& pair : overlapping) {
        if (!Holds(before, pair)) {
            pair.Send(&Component::OnTriggerEnter);
        }
        pair.Send(&Component::OnTriggerStay);
    }
}
