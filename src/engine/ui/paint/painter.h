#pragma once

#include "engine/render/gl.h"
#include "engine/ui/paint/ui_mesh.h"

/// How a mesh is laid on the screen.
struct PaintState {
    Affine toScreen;
    /// Multiplies every colour.
    Color tint;
    /// In pixels; nothing is drawn outside it.
    Area clip;
    bool isGrey = false;
    /// Puts vertices on whole pixel rows, which keeps resting text crisp.
    bool snaps = false;
};

/// Collects the meshes of a frame and draws them in order, in as few calls as that allows.
class Painter {
public:
    Painter();

    void Clear();
    void Add(const UiMesh& mesh, const PaintState& state);
    /// Draws over the bound surface.
    void Draw(glm::ivec2 pixelSize);

private:
    struct Vertex {
        Vec2 position;
        Vec2 uv;
        uint32_t color;
    };

    struct Material {
        const gl::Texture* texture = nullptr;
        bool isGrey = false;
        bool blends = true;
        Area clip;
        bool operator==(const Material&) const = default;
    };

    struct Batch {
        Material material;
        int firstIndex = 0;
        int indexCount = 0;
    };

    void Append(const Material& material, std::span<const uint32_t> added, uint32_t offset);
    void Use(const Material& material, Vec2 pixelSize) const;

    // A software rasteriser pays for every shader instruction, so each case has its own program.
    gl::Shader flat;
    gl::Shader textured;
    gl::Shader grey;
    gl::Geometry geometry;
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<Batch> batches;
};
