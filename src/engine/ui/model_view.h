#pragma once

#include <memory>

#include "engine/ui/graphic.h"

/// Shows 3D models inside a screen: those below `stage`, in its space, from the front.
class ModelView : public Graphic {
public:
    ModelView();
    ~ModelView() override;

    /// This object itself unless given. Models may be added to it and animated freely.
    OptionalRef<Entity> stage;
    /// The point of the stage in the middle of the picture.
    Vec3 lookAt{0, 1.1F, 0};
    /// Metres from the bottom of the picture to its top.
    float height = 3.2F;
    /// Degrees by which the view looks down, and by which it has gone round the stage.
    float pitch = 10;
    float yaw = 0;
    FIELDS_WITH_BASE(Graphic, stage, lookAt, height, pitch, yaw)

    void BuildMesh(UiMesh& mesh, const Area& area) override;
    /// The size of the picture for an area of this many screen pixels.
    static glm::ivec2 PixelsFor(Vec2 wanted);

private:
    struct Surface;

    void OnCreate() override;
    Entity& Stage() const { return stage ? *stage : *entity; }

    std::unique_ptr<Surface> surface;
};
