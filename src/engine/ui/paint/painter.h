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

/// What one mesh of a frame left on the screen: a digest of everything that decides its pixels,
/// and the rectangle that holds them.
struct PaintedMesh {
    std::uint64_t digest = 0;
    Area bounds;
    /// Where a texture drawn again in parts changed since the frame before, which the digest
    /// leaves out.
    Area redrawn{};
    /// For rays that turn on their own: where their sides stand on the screen, and a digest of all
    /// else, which stays the same while they only turn.
    struct Turn {
        Vec2 focus{0};
        /// The directions of the mesh's own axes on the screen, in which the sides' angles are.
        Vec2 x{1, 0};
        Vec2 y{0, 1};
        float degrees = 0;
        int sides = 0;
        std::uint64_t still = 0;
        float spread = 0;
        bool operator==(const Turn&) const = default;
    };
    std::optional<Turn> turn;
    /// The largest rectangles of whole pixels that the mesh paints opaque, if any: whatever changes
    /// under them while it stands still is hidden.
    std::array<Area, 2> opaque{};
    bool operator==(const PaintedMesh&) const = default;
};

/// Where a turn moved the sides of some rays: each side swept the sector between its two angles.
struct Sweep {
    PaintedMesh::Turn turn;
    float toDegrees = 0;
};

/// Whether a frame of `now` may show other pixels than one of `before`.
bool AnyChanged(std::span<const PaintedMesh> before, std::span<const PaintedMesh> now);
/// The rectangles, in whole pixels inside `screen`, outside which a frame of `now` shows the same
/// pixels as one of `before`. Empty when nothing changed.
std::vector<Area> ChangedAreas(std::span<const PaintedMesh> before,
                               std::span<const PaintedMesh> now, const Area& screen);

/// The sweeps that take a frame of `before` to one of `now`, when all that differs is rays that
/// turned by less than half the angle between their sides; none otherwise.
std::optional<std::vector<Sweep>> SweepsBetween(std::span<const PaintedMesh> before,
                                                std::span<const PaintedMesh> now);

/// Collects the meshes of a frame and draws them in order, in as few calls as that allows.
class Painter {
public:
    Painter();

    void Clear();
    void Add(const UiMesh& mesh, const PaintState& state);
    /// Draws over the bound surface.
    void Draw(glm::ivec2 pixelSize);
    /// Meshes added from now on are the upper layer, which can be kept apart from what lies under
    /// it: a backdrop that moves on its own.
    void StartUpperLayer();
    /// The index of the first mesh of the upper layer; 0 when all are.
    size_t UpperLayerStart() const { return upperMesh; }

    enum class Layers { Lower, Upper, Both };
    /// Draws only inside `areas`, which are first cleared: to black, or for the upper layer alone,
    /// to nothing.
    void DrawInside(glm::ivec2 pixelSize, std::span<const Area> areas, Layers layers);
    /// Lays a picture of the upper layer over the bound surface, inside `areas`.
    void LayOver(const gl::Texture& upper, std::span<const Area> areas);
    /// Draws the lower layer inside `areas` with the picture of the upper one laid over it, in one
    /// pass, as `DrawInside` and `LayOver` would in two. Only a lower layer of opaque shapes that
    /// covers the areas can, as a backdrop does; otherwise this draws nothing and is false.
    bool DrawUnder(glm::ivec2 pixelSize, const gl::Texture& upper, std::span<const Area> areas);
    /// As `DrawUnder`, inside the sectors that the sweeps passed over (and half a pixel more)
    /// rather than in rectangles. False, drawing nothing, unless the lower layer is a backdrop
    /// alone that only turned.
    bool DrawSwept(glm::ivec2 pixelSize, const gl::Texture& upper, std::span<const Sweep> sweeps);
    /// The meshes added since `Clear`, in order.
    const std::vector<PaintedMesh>& Painted() const { return painted; }
    /// Whether each of them that may leave its picture as it was, as a 3D view does, is hidden
    /// whole under opaque shapes of the meshes after it; false for every other. Every cover would
    /// be tried against every mesh under it in each frame otherwise.
    std::vector<bool> Hidden() const;
    /// The rectangles of `area` that lie outside the upper layer's large opaque shapes. They may
    /// overlap.
    std::vector<Area> OutsideUpperCovers(const Area& area) const;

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
        Area bounds{Vec2(INFINITY), Vec2(-INFINITY)};
    };

    /// A vertex of a triangle cut to a rectangle, whose colour keeps its exact share of its
    /// corners'.
    struct CutVertex {
        Vec2 position;
        Vec2 uv;
        glm::vec4 color;
    };

    bool IsLowerOpaqueAndPlain() const;
    /// Appends what of the batch's triangles lies inside `areas`, which must not overlap.
    void CutInto(const Batch& batch, std::span<const Area> areas,
                 std::vector<CutVertex>& cut) const;
    void Append(const Material& material, std::span<const uint32_t> added, uint32_t offset,
                const Area& bounds);
    void NoteCovers(const UiMesh& mesh, std::span<const Vec2> corners, const Area& clip);
    void NoteCover(const Area& cover);
    void Use(const Material& material, Vec2 pixelSize, const Area& clip) const;
    static void Scissor(const Area& area);
    /// Fills `areas`, which must not overlap, with `color`, in one call: the rasteriser pays
    /// about 120,000 instructions for each scissored clear.
    void Fill(glm::ivec2 pixelSize, std::span<const Area> areas, Color color);

    // A software rasteriser pays for every shader instruction, so each case has its own program.
    gl::Shader flat;
    gl::Shader textured;
    gl::Shader grey;
    gl::Shader layer;
    gl::Shader under;
    gl::Geometry geometry;
    gl::Geometry wholeScreen;
    gl::Geometry swept;
    gl::Geometry pieces;
    gl::Geometry quads;
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<Batch> batches;
    std::vector<PaintedMesh> painted;
    /// Rectangles of whole pixels that a mesh paints opaque, by the index of the mesh.
    std::vector<std::pair<size_t, Area>> covers;
    /// Where each mesh that may leave its picture as it was may change its pixels.
    std::vector<std::optional<Area>> reaches;
    size_t upperBatch = 0;
    size_t upperMesh = 0;
};
