#include <algorithm>
#include <iterator>

#include "engine/physics/narrow_phase.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"

namespace {

/// The bodies' serials, lowest first.
struct Key {
    std::uint64_t first = 0;
    std::uint64_t second = 0;

    bool operator==(const Key&) const = default;
    /// Written out: the library's pair comparison makes three-way comparisons and costs several
    /// times more, and keys are compared in every step's sort, merge and walks.
    bool operator<(const Key& other) const {
        return first < other.first || (first == other.first && second < other.second);
    }
};

/// Two overlapping colliders, at least one of them a trigger.
struct Pair {
    /// Contacts are reported in the order of the keys.
    Key key;
    Ref<Collider> first;
    Ref<Collider> second;
    /// Where the bodies of the key were kept: each holds that body for as long as the pair is
    /// intact, and one of a later serial after.
    int firstPlace = 0;
    int secondPlace = 0;

    /// False once either has been disabled, even if it has been enabled again.
    bool IsIntact() const {
        const PhysicsWorld& world = PhysicsWorld::Get();
        return first && second && world.BodyAt(firstPlace).serial == key.first &&
               world.BodyAt(secondPlace).serial == key.second;
    }
    /// Intact, and neither body has appeared or changed since the step before.
    bool IsAtRest() const {
        const PhysicsWorld& world = PhysicsWorld::Get();
        return IsIntact() && !world.WasTakenLast(world.BodyAt(firstPlace)) &&
               !world.WasTakenLast(world.BodyAt(secondPlace));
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

/// A pair of two bodies that are both retested this step is tested from the side of the first
/// alone: each finds the other, since the search's reach, its kinds and the layers that the two
/// meet are the same both ways.
void AddPairsOf(const PhysicsBody& body, std::vector<Pair>& pairs) {
    PhysicsWorld& world = PhysicsWorld::Get();
    // A pair needs a trigger, so a solid looks among the triggers alone.
    const auto kinds =
        body.collider->IsTrigger() ? PhysicsWorld::Kinds::All : PhysicsWorld::Kinds::Triggers;
    const int layer = body.collider->Layer();
    for (const PhysicsBody* other : world.Near(body.bounds, body.collider->Meets(), kinds)) {
        const bool hasTrigger = body.collider->IsTrigger() || other->collider->IsTrigger();
        if (!hasTrigger || body.collider->GetEntity() == other->collider->GetEntity() ||
            !other->collider->Meets().Contains(layer)) {
            continue;
        }
        if (other->serial < body.serial && world.WasTakenLast(*other)) {
            continue;
        }
        const PhysicsBody& first = body.serial < other->serial ? body : *other;
        const PhysicsBody& second = body.serial < other->serial ? *other : body;
        if (NarrowPhase::Overlap(first.shape, second.shape)) {
            pairs.push_back({{first.serial, second.serial},
                             first.collider,
                             second.collider,
                             world.PlaceOf(first),
                             world.PlaceOf(second)});
        }
    }
}

/// Kept between steps, so that a step allocates nothing once they have grown.
struct Buffers {
    std::vector<Pair> found;
    std::vector<Pair> atRest;
    std::vector<Pair> before;
};

Buffers buffers;

/// The pairs overlapping now, from those of the step before: pairs at rest are carried over
/// untested.
void FindOverlapping(const std::vector<Pair>& before, std::vector<Pair>& pairs) {
    std::vector<Pair>& found = buffers.found;
    found.clear();
    PhysicsWorld& world = PhysicsWorld::Get();
    const std::vector<const PhysicsBody*>& moved = world.TakeChanged();
    for (const PhysicsBody* body : moved) {
        AddPairsOf(*body, found);
    }
    std::ranges::sort(found, std::less<>(), &Pair::key);
    // Still in order, and none of them among those found: each holds a moved body. An intact
    // pair's colliders are the bodies of its key.
    std::vector<Pair>& atRest = buffers.atRest;
    atRest.clear();
    for (const Pair& pair : before) {
        if (pair.IsAtRest()) {
            atRest.push_back(pair);
        }
    }
    pairs.clear();
    std::ranges::merge(found, atRest, std::back_inserter(pairs), std::less<>(), &Pair::key,
                       &Pair::key);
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
