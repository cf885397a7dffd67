#pragma once

#include <array>
#include <map>
#include <optional>
#include <tuple>
#include <utility>

#include "engine/render/draw_list.h"
#include "engine/render/edge_areas.h"
#include "engine/render/gl.h"
#include "engine/ui/sprite.h"

/// Turns draw lists into pixels, and keeps the meshes that it has made for them.
class WorldPainter {
public:
    /// Enough samples for smooth edges.
    static constexpr int kSamples = 4;

    /// The painter of the open display.
    static WorldPainter& Shared();

    /// Clears the target to `background` and draws the list into it. Given `inside`, pixels from
    /// the bottom left as (x, y, width, height), it draws only there and keeps the rest.
    void Paint(const DrawList& list, const gl::RenderTarget& target, Color background,
               std::optional<glm::ivec4> inside = std::nullopt);
    /// `Paint`, for the world of the frame being drawn, whose stages it times.
    void PaintFrame(const DrawList& list, const gl::RenderTarget& target, Color background);
    /// Where the picture last painted, from `list`, may hold edges.
    EdgeAreas EdgesOf(const DrawList& list) const;
    /// The corners, in the world, of a box around every pixel that an item of the list may cover.
    std::array<Vec3, 8> HullOf(const DrawList::MeshItem& item, const View& view);

private:
    struct Mesh {
        gl::Geometry geometry;
        int firstInkIndex;
        int indexCount;
        Vec3 centre;
        float radius;
        Vec3 halfSize;
    };
    /// Scenery fades over the characters that hide in it, so it comes last. Last of all, what is
    /// shown through whatever hides it.
    enum class Pass { Solid, Ghosts, SeeThroughScenery, ShownThrough };
    struct Instance {
        std::array<Vec4, 3> poseRows;
        Vec4 tint;
        Vec4 effects;
    };
    /// Copies of one mesh that a single call draws.
    struct Batch {
        Pass pass;
        const Mesh* mesh;
        /// Set when the surface needs more than an instance holds.
        const Surface* special;
        /// A character's body, over which the model shown through others is drawn as it is.
        bool isFigure;
        float radius;
        Sprite::View picture;
        std::vector<Instance> copies;
        int firstCopy = 0;
        /// For the model shown through: where its copies stand again, faded to what they keep
        /// over the effects, for drawing its shapes again over them.
        int firstCopyOverEffects = 0;
    };

    WorldPainter();
    const Mesh& MeshFor(const DrawList::MeshItem& item, const View& view);
    void BuildBatches(const DrawList& list);
    void AddToBatch(const DrawList::MeshItem& item, const Mesh& mesh, float radius,
                    bool isShownThrough);
    void DrawPass(Pass pass);
    void ShareOutWork();
    void DrawSeeThrough(Pass pass, bool sparesShownThrough);
    /// Whether a copy is one of the model shown through, as drawn from its own place in the tree.
    bool IsShownThrough(const Batch& batch, const Instance& copy) const;
    void FindShownThrough(const DrawList& list);
    void MarkShownThrough();
    void DrawShownGround(const DrawList::SeenThrough& seen);
    void DrawAirAroundShownThrough(const DrawList& list, const gl::RenderTarget& target,
                                   std::optional<glm::ivec4> inside);
    void DrawShownThrough(const DrawList::SeenThrough& seen);
    void DrawSilhouettes(bool withShapes, bool withInk);
    void DrawBatch(const Batch& batch, bool overEffects = false);
    void DrawFlat(const FlatBatch& batch, const gl::Shader& shader);
    void DrawShadows(const FlatBatch& shadows);
    void DrawSprite(const DrawList::SpriteItem& item, const Sprite::View& picture);

    gl::Shader toon;
    gl::Shader texturedToon;
    gl::Shader flat;
    gl::Shader sprite;
    gl::Shader silhouette;
    gl::Shader fadedFlat;
    gl::Shader oneColour;
    gl::Geometry flatGeometry;
    /// The effects that may lie over the model shown through.
    FlatBatch nearAir;
    /// The box on screen, from -1 to 1 across the picture, of the model shown through; empty
    /// when it is out of sight.
    Vec2 shownLow{1};
    Vec2 shownHigh{-1};
    /// Whether another character's box on screen meets that of the model shown through, so that it
    /// may stand in front of it: else nothing needs to be marked as drawn over a character.
    bool isFigureOverShown = false;
    /// The opacity of the model shown through, less than 1 where it is faded itself.
    float shownOpacity = 1;
    gl::Instances instances;
    /// By model, part, level of detail and the direction it is seen in.
    std::map<std::tuple<ObjectId, int, int, int, int, int>, Mesh> meshes;
    std::vector<Batch> batches;
    /// The pictures of the list's sprites.
    std::vector<Sprite::View> spritePictures;
    bool isSoftware = gl::IsSoftware();
    int trianglesAtFlush = 0;
    /// Set while see-through models lay down their depth.
    bool shapesOnly = false;
    /// Set while the solid pass marks the pixels where a character is nearest.
    bool marksFigures = false;
    /// Set from `PaintFrame` until its `Paint` begins, so that a photograph taken on the way is not
    /// timed as the frame's stages.
    bool isFramePainted = false;
};
