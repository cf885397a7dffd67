#pragma once

#include <cstdint>
#include <vector>

class Collider;
class Component;
class Entity;

/// The colliders on the objects of every living component of one kind, so that bots can look out
/// for those objects alone: a look that no such collider could meet need not be made. A member
/// joins when it is created and leaves when it is destroyed.
class ColliderRoster {
public:
    void Join(const Component& member);
    void Leave(const Component& member);
    int Count() const { return static_cast<int>(members.size()); }
    /// Each member's object's colliders, taken again whenever that object's components change;
    /// valid until the next call.
    const std::vector<const Collider*>& Colliders();

private:
    struct Member {
        const Component* component = nullptr;
        /// The component's own, for its whole life.
        const Entity* object = nullptr;
        std::vector<const Collider*> colliders;
        /// The object's component changes when `colliders` was taken.
        std::uint32_t takenAt = 0;
        bool isTaken = false;
    };
    std::vector<Member> members;
    std::vector<const Collider*> all;
    bool isAllTaken = false;
};
