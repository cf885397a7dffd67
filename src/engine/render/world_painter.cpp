#include "engine/render/world_painter.h"

#include <glm/ext/matrix_transform.hpp>

#include "engine/render/mesh/part_mesh.h"
#include "engine/render/model.h"
#include "engine/render/renderer.h"
#include "engine/render/shaders.h"
#include "engine/ui/sprite.h"

namespace {

/// A model is cut up anew each time its size on screen has grown by this factor.
constexpr float kDetailStep = 1.5F;
constexpr float kFewestPixelsPerUnit = 4;
constexpr float kMostPixelsPerUnit = 600;
constexpr float kTexturePixels = 256;
constexpr float kSpriteOutlinePixels = 2;
constexpr int kTrianglesPerFlush = 10000;
constexpr float kOpaque = 0.995F;
/// The stencil bits that mark where a model shown through others is in sight, and where it is
/// hidden and its silhouette is still to be drawn.
constexpr GLuint kInSightBit = 0x80;
constexpr GLuint kHiddenBit = 0x40;
constexpr GLuint kShownBits = kInSightBit | kHiddenBit;
/// Where another character stands in front of the model shown through, both bits are set: there
/// the model is drawn over it, as where it is in sight. The solid pass marks the pixels where a
/// character is nearest with this bit, to tell them from a wall's; and before the characters, the
/// pixels where the model is nearer than the rest with the hidden bit, so that a character in front
/// of a wall that hides the model does not show it.
constexpr GLuint kFigureBit = 0x20;
/// The model shown through is drawn again with its depth in this share of the range, so that it
/// lies in front of the characters that stand in front of it, and its own parts in their order.
constexpr float kShownDepthRange = 0.5F;
/// Effects drawn over the world keep this much of their strength where they lie over a model shown
/// through, so that the player reads their own character in the thickest fight, and still sees
/// the sparks and clouds on it. Its outline shows over them at full strength.
constexpr float kEffectsOverShownThrough = 0.25F;
/// A hit washes a model towards white and gives it a wide white rim, and the flashes over it are
/// white and yellow too: drawn again over the effects, the model keeps no more of the wash and
/// the rim than this, so that its colours still read. The hit still shows, in a thin white rim,
/// in what is left of the wash, and in the flash all around it.
constexpr float kMostWashOverEffects = 0.2F;
constexpr float kWidestRimOverEffects = 0.25F;
/// Faded in a bush, the model shown through is drawn again at full strength by the time a hit's
/// wash reaches this, so that under the flash of a hit it never reads as a ghost of itself; as the
/// wash fades, so does the model again.
constexpr float kWashMadeOpaque = 0.4F;

/// The silhouette's outline is its colour darkened to this share, and opaque, so that it parts
/// the silhouette from what hides it, even in a colour like its own.
constexpr float kSilhouetteOutlineShade = 0.15F;
/// The silhouette's share of its colour in the middle, and what it gains toward its edges.
constexpr Vec2 kSilhouetteShading{0.6F, 0.4F};

/// One colour, stronger toward the outline by `shading`, so that a hidden model still reads as a
/// body.
constexpr std::string_view kSilhouetteFragment = R"(
in vec3 facing;
uniform vec4 shade;
uniform vec2 shading;
out vec4 pixel;

void main() {
    float edge = 1.0 - abs(facing.z) * inversesqrt(dot(facing, facing) + 1e-20);
    pixel = shade * (shading.x + shading.y * edge * edge);
}
)";

/// The flat colours of the effects, faded to a share of their strength.
constexpr std::string_view kFadedFlatFragment = R"(
in vec4 color;
uniform float strength;
out vec4 pixel;

void main() {
    pixel = floor(color * 255.0 + 0.5) / 255.0 * strength;
}
)";

std::string Textured(std::string_view source) {
    return std::string("#define TEXTURED\n").append(source);
}

Vec3 Channels(Color color) {
    return {color.r, color.g, color.b};
}

float LargestScale(const Mat4& pose) {
    return std::sqrt(std::max({SqrLength(pose[0]), SqrLength(pose[1]), SqrLength(pose[2])}));
}

/// Through a narrow lens, scenery is always seen from much the same side, so its far side need not
/// be made. This gives that direction in the model's space, coarsely; or zero for no such saving.
glm::ivec3 GazeAt(const DrawList::MeshItem& item, const View& view) {
    constexpr float kSteps = 10;
    constexpr float kRoundingDegrees = 5;
    const float toCorner = view.fieldOfView / 2 * Length(Vec2(view.pixels)) / float(view.pixels.y);
    if (!item.model->grounded || item.part != 0 ||
        toCorner + kRoundingDegrees > PartMesh::kGazeSpread) {
        return glm::ivec3(0);
    }
    const Vec3 forward = view.Forward();
    const auto along = [&](int axis) { return Dot(Normalized(Vec3(item.pose[axis])), forward); };
    return glm::round(Vec3(along(0), along(1), along(2)) * kSteps);
}

/// The box, from -1 to 1 across the picture, of points in front of the eye; any point behind it
/// widens the box to the whole picture.
template <typename Corners>
std::pair<Vec2, Vec2> ScreenBox(const Mat4& worldToClip, const Corners& corners) {
    Vec2 low(1), high(-1);
    for (const Vec3& corner : corners) {
        const Vec4 clip = worldToClip * Vec4(corner, 1);
        if (clip.w <= 1e-4F) {
            return {Vec2(-1), Vec2(1)};
        }
        const Vec2 at = Vec2(clip) / clip.w;
        low = glm::min(low, at);
        high = glm::max(high, at);
    }
    return {glm::max(low, Vec2(-1)), glm::min(high, Vec2(1))};
}

bool Overlap(std::pair<Vec2, Vec2> box, Vec2 low, Vec2 high) {
    return box.first.x <= high.x && box.second.x >= low.x && box.first.y <= high.y &&
           box.second.y >= low.y;
}

/// The corners of a box about `centre` posed by the rows of a matrix.
std::array<Vec3, 8> PosedBox(Vec3 centre, Vec3 halfSize, const std::array<Vec4, 3>& poseRows) {
    std::array<Vec3, 8> corners;
    for (size_t corner = 0; corner < corners.size(); ++corner) {
        const Vec3 side((corner & 1U) != 0 ? 1 : -1, (corner & 2U) != 0 ? 1 : -1,
                        (corner & 4U) != 0 ? 1 : -1);
        const Vec4 point(centre + side * halfSize, 1);
        corners[corner] = {glm::dot(poseRows[0], point), glm::dot(poseRows[1], point),
                           glm::dot(poseRows[2], point)};
    }
    return corners;
}

Sprite::View TextureOf(const Surface& surface) {
    return surface.texture ? surface.texture->Rasterize(kTexturePixels, 0, kClear) : Sprite::View();
}

/// From the bottom left by way of the bottom right.
std::array<Vec3, 4> CornersOf(const DrawList::SpriteItem& item, const Sprite::View& picture) {
    const Vec2 reach = Vec2(std::min(picture.aspect, 1.0F), std::min(1 / picture.aspect, 1.0F)) *
                       (1.0F + 2.0F * picture.overhang);
    const Vec3 right = item.right * reach.x;
    const Vec3 up = item.up * reach.y;
    return {item.centre - right - up, item.centre + right - up, item.centre + right + up,
            item.centre - right + up};
}

/// Whether each triangle has one colour at all its corners, which it then fills with exactly that
/// colour, interpolated or not.
bool IsOneColourEach(const FlatBatch& batch) {
    const auto same = [&](size_t a, size_t b) {
        return batch.vertices[batch.indices[a]].color == batch.vertices[batch.indices[b]].color;
    };
    for (size_t first = 0; first + 2 < batch.indices.size(); first += 3) {
        if (!same(first, first + 1) || !same(first, first + 2)) {
            return false;
        }
    }
    return true;
}

void Clear(Color background, std::optional<glm::ivec4> inside) {
    const Vec3 premultiplied = Channels(background) * background.a;
    if (inside) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(inside->x, inside->y, inside->z, inside->w);
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
    glDepthMask(GL_TRUE);
    glClearColor(premultiplied.r, premultiplied.g, premultiplied.b, background.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

}  // namespace

WorldPainter& WorldPainter::Shared() {
    static std::unique_ptr<WorldPainter> painter;
    static int context = 0;
    if (context != gl::ContextId()) {
        painter.reset(new WorldPainter());
        context = gl::ContextId();
    }
    return *painter;
}

WorldPainter::WorldPainter()
    : toon(Shaders::kToonVertex, Shaders::kToonFragment),
      texturedToon(Textured(Shaders::kToonVertex), Textured(Shaders::kToonFragment)),
      flat(Shaders::kFlatVertex, Shaders::kFlatFragment),
      sprite(Shaders::kFlatVertex, Shaders::kSpriteFragment),
      silhouette(Shaders::kToonVertex, kSilhouetteFragment),
      fadedFlat(Shaders::kFlatVertex, kFadedFlatFragment),
      oneColour(Shaders::kOneColourVertex, Shaders::kOneColourFragment),
      flatGeometry(sizeof(FlatBatch::Vertex),
                   {{3, offsetof(FlatBatch::Vertex, position)},
                    {4, offsetof(FlatBatch::Vertex, color), GL_UNSIGNED_BYTE},
                    {2, offsetof(FlatBatch::Vertex, uv)}}) {}

void WorldPainter::PaintFrame(const DrawList& list, const gl::RenderTarget& target,
                              Color background) {
    isFramePainted = true;
    Paint(list, target, background);
}

void WorldPainter::Paint(const DrawList& list, const gl::RenderTarget& target, Color background,
                         std::optional<glm::ivec4> inside) {
    const bool isTimed = std::exchange(isFramePainted, false);
    const auto endStage = [isTimed](Renderer::Stage stage) {
        if (isTimed) {
            Renderer::EndStage(stage);
        }
    };
    // A sprite may itself be a photograph, which has to be taken before this picture is begun.
    std::vector<Sprite::View> pictures;
    for (const DrawList::SpriteItem& item : list.sprites) {
        const float pixels = 2 * Length(item.up) * list.PixelsPerUnitAt(item.centre);
        pictures.push_back(item.sprite->Rasterize(pixels, kSpriteOutlinePixels, kInk));
    }
    for (const DrawList::MeshItem& item : list.meshes) {
        TextureOf(*item.surface);
    }
    spritePictures = std::move(pictures);
    endStage(Renderer::Stage::DrawList);

    target.Bind();
    Clear(background, inside);
    trianglesAtFlush = gl::FrameCounters().triangles;
    for (const gl::Shader* shader :
         {&toon, &texturedToon, &flat, &sprite, &silhouette, &fadedFlat, &oneColour}) {
        shader->Use();
        shader->Set("worldToClip", list.view.WorldToClip());
        shader->Set("worldToView", glm::mat3_cast(glm::conjugate(list.view.rotation)));
    }
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glFrontFace(GL_CW);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    glDisable(GL_BLEND);
    // The floor's pixels are drawn while the models are sorted and their vertices shaded; see
    // `ShareOutWork`.
    DrawFlat(list.floor, IsOneColourEach(list.floor) ? oneColour : flat);
    glFlush();
    endStage(Renderer::Stage::Floor);
    BuildBatches(list);
    if (list.seenThrough) {
        FindShownThrough(list);
    }
    marksFigures = list.seenThrough.has_value();
    if (marksFigures) {
        glEnable(GL_STENCIL_TEST);
        glStencilMask(kFigureBit);
        glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    }
    DrawPass(Pass::Solid);
    if (marksFigures) {
        glStencilMask(~0U);
        glDisable(GL_STENCIL_TEST);
        marksFigures = false;
    }
    endStage(Renderer::Stage::Models);
    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
    DrawShadows(list.shadows);
    DrawFlat(list.ground, flat);
    if (list.seenThrough) {
        MarkShownThrough();
    }
    DrawSeeThrough(Pass::Ghosts, list.seenThrough.has_value());
    DrawSeeThrough(Pass::SeeThroughScenery, list.seenThrough.has_value());
    if (list.seenThrough) {
        DrawShownGround(*list.seenThrough);
        DrawAirAroundShownThrough(list, target, inside);
    } else {
        DrawFlat(list.air, flat);
    }
    for (size_t i = 0; i < spritePictures.size(); ++i) {
        DrawSprite(list.sprites[i], spritePictures[i]);
    }
    if (list.seenThrough) {
        DrawShownThrough(*list.seenThrough);
    }

    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    endStage(Renderer::Stage::Over);
}

std::array<Vec3, 8> WorldPainter::HullOf(const DrawList::MeshItem& item, const View& view) {
    const Mesh& mesh = MeshFor(item, view);
    // An outline is drawn scaled about the mesh's centre.
    const float outline =
        item.surface->outlineOnly ? std::max(item.surface->outlineScale, 1.0F) : 1;
    std::array<Vec3, 8> corners;
    for (size_t corner = 0; corner < corners.size(); ++corner) {
        const Vec3 side(corner & 1U ? 1 : -1, corner & 2U ? 1 : -1, corner & 4U ? 1 : -1);
        corners[corner] = item.pose * Vec4(mesh.centre + side * mesh.halfSize * outline, 1);
    }
    return corners;
}

const WorldPainter::Mesh& WorldPainter::MeshFor(const DrawList::MeshItem& item, const View& view) {
    const float wanted = std::clamp(item.pixelsPerUnit, kFewestPixelsPerUnit, kMostPixelsPerUnit);
    const int level = RoundToInt(std::log(wanted) / std::log(kDetailStep));
    const glm::ivec3 gaze = GazeAt(item, view);
    const std::tuple key{item.model->Id(), item.part, level, gaze.x, gaze.y, gaze.z};
    if (const auto known = meshes.find(key); known != meshes.end()) {
        return known->second;
    }

    using Vertex = PartMesh::Vertex;
    const PartMesh baked = PartMesh::Bake(*item.model, item.part, std::pow(kDetailStep, level),
                                          Normalized(Vec3(gaze)));
    gl::Geometry geometry(sizeof(Vertex), {{3, offsetof(Vertex, position)},
                                           {3, offsetof(Vertex, normal)},
                                           {4, offsetof(Vertex, color), GL_UNSIGNED_BYTE}});
    geometry.Upload(baked.vertices, baked.indices);
    Mesh mesh{std::move(geometry), baked.firstInkIndex, static_cast<int>(baked.indices.size()),
              baked.centre,        baked.radius,        baked.halfSize};
    return meshes.emplace(key, std::move(mesh)).first->second;
}

void WorldPainter::BuildBatches(const DrawList& list) {
    batches.clear();
    const auto add = [&](const DrawList::MeshItem& item, bool isShownThrough) {
        const Mesh& mesh = MeshFor(item, list.view);
        const Vec3 centre = item.pose * Vec4(mesh.centre, 1);
        const float radius = mesh.radius * LargestScale(item.pose);
        if (radius > 0 && list.Sees(centre, radius)) {
            AddToBatch(item, mesh, radius, isShownThrough);
        }
    };
    for (const DrawList::MeshItem& item : list.meshes) {
        add(item, false);
    }
    if (list.seenThrough) {
        for (const DrawList::MeshItem& item : list.seenThrough->meshes) {
            add(item, true);
        }
    }
    // Small things first: they stand in front of large ones, whose pixels they then spare.
    std::ranges::stable_sort(batches, {}, &Batch::radius);

    // Where the model shown through is first drawn, a share of it shows under its copy drawn
    // again over the effects, or more of it where it is faded: it keeps no more of a hit's wash and
    // rim than that copy, so that the hit never washes it out.
    shownOpacity = 0;
    std::vector<const Mesh*> shownMeshes;
    for (const Batch& batch : batches) {
        if (batch.pass == Pass::ShownThrough) {
            shownMeshes.push_back(batch.mesh);
            for (const Instance& copy : batch.copies) {
                shownOpacity = std::max(shownOpacity, copy.tint.a);
            }
        }
    }
    for (Batch& batch : batches) {
        if (batch.pass == Pass::ShownThrough || batch.special ||
            std::ranges::find(shownMeshes, batch.mesh) == shownMeshes.end()) {
            continue;
        }
        for (Instance& copy : batch.copies) {
            if (IsShownThrough(batch, copy)) {
                copy.effects.x = std::min(copy.effects.x, kMostWashOverEffects);
                copy.effects.y = std::min(copy.effects.y, kWidestRimOverEffects);
            }
        }
    }

    std::vector<Instance> all;
    for (Batch& batch : batches) {
        batch.firstCopy = static_cast<int>(all.size());
        all.insert(all.end(), batch.copies.begin(), batch.copies.end());
    }
    // Its premultiplied colour, faded as a whole, so that a model faded itself is not darkened.
    for (Batch& batch : batches) {
        if (batch.pass == Pass::ShownThrough) {
            batch.firstCopyOverEffects = static_cast<int>(all.size());
            for (Instance copy : batch.copies) {
                copy.tint.a *= 1 - kEffectsOverShownThrough;
                all.push_back(copy);
            }
        }
    }
    instances.Upload(all);
}

void WorldPainter::AddToBatch(const DrawList::MeshItem& item, const Mesh& mesh, float radius,
                              bool isShownThrough) {
    const Surface& surface = *item.surface;
    const Pass faded = item.model->grounded ? Pass::SeeThroughScenery : Pass::Ghosts;
    const Pass pass = isShownThrough            ? Pass::ShownThrough
                      : item.color.a >= kOpaque ? Pass::Solid
                                                : faded;
    // A silhouette has one colour, and shapes alone; over the effects, the model shows as it is.
    const Surface* special =
        surface.texture || (!isShownThrough && surface.outlineOnly) ? &surface : nullptr;
    if (isShownThrough && surface.outlineOnly) {
        return;
    }
    auto batch = std::ranges::find_if(batches, [&](const Batch& it) {
        return it.mesh == &mesh && it.pass == pass && it.special == special;
    });
    if (batch == batches.end()) {
        batch = batches.insert(
            batch, {pass, &mesh, special, item.model->figure, radius, TextureOf(surface)});
    }

    Mat4 pose = item.pose;
    Vec3 tint = Channels(item.color) * (1 - Clamp01(surface.blackness));
    if (surface.outlineOnly) {
        pose = glm::scale(glm::translate(pose, mesh.centre), Vec3(surface.outlineScale));
        pose = glm::translate(pose, -mesh.centre);
        tint = Channels(surface.outlineColor);
    }
    const Mat4 rows = glm::transpose(pose);
    const float wash =
        isShownThrough ? std::min(surface.specular, kMostWashOverEffects) : surface.specular;
    const float rim =
        isShownThrough ? std::min(surface.rimSize, kWidestRimOverEffects) : surface.rimSize;
    const float opacity = pass == Pass::Solid ? 1
                          : isShownThrough
                              ? std::max(item.color.a, Clamp01(surface.specular / kWashMadeOpaque))
                              : item.color.a;
    batch->copies.push_back({{rows[0], rows[1], rows[2]},
                             {tint, opacity},
                             {Clamp01(wash), rim, surface.outlineOnly ? 1 : 0, 0}});
}

void WorldPainter::DrawPass(Pass pass) {
    glEnable(GL_CULL_FACE);
    if (!marksFigures) {
        for (const Batch& batch : batches) {
            if (batch.pass == pass) {
                DrawBatch(batch);
            }
        }
        return;
    }
    // The characters come last, so that only they need mark their pixels: where they are nearest
    // when all is drawn.
    glDisable(GL_STENCIL_TEST);
    for (const Batch& batch : batches) {
        if (batch.pass == pass && !batch.isFigure) {
            DrawBatch(batch);
        }
    }
    // Where the model shown through is nearer than the rest: the same state as the marks' that
    // follow, so that a software rasteriser makes no program of its own.
    glEnable(GL_STENCIL_TEST);
    if (isFigureOverShown) {
        glEnable(GL_BLEND);
        glStencilMask(kShownBits);
        glStencilFunc(GL_ALWAYS, kHiddenBit, kShownBits);
        glDepthMask(GL_FALSE);
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        silhouette.Use();
        DrawSilhouettes(true, true);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
    }
    glStencilMask(kFigureBit);
    glStencilFunc(GL_ALWAYS, kFigureBit, kFigureBit);
    for (const Batch& batch : batches) {
        if (batch.pass == pass && batch.isFigure) {
            DrawBatch(batch);
        }
    }
}

/// A software rasteriser shades vertices on this thread and pixels on the others, which start only
/// when it is flushed. Flushing along the way lets both work at once.
void WorldPainter::ShareOutWork() {
    const int triangles = gl::FrameCounters().triangles;
    if (isSoftware && triangles - trianglesAtFlush >= kTrianglesPerFlush) {
        glFlush();
        trianglesAtFlush = triangles;
    }
}

/// Depth goes first, so that only the nearest surface shows and not a model's insides. The
/// outlines need none: what shows of them is their rim, beside the shapes and behind nothing.
/// Something seen through does not hide the model shown through others: it lays down no depth
/// where that model is in sight, which is then drawn again over it in its own colours.
void WorldPainter::DrawSeeThrough(Pass pass, bool sparesShownThrough) {
    glDepthMask(GL_TRUE);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    if (sparesShownThrough) {
        glEnable(GL_STENCIL_TEST);
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
        glStencilFunc(GL_NOTEQUAL, kInSightBit, kInSightBit);
    }
    shapesOnly = true;
    DrawPass(pass);
    shapesOnly = false;
    glDisable(GL_STENCIL_TEST);
    // The model shown through, faded itself, still needs its own depth, lest its insides and the
    // far side of its outline show.
    if (sparesShownThrough) {
        for (const Batch& batch : batches) {
            if (batch.pass != pass || batch.special) {
                continue;
            }
            for (size_t index = 0; index < batch.copies.size(); ++index) {
                if (IsShownThrough(batch, batch.copies[index])) {
                    batch.mesh->geometry.Draw(0, batch.mesh->firstInkIndex, instances,
                                              batch.firstCopy + static_cast<int>(index), 1);
                }
            }
        }
    }
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_FALSE);
    DrawPass(pass);
}

bool WorldPainter::IsShownThrough(const Batch& batch, const Instance& copy) const {
    return std::ranges::any_of(batches, [&](const Batch& shown) {
        return shown.pass == Pass::ShownThrough && shown.mesh == batch.mesh &&
               std::ranges::any_of(
                   shown.copies, [&](const Instance& it) { return it.poseRows == copy.poseRows; });
    });
}

/// The model's box on screen, and whether another character may stand in front of it there.
void WorldPainter::FindShownThrough(const DrawList& list) {
    shownLow = Vec2(1);
    shownHigh = Vec2(-1);
    const Mat4 worldToClip = list.view.WorldToClip();
    for (const DrawList::MeshItem& item : list.seenThrough->meshes) {
        if (!item.surface->outlineOnly) {
            const auto [low, high] = ScreenBox(worldToClip, HullOf(item, list.view));
            shownLow = glm::min(shownLow, low);
            shownHigh = glm::max(shownHigh, high);
        }
    }
    isFigureOverShown = false;
    for (const Batch& batch : batches) {
        if (batch.pass != Pass::Solid || !batch.isFigure) {
            continue;
        }
        for (const Instance& copy : batch.copies) {
            isFigureOverShown =
                isFigureOverShown ||
                (Overlap(ScreenBox(worldToClip, PosedBox(batch.mesh->centre, batch.mesh->halfSize,
                                                         copy.poseRows)),
                         shownLow, shownHigh) &&
                 !IsShownThrough(batch, copy));
        }
    }
}

/// Before what is seen through and the effects: where the model is in sight, and where something
/// solid stands in front of it. Where the model is in sight it needs no silhouette, which the ink
/// marks too, since it hides the model's other parts; where it is hidden, its ink is marked too,
/// for the silhouette's outline.
void WorldPainter::MarkShownThrough() {
    glEnable(GL_STENCIL_TEST);
    glStencilMask(kShownBits);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    silhouette.Use();
    glStencilFunc(GL_ALWAYS, kInSightBit, kShownBits);
    DrawSilhouettes(true, true);
    glDepthFunc(GL_GREATER);
    // Hidden where another character is nearest, and nothing else is nearer: marked as drawn over
    // it. The first of its pixels to be marked there leaves its depth, behind that of its nearest
    // part, so that it can be drawn over the other in its place.
    if (isFigureOverShown) {
        glStencilMask(kInSightBit);
        glStencilFunc(GL_EQUAL, kFigureBit | kHiddenBit, kFigureBit | kShownBits);
        glStencilOp(GL_KEEP, GL_KEEP, GL_INVERT);
        glDepthMask(GL_TRUE);
        DrawSilhouettes(true, true);
        glDepthMask(GL_FALSE);
    }
    glStencilMask(kShownBits);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    glStencilFunc(GL_EQUAL, kHiddenBit, kInSightBit);
    DrawSilhouettes(true, true);
    glDepthFunc(GL_LEQUAL);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);

    // Over the other character it is drawn as it is, with its own depth, before what is seen
    // through and the effects: from there on it is in sight.
    if (isFigureOverShown) {
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
        glStencilFunc(GL_EQUAL, kShownBits, kShownBits);
        glDepthMask(GL_TRUE);
        for (const Batch& batch : batches) {
            if (batch.pass == Pass::ShownThrough) {
                DrawBatch(batch);
            }
        }
        glDepthMask(GL_FALSE);
    }
    glStencilMask(~0U);
    glDisable(GL_STENCIL_TEST);
}

/// The model's marks on the ground show over whatever stands on them, but never over the model.
void WorldPainter::DrawShownGround(const DrawList::SeenThrough& seen) {
    glEnable(GL_STENCIL_TEST);
    // The same state as the marks', so that a software rasteriser makes no program of its own.
    glStencilMask(kShownBits);
    glStencilFunc(GL_EQUAL, 0, kShownBits);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    glDepthFunc(GL_GREATER);
    DrawFlat(seen.ground, flat);
    glDepthFunc(GL_LEQUAL);
    glStencilMask(~0U);
    glDisable(GL_STENCIL_TEST);
}

/// Where the model is hidden, its silhouette comes after the effects, which there keep only a
/// share of their strength, as they do over the model in sight. Only the effects that may reach the
/// model's box on screen are drawn again, and only inside that box.
void WorldPainter::DrawAirAroundShownThrough(const DrawList& list, const gl::RenderTarget& target,
                                             std::optional<glm::ivec4> inside) {
    const FlatBatch& air = list.air;
    if (air.indices.empty()) {
        return;
    }
    const Mat4 worldToClip = list.view.WorldToClip();
    const Vec2 modelLow = shownLow;
    const Vec2 modelHigh = shownHigh;
    nearAir.vertices.clear();
    nearAir.indices.clear();
    if (modelLow.x < modelHigh.x && modelLow.y < modelHigh.y) {
        for (size_t i = 0; i + 2 < air.indices.size(); i += 3) {
            const std::array corners{air.vertices[air.indices[i]].position,
                                     air.vertices[air.indices[i + 1]].position,
                                     air.vertices[air.indices[i + 2]].position};
            if (Overlap(ScreenBox(worldToClip, corners), modelLow, modelHigh)) {
                for (size_t corner = 0; corner < 3; ++corner) {
                    nearAir.indices.push_back(static_cast<std::uint32_t>(nearAir.vertices.size()));
                    nearAir.vertices.push_back(air.vertices[air.indices[i + corner]]);
                }
            }
        }
    }
    if (nearAir.indices.empty()) {
        DrawFlat(air, flat);
        return;
    }

    // Drawn again over them, the model covers the effects but for a share of what is left where
    // it is faded itself: there the effects are faded beforehand to keep the same strength.
    const float overModel = std::min(
        1.0F, kEffectsOverShownThrough / (1 - (1 - kEffectsOverShownThrough) * shownOpacity));
    const bool fadesOverModel = overModel < 1;
    glEnable(GL_STENCIL_TEST);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    if (fadesOverModel) {
        glStencilFunc(GL_EQUAL, 0, kShownBits);
    } else {
        glStencilFunc(GL_NOTEQUAL, kHiddenBit, kShownBits);
    }
    DrawFlat(air, flat);

    const Vec2 size(target.Size());
    glm::ivec4 box(glm::floor((modelLow * 0.5F + 0.5F) * size) - 1.0F,
                   glm::ceil((modelHigh * 0.5F + 0.5F) * size) + 1.0F);
    if (inside) {
        box = glm::ivec4(glm::max(glm::ivec2(box), glm::ivec2(*inside)),
                         glm::min(glm::ivec2(box.z, box.w),
                                  glm::ivec2(inside->x + inside->z, inside->y + inside->w)));
    }
    if (box.z > box.x && box.w > box.y) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(box.x, box.y, box.z - box.x, box.w - box.y);
        glStencilFunc(GL_EQUAL, kHiddenBit, kShownBits);
        fadedFlat.Use();
        fadedFlat.Set("strength", kEffectsOverShownThrough);
        DrawFlat(nearAir, fadedFlat);
        if (fadesOverModel) {
            // In sight, and over the characters in front of it.
            fadedFlat.Set("strength", overModel);
            for (const GLuint shown : {kInSightBit, kShownBits}) {
                glStencilFunc(GL_EQUAL, static_cast<GLint>(shown), kShownBits);
                DrawFlat(nearAir, fadedFlat);
            }
        }
        if (inside) {
            glScissor(inside->x, inside->y, inside->z, inside->w);
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
    }
    glDisable(GL_STENCIL_TEST);
}

/// After the effects, which fade where they lie over the model: in sight, and over the characters
/// in front of it, its shapes are drawn again over them, blended, and its ink as it is; where
/// hidden its silhouette shows, each pixel once, and around it the silhouette's outline.
void WorldPainter::DrawShownThrough(const DrawList::SeenThrough& seen) {
    // Its depth again, nearer than the characters in front of it and than what was seen through,
    // which left none. The same state as the depth of what is seen through, so that a software
    // rasteriser makes no program of its own.
    glEnable(GL_STENCIL_TEST);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    glStencilFunc(GL_NOTEQUAL, 0, kInSightBit);
    glDepthRangef(0, kShownDepthRange);
    glDepthMask(GL_TRUE);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    toon.Use();
    DrawSilhouettes(true, false);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_FALSE);

    shapesOnly = true;
    for (const Batch& batch : batches) {
        if (batch.pass == Pass::ShownThrough) {
            DrawBatch(batch, true);
        }
    }
    shapesOnly = false;
    toon.Use();
    DrawSilhouettes(false, true);
    glDepthRangef(0, 1);

    glStencilMask(kShownBits);
    glStencilFunc(GL_EQUAL, kHiddenBit, kShownBits);
    // Hidden turns to in sight, so that each pixel is drawn once, and the outline goes round the
    // silhouette.
    glStencilOp(GL_KEEP, GL_KEEP, GL_INVERT);
    glDepthFunc(GL_GREATER);
    silhouette.Use();
    const float alpha = seen.color.a;
    silhouette.Set("shade", Vec4(Channels(seen.color) * alpha, alpha));
    silhouette.Set("shading", kSilhouetteShading);
    DrawSilhouettes(true, false);
    silhouette.Set("shade", Vec4(Channels(seen.color) * kSilhouetteOutlineShade, 1));
    silhouette.Set("shading", Vec2(1, 0));
    DrawSilhouettes(false, true);
    glDepthFunc(GL_LEQUAL);
    glStencilMask(~0U);
    glDisable(GL_STENCIL_TEST);
}

void WorldPainter::DrawSilhouettes(bool withShapes, bool withInk) {
    glEnable(GL_CULL_FACE);
    for (const Batch& batch : batches) {
        if (batch.pass == Pass::ShownThrough) {
            const Mesh& mesh = *batch.mesh;
            const int first = withShapes ? 0 : mesh.firstInkIndex;
            const int last = withInk ? mesh.indexCount : mesh.firstInkIndex;
            if (last > first) {
                mesh.geometry.Draw(first, last - first, instances, batch.firstCopy,
                                   static_cast<int>(batch.copies.size()));
                ShareOutWork();
            }
        }
    }
}

void WorldPainter::DrawBatch(const Batch& batch, bool overEffects) {
    if (const Sprite::View& picture = batch.picture; picture.texture) {
        texturedToon.Use();
        texturedToon.Set("tiling", Vec4(batch.special->textureScale, batch.special->textureOffset));
        texturedToon.Set("region", Vec4(picture.uv.min, picture.uv.max));
        picture.texture->Bind();
    } else {
        toon.Use();
    }
    const Mesh& mesh = *batch.mesh;
    const bool isOutline = batch.special && batch.special->outlineOnly;
    if (isOutline && shapesOnly) {
        return;
    }
    const int first = isOutline ? mesh.firstInkIndex : 0;
    const int count = (shapesOnly ? mesh.firstInkIndex : mesh.indexCount) - first;
    const int copies = static_cast<int>(batch.copies.size());
    const int step = isSoftware ? 1 + 3 * kTrianglesPerFlush / mesh.indexCount : copies;
    for (int done = 0; done < copies; done += step) {
        mesh.geometry.Draw(first, count, instances,
                           (overEffects ? batch.firstCopyOverEffects : batch.firstCopy) + done,
                           std::min(step, copies - done));
        ShareOutWork();
    }
}

void WorldPainter::DrawFlat(const FlatBatch& batch, const gl::Shader& shader) {
    if (batch.indices.empty()) {
        return;
    }
    glDisable(GL_CULL_FACE);
    shader.Use();
    flatGeometry.Upload(batch.vertices, batch.indices, GL_STREAM_DRAW);
    flatGeometry.Draw();
}

void WorldPainter::DrawShadows(const FlatBatch& shadows) {
    glEnable(GL_STENCIL_TEST);
    // The model shown through may be in front of the rest where it lets its shadow through.
    glStencilFunc(GL_EQUAL, 0, ~kHiddenBit);
    glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
    DrawFlat(shadows, flat);
    glDisable(GL_STENCIL_TEST);
}

void WorldPainter::DrawSprite(const DrawList::SpriteItem& item, const Sprite::View& picture) {
    if (!picture.texture) {
        return;
    }
    FlatBatch quad;
    quad.AddQuad(CornersOf(item, picture), item.color, item.color, picture.uv.min, picture.uv.max);
    picture.texture->Bind();
    DrawFlat(quad, sprite);
}

EdgeAreas WorldPainter::EdgesOf(const DrawList& list) const {
    EdgeAreas areas(list.view);
    for (const Batch& batch : batches) {
        for (const Instance& copy : batch.copies) {
            areas.AddHull(PosedBox(batch.mesh->centre, batch.mesh->halfSize, copy.poseRows));
        }
    }
    areas.AddSeams(list.floor);
    for (const FlatBatch* flats : {&list.shadows, &list.ground, &list.air}) {
        areas.AddTriangles(*flats);
    }
    for (size_t i = 0; i < spritePictures.size(); ++i) {
        if (spritePictures[i].texture) {
            areas.AddHull(CornersOf(list.sprites[i], spritePictures[i]));
        }
    }
    return areas;
}
