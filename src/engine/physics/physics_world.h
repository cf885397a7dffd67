#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/physics/collider.h"

struct btDbvt;
struct btDbvtNode;

/// An enabled collider as the physics sees it.
struct PhysicsBody {
    Collider* collider = nullptr;
    /// Grows with every enabling, so it tells one stay in the world from the next.
    std::uint64_t serial = 0;
    CollisionShape shape;
    Bounds bounds;
    btDbvtNode* leaf = nullptr;
    /// The tree that holds `leaf`.
    int tree = 0;
    /// `shape` is out of date.
    bool isStale = false;
    /// It has appeared or changed since `TakeChanged` was last called.
    bool hasChanged = false;
    /// The call of `TakeChanged` that last returned it, counted from 1.
    std::uint64_t takenAt = 0;
};

/// Knows where every enabled collider is. Work is only done for the ones that change. The solids
/// and the triggers of each layer have a tree of their own, so that a query for some layers, or
/// for one kind, never walks the other bodies: most queries look for characters, pick-ups or the
/// triggers that a walker enters among hundreds of wall tiles. A collider's layer and kind are read
/// when it is enabled or noted as changed.
class PhysicsWorld {
public:
    static PhysicsWorld& Get() {
        static PhysicsWorld world;
        return world;
    }

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void NoteChanged(Collider& collider);

    enum class Kinds { All, Solids, Triggers };
    /// The bodies whose bounds meet `bounds`, in no particular order; valid until the next call.
    const std::vector<const PhysicsBody*>& Near(const Bounds& bounds,
                                                LayerMask layers = LayerMask::All(),
                                                Kinds kinds = Kinds::All);
    /// Whether `Near(bounds)` would give the body of one of these colliders. Those that are not
    /// enabled have none.
    bool MeetsAny(const std::vector<const Collider*>& colliders, const Bounds& bounds);
    /// What `Near(bounds, layers)` would give of these colliders' bodies, in the colliders' order;
    /// valid until the next call of either.
    const std::vector<const PhysicsBody*>& NearAmong(const std::vector<const Collider*>& colliders,
                                                     const Bounds& bounds, LayerMask layers);
    /// The bodies that have appeared or changed since the last call; valid until the next.
    const std::vector<const PhysicsBody*>& TakeChanged();
    /// Whether the last call of `TakeChanged` returned it.
    bool WasTakenLast(const PhysicsBody& body) const { return body.takenAt == takes; }
    bool WasTakenLast(const Collider& collider) const {
        return collider.body != Collider::kNoBody && WasTakenLast(bodies[collider.body]);
    }
    /// 0 for a collider that is not in the world.
    std::uint64_t SerialOf(const Collider& collider) const {
        return collider.body == Collider::kNoBody ? 0 : bodies[collider.body].serial;
    }
    /// Where an enabled collider's body is kept. A place is used again once its body is gone, by
    /// a body of a later serial.
    int PlaceOf(const PhysicsBody& body) const { return body.collider->body; }
    const PhysicsBody& BodyAt(int place) const { return bodies[place]; }

private:
    PhysicsWorld();
    ~PhysicsWorld();
    void RefreshStale();

    static constexpr int kLayers = 32;
    /// The solids of each layer, then its triggers.
    static constexpr int kTrees = 2 * kLayers;
    std::array<std::unique_ptr<btDbvt>, kTrees> trees;
    /// The trees that have held a body.
    std::uint64_t filledTrees = 0;
    /// In all the trees together.
    std::size_t leaves = 0;
    std::vector<PhysicsBody> bodies;
    std::vector<int> freeBodies;
    std::vector<int> stale;
    std::vector<int> changed;
    std::vector<const PhysicsBody*> nearby;
    std::vector<const PhysicsBody*> taken;
    std::vector<const btDbvtNode*> searchStack;
    std::uint64_t lastSerial = 0;
    std::uint64_t takes = 0;
};

/// Calls a contact hook on every component of the collider's own object that takes it.
void SendContact(const Collider& to, Component::Contact contact, Ref<Collider> other);
