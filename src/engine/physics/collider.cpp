/*
 * Turns a collider's local settings and its object's transform into a world-space shape, computed
 * afresh on each call, and keeps PhysicsWorld informed. Enabling adds the collider and disabling
 * removes it. The setters store their value before NoteChanged, so the world finds the new one.
 */
#include "engine/physics/collider.h"

#include "engine/content/register.h"
#include "engine/physics/physics_world.h"

REGISTER(BoxCollider)
REGISTER(SphereCollider)
REGISTER(CapsuleCollider)

void Collider::SetTrigger(bool trigger) {
    isTrigger = trigger;
    NoteChanged();
}

void Collider::SetMeets(LayerMask layers) {
    meets = layers;
    NoteChanged();
}

void Collider::OnEnable() {
    PhysicsWorld::Get().Add(*this);
}

void Collider::OnDisable() {
    PhysicsWorld::Get().Remove(*this);
}

void Collider::NoteChanged() {
    PhysicsWorld::Get().NoteChanged(*this);
}

void BoxCollider::SetSize(Vec3 localSize) {
    size = localSize;
    NoteChanged();
}

CollisionShape BoxCollider::WorldShape() const {
    return CollisionShape::Box(WorldCenter(), size * entity->WorldScale() * 0.5F, Rotation());
}

void SphereCollider::SetRadius(float localRadius) {
    radius = localRadius;
    NoteChanged();
}

CollisionShape SphereCollider::WorldShape() const {
    const Vec3 scale = glm::abs(entity->WorldScale());
    return CollisionShape::Sphere(WorldCenter(), radius * std::max({scale.x, scale.y, scale.z}));
}

CollisionShape CapsuleCollider::WorldShape() const {
    const Vec3 scale = glm::abs(entity->WorldScale());
    // Width and height scale apart: radius 0.5 and height 2 under a scale of (2, 1, 1) give radius
    // 1 and height 2, which leaves no spine, just a sphere.
    return CollisionShape::Capsule(WorldCenter(), radius * std::max(scale.x, scale.z),
                                   height * scale.y, Rotation());
}
