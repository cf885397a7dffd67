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
    /// The layer whose tree holds `leaf`.
    int layer = 0;
    /// `shape` is out of date.
    bool isStale = false;
    /// It has appeared or changed since `TakeChanged` was last called.
    bool hasChanged = false;
};

/// Knows where every enabled collider is. Work is only done for the ones that change. Each layer
/// has a tree of its own, so that a query for some layers never walks the others' bodies: most
/// queries look for characters or pick-ups among hundreds of wall tiles.
class PhysicsWorld {
public:
    static PhysicsWorld& Get();

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void NoteChanged(Collider& collider);

    /// The bodies whose bounds meet `bounds`, in no particular order; valid until the next call.
    const std::vector<const PhysicsBody*>& Near(const Bounds& bounds,
                                                LayerMask layers = LayerMask::All());
    /// The bodies that have appeared or changed since the last call.
    std::vector<const PhysicsBody*> TakeChanged();
    /// 0 for a collider that is not in the world.
    std::uint64_t SerialOf(const Collider& collider) const;

private:
    PhysicsWorld();
    ~PhysicsWorld();
    void RefreshStale();

    static constexpr int kLayers = 32;
    std::array<std::unique_ptr<btDbvt>, kLayers> trees;
    /// The layers whose trees have held a body.
    std::uint32_t filledLayers = 0;
    std::vector<PhysicsBody> bodies;
    std::vector<int> freeBodies;
    std::vector<int> stale;
    std::vector<int> changed;
    std::vector<const PhysicsBody*> nearby;
    std::vector<const btDbvtNode*> searchStack;
    std::uint64_t lastSerial = 0;
};

/// Calls a contact hook on every component of the collider's own object that takes it.
void SendContact(const Collider& to, Component::Contact contact, Ref<Collider> other);
