#pragma once

#include "engine/physics/collision_shape.h"
#include "engine/scene/component.h"

/// A volume that follows its object. While enabled it is seen by queries and, if solid, blocks
/// character controllers. A trigger blocks nothing and reports what overlaps it instead.
class Collider : public Component {
public:
    /// Whether paths lead around it while it is solid. Off for what breaks or moves.
    bool blocksPaths = true;
    FIELDS(center, isTrigger, blocksPaths)

    bool IsTrigger() const { return isTrigger; }
    void SetTrigger(bool trigger);
    /// The layers whose colliders it pairs with as a trigger: a pair needs each of the two to meet
    /// the other's layer. A pair that no longer meets exits at the next physics step.
    LayerMask Meets() const { return meets; }
    void SetMeets(LayerMask layers);
    Vec3 Center() const { return center; }

    /// A character controller, which walkers push aside instead of sliding along.
    bool IsWalker() const { return isWalker; }
    bool HasTag(std::string_view tag) const { return entity->HasTag(tag); }
    int Layer() const { return entity->layer; }
    virtual CollisionShape WorldShape() const = 0;
    Bounds WorldBounds() const { return WorldShape().GetBounds(); }

protected:
    void OnCreate() override { WatchMoves(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override { NoteChanged(); }
    void NoteChanged();
    Vec3 WorldCenter() const { return entity->ToWorld(center); }

    bool isWalker = false;

private:
    friend class PhysicsWorld;
    static constexpr int kNoBody = -1;

    Vec3 center{0};
    bool isTrigger = false;
    LayerMask meets = LayerMask::All();
    int body = kNoBody;
};

class BoxCollider : public Collider {
public:
    FIELDS_WITH_BASE(Collider, size)

    Vec3 Size() const { return size; }
    void SetSize(Vec3 localSize);
    CollisionShape WorldShape() const override;

private:
    Vec3 size{1};
};

/// Stays round: it grows with the largest of its object's scales.
class SphereCollider : public Collider {
public:
    FIELDS_WITH_BASE(Collider, radius)

    float Radius() const { return radius; }
    void SetRadius(float localRadius);
    CollisionShape WorldShape() const override;

private:
    float radius = 0.5F;
};

/// Along its object's y axis. The height includes both caps.
class CapsuleCollider : public Collider {
public:
    FIELDS_WITH_BASE(Collider, radius, height)

    CollisionShape WorldShape() const override;

private:
    float radius = 0.5F;
    float height = 2;
};
