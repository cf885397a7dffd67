#pragma once

#include <memory>
#include <optional>

#include "engine/navigation/nav_path.h"
#include "engine/scene/component.h"

class WalkableMesh;

/// A round place that paths lead around although nothing solid stands there.
class PathObstacle : public Component {
public:
    float radius = 1;
    FIELDS(radius)
};

/// A map's walkable floor; one a scene. It is baked once, at the end of its first frame or for an
/// earlier query, from the solid colliders that block paths, and spans the rectangle around them.
class NavMesh : public Component {
public:
    /// How far paths keep from obstacles.
    float walkerRadius = 0.5F;
    /// The least width and depth of the floor around this object, for a map without outer walls.
    Vec2 minimumSize{0};
    FIELDS(walkerRadius, minimumSize)

    NavMesh();
    ~NavMesh() override;

    /// Heights are ignored. A scene without a mesh has no paths.
    static NavPath FindPath(Vec3 from, Vec3 to);
    /// The nearest walkable place, if there is one within the distance.
    static std::optional<Vec3> SamplePosition(Vec3 point, float maxDistance);

private:
    void OnEnable() override { current = this; }
    void OnLateFrame() override { Baked(); }
    const WalkableMesh& Baked();

    static inline Ref<NavMesh> current;
    std::unique_ptr<WalkableMesh> mesh;
};
