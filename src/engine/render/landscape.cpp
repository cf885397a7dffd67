/*
 * Draws a map's floor and surroundings afresh from the style, the size and the tile, without
 * storing what it places. Draw sets the background, then adds the chequered tiles with their
 * marks, the rim around them and the scenery beyond. Chance comes from DiceAt, seeded by a grid
 * cell's column and row alone, so a cell gives the same result in each frame whatever the camera
 * sees. Changing the order or number of draws from a cell's dice changes how existing maps look.
 */
#include "engine/render/landscape.h"

#include <glm/ext/matrix_transform.hpp>

#include "engine/content/register.h"
#include "engine/core/random.h"
#include "engine/render/draw_list.h"
#include "engine/render/model.h"
#include "engine/ui/sprite.h"

REGISTER(LandscapeStyle)
REGISTER(Landscape)

namespace {

constexpr float kShoreWidth = 1.1F;
/// Scenery stands on a jittered grid of this pitch, up to this far from the floor.
constexpr float kSceneryPitch = 3.6F;
// In units, beyond the floor's edge on all four sides.
constexpr float kSceneryReach = 24;
/// It keeps this clear of the floor, and more on the near side, where it would hide the match.
constexpr float kSceneryGap = 2.2F;
constexpr float kNearSceneryGap = 3.6F;
// The radius for the visibility test. A model that reaches further would vanish at the picture's
// edge while part of it should still show.
constexpr float kLargestScenery = 4;
/// Things face the camera or are turned this far to one side. Each further angle costs a mesh.
constexpr float kTurn = 30;

// One number per cell: row 1, column 2 gives 7921. Scenery has negative rows and columns, which
// wrap around in unsigned arithmetic and still give the same seed each time. The first dice only
// supplies the seed of the second, so neighbouring cells do not start from neighbouring numbers.
Dice DiceAt(int column, int row) {
    constexpr std::uint64_t kRowStride = 7919;
    return Dice(Dice(static_cast<std::uint64_t>(row) * kRowStride + column).Next());
}

// Picks a model, a turn of 150, 180 or 210 degrees and a size within 15 percent, in that order.
// The list must not be empty, which both callers check first.
void Scatter(DrawList& list, const std::vector<Ref<Model>>& models, Vec3 place, Dice& dice) {
    const Model& model = *models[dice.Range(0, static_cast<int>(models.size()))];
    const float turn = (180 + kTurn * float(dice.Range(-1, 2))) * kDegreesToRadians;
    const Mat4 pose = glm::rotate(glm::translate(Mat4(1), place), turn, kUp);
    list.AddModel(model, glm::scale(pose, Vec3(dice.Range(0.85F, 1.15F))));
}

// Braces evaluate from left to right, so x is drawn before z with any compiler.
Vec3 Jitter(Dice& dice, float reach) {
    return {dice.Range(-reach, reach), 0, dice.Range(-reach, reach)};
}

}  // namespace

// The tile's size divides the floor's, so zero would leave DrawTiles without a usable count.
void Landscape::Validate() const {
    if (tile <= 0) {
        throw std::invalid_argument("a landscape's tile must be above 0");
    }
}

void Landscape::Draw(DrawList& list) const {
    list.background = style->beyond;
    DrawTiles(list);
    DrawShore(list);
    DrawScenery(list);
}

void Landscape::DrawTiles(DrawList& list) const {
    const Vec3 corner = Position() - Vec3(size.x, 0, size.y) / 2.0F;
    const Vec3 across = kRight * tile;
    const Vec3 ahead = kForward * tile;
    // Counts are rounded to whole tiles, laid from the corner with the lowest x and z. A size of
    // 20 with tiles of 2 gives 10; with tiles of 3 it gives 7, which span 21, so a size that is a
    // multiple of the tile matches the rim.
    for (int row = 0; row < RoundToInt(size.y / tile); ++row) {
        for (int column = 0; column < RoundToInt(size.x / tile); ++column) {
            const Vec3 near = corner + across * float(column) + ahead * float(row);
            const Vec3 centre = near + (across + ahead) / 2.0F;
            // A tile's corners lie about 0.71 of its side from the centre, so a radius of one side
            // also covers a mark that is moved off centre.
            if (!list.Sees(centre, tile)) {
                continue;
            }
            const Color color = (row + column) % 2 == 0 ? style->light : style->dark;
            list.floor.AddQuad({near, near + across, near + across + ahead, near + ahead}, color,
                               color);
            // Each tile has its own dice, so skipping unseen tiles does not change the marks on
            // the others.
            Dice dice = DiceAt(column, row);
            if (!style->marks.empty() && dice.Value() < style->markShare) {
                Scatter(list, style->marks, centre + Jitter(dice, tile / 4), dice);
            }
        }
    }
}

void Landscape::DrawShore(DrawList& list) const {
    const Vec2 half = size / 2.0F;
    // The inner edge has square corners to meet the tiles, and the outer one is rounded by the
    // rim's own width.
    list.floor.AddStrip(
        RoundedRectangle(Position(), kRight, kForward, half + kShoreWidth, kShoreWidth),
        RoundedRectangle(Position(), kRight, kForward, half, 0), style->shore, true);
}

void Landscape::DrawScenery(DrawList& list) const {
    if (style->scenery.empty()) {
        return;
    }
    const Vec2 half = size / 2.0F;
    // Truncated to whole cells: a floor of 20 gives (10 + 24) / 3.6 = 9.4, so cells run from -9 to
    // 9 around the object.
    const glm::ivec2 last = (half + kSceneryReach) / kSceneryPitch;
    for (int row = -last.y; row <= last.y; ++row) {
        for (int column = -last.x; column <= last.x; ++column) {
            Dice dice = DiceAt(column, row);
            // A jitter of at most 0.9 either way keeps neighbours in a row or column at least 1.8
            // apart. The place is relative to the object, whose position is added only when
            // testing the view and drawing.
            const Vec3 place =
                Vec3(column, 0, row) * kSceneryPitch + Jitter(dice, kSceneryPitch / 4);
            // Being past one side is enough. For a floor of 20 that means x beyond 12.2 either
            // way, z above 12.2, or z below -13.6 on the near side.
            const bool isClear = std::abs(place.x) > half.x + kSceneryGap ||
                                 place.z > half.y + kSceneryGap ||
                                 place.z < -half.y - kNearSceneryGap;
            if (isClear && dice.Value() < style->sceneryShare &&
                list.Sees(Position() + place, kLargestScenery)) {
                Scatter(list, style->scenery, Position() + place, dice);
            }
        }
    }
}
