#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "engine/physics/collider.h"

/// Where a ray or a sweep met a collider.
struct RaycastHit {
    Ref<Collider> collider;
    /// The collider's own object.
    Ref<Entity> entity;
    Vec3 point{0};
    Vec3 normal{0};
    float distance = 0;
};

/// Cuts a query's results short: `{4, entity}`. Solids are kept before triggers, near ones before
/// far ones, and the colliders on the asker's own object last.
struct HitLimit {
    int count = std::numeric_limits<int>::max();
    Ref<Entity> asker;
};

/// Queries see every enabled collider where it is now, triggers and character controllers too, but
/// not the floor. They give one hit per collider, nearest first unless a limit is set. Directions
/// need not be of unit length.
namespace Physics {
inline constexpr float kUnlimited = std::numeric_limits<float>::infinity();

/// A ray ignores a collider that it starts in.
std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float distance = kUnlimited,
                                  LayerMask layers = LayerMask::All());
std::vector<RaycastHit> RaycastAll(Vec3 origin, Vec3 direction, float distance = kUnlimited,
                                   LayerMask layers = LayerMask::All(), HitLimit limit = {});

/// Whether a ray could meet one of these colliders, judged by their bounds alone: a cheap look
/// before a cast whose hits would only be searched for the few colliders of one kind of object.
/// False means that the same ray hits none of them. Colliders that are not enabled are skipped.
bool MayMeet(Vec3 origin, Vec3 direction, float distance,
             const std::vector<const Collider*>& colliders);

/// Whether a shape could overlap one of these colliders, judged by their bounds alone, as `MayMeet`
/// judges a ray: false means that no `Overlap` of the same shape gives any of them.
bool MayOverlap(const CollisionShape& shape, const std::vector<const Collider*>& colliders);

/// A sweep also reports what it overlaps at its start, at distance 0.
std::vector<RaycastHit> SweepAll(const CollisionShape& shape, Vec3 direction, float distance,
                                 LayerMask layers = LayerMask::All(), HitLimit limit = {});
std::vector<RaycastHit> SphereCastAll(Vec3 origin, float radius, Vec3 direction, float distance,
                                      LayerMask layers = LayerMask::All(), HitLimit limit = {});
/// The box lies along the world's axes; `SweepAll` takes a turned one.
std::vector<RaycastHit> BoxCastAll(Vec3 center, Vec3 halfExtents, Vec3 direction, float distance,
                                   LayerMask layers = LayerMask::All(), HitLimit limit = {});

std::vector<Ref<Collider>> Overlap(const CollisionShape& shape, LayerMask layers = LayerMask::All(),
                                   HitLimit limit = {});
/// What `Overlap` gives of these colliders alone, in its order: a look for a few objects of one
/// kind need not rank every wall and tile around them.
std::vector<Ref<Collider>> OverlapAmong(const CollisionShape& shape,
                                        const std::vector<const Collider*>& colliders,
                                        LayerMask layers = LayerMask::All());
std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius,
                                         LayerMask layers = LayerMask::All(), HitLimit limit = {});
std::vector<Ref<Collider>> OverlapBox(Vec3 center, Vec3 halfExtents,
                                      LayerMask layers = LayerMask::All(), HitLimit limit = {});

/// For the engine: sends the trigger hooks, after the components' physics step. A pair that begins
/// to overlap gets enter and then stay; one that is parted by disabling gets no exit.
void Step();
}  // namespace Physics
