#include <algorithm>
#include <iterator>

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

    void Send(Component::Contact contact) const {
        if (IsIntact()) {
            SendContact(*first, contact, second);
            SendContact(*second, contact, first);
        }
    }
};

/// Sorted by key, each key once.
std::vector<Pair> overlapping;

/// Walks `pairs` alongside another sorted list of pairs, one key after another.
class Cursor {
public:
    explicit Cursor(const std::vector<Pair>& pairs) : next(pairs.begin()), end(pairs.end()) {}

    /// Keys must be asked for in rising order.
    bool Holds(const Pair& pair) {
        while (next != end && next->key < pair.key) {
            ++next;
        }
        return next != end && next->key == pair.key;
    }

private:
    std::vector<Pair>::const_iterator next;
    std::vector<Pair>::const_iterator end;
};

/// `moved` holds the serials of every body that is retested this step, in order. A pair of two
/// of them is tested from the side of the first alone: each finds the other, since the search's
/// reach and its kinds are the same both ways.
void AddPairsOf(const PhysicsBody& body, const std::vector<std::uint64_t>& moved,
                std::vector<Pair>& pairs) {
    // A pair needs a trigger, so a solid looks among the triggers alone.
    const auto kinds =
        body.collider->IsTrigger() ? PhysicsWorld::Kinds::All : PhysicsWorld::Kinds::Triggers;
    for (const PhysicsBody* other :
         PhysicsWorld::Get().Near(body.bounds, LayerMask::All(), kinds)) {
        const bool hasTrigger = body.collider->IsTrigger() || other->collider->IsTrigger();
        if (!hasTrigger || body.collider->GetEntity() == other->collider->GetEntity()) {
            continue;
        }
        if (other->serial < body.serial && std::ranges::binary_search(moved, other->serial)) {
            continue;
        }
        const PhysicsBody& first = body.serial < other->serial ? body : *other;
        const PhysicsBody& second = body.serial < other->serial ? *other : body;
        if (NarrowPhase::Overlap(first.shape, second.shape)) {
            pairs.push_back({{first.serial, second.serial}, first.collider, second.collider});
        }
    }
}

/// Kept between steps, so that a step allocates nothing once they have grown.
struct Buffers {
    std::vector<Pair> found;
    std::vector<std::uint64_t> retested;
    std::vector<Pair> atRest;
    std::vector<Pair> before;
};

Buffers buffers;

/// The pairs overlapping now, from those of the step before: pairs at rest are carried over
/// untested.
void FindOverlapping(const std::vector<Pair>& before, std::vector<Pair>& pairs) {
    std::vector<Pair>& found = buffers.found;
    std::vector<std::uint64_t>& retested = buffers.retested;
    found.clear();
    retested.clear();
    const std::vector<const PhysicsBody*> moved = PhysicsWorld::Get().TakeChanged();
    for (const PhysicsBody* body : moved) {
        retested.push_back(body->serial);
    }
    std::ranges::sort(retested);
    for (const PhysicsBody* body : moved) {
        AddPairsOf(*body, retested, found);
    }
    std::ranges::sort(found, {}, &Pair::key);
    // Still in order, and none of them among those found: each holds a moved body.
    std::vector<Pair>& atRest = buffers.atRest;
    atRest.clear();
    for (const Pair& pair : before) {
        const bool isAtRest = !std::ranges::binary_search(retested, pair.key.first) &&
                              !std::ranges::binary_search(retested, pair.key.second);
        if (isAtRest && pair.IsIntact()) {
            atRest.push_back(pair);
        }
    }
    pairs.clear();
    std::ranges::merge(found, atRest, std::back_inserter(pairs), {}, &Pair::key, &Pair::key);
}

}  // namespace

void Physics::Step() {
    std::vector<Pair>& before = buffers.before;
    std::swap(before, overlapping);
    FindOverlapping(before, overlapping);
    // Exits come first, so that stepping from one tile onto the next ends as being on the next.
    Cursor now(overlapping);
    for (const Pair& pair : before) {
        if (!now.Holds(pair)) {
            pair.Send(Component::kTriggerExit);
        }
    }
    Cursor earlier(before);
    for (const Pair& pair : overlapping) {
        if (!earlier.Holds(pair)) {
            pair.Send(Component::kTriggerEnter);
        }
        pair.Send(Component::kTriggerStay);
    }
}
