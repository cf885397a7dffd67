#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <memory>
#include <optional>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/graphic.h"
#include "engine/ui/paint/atlas.h"
#include "engine/ui/paint/painter.h"
#include "engine/ui/ui.h"

namespace {

/// How far shadows, outlines and skews may reach beyond a rectangle, in canvas units.
constexpr float kOverhang = 64;

bool isDrawingWhole = true;
bool isCovered = false;

/// The graphics whose pictures were hidden under opaque ones in the last frame, and so may have
/// been left as they were in this one.
struct Covered {
    std::set<const Graphic*> last;
    std::vector<const Graphic*> painters;
    bool isAnyKept = false;
};
Covered covered;

Painter& ThePainter() {
    static std::unique_ptr<Painter> painter;
    static int context = 0;
    if (std::exchange(context, gl::ContextId()) != gl::ContextId()) {
        painter = std::make_unique<Painter>();
    }
    return *painter;
}

/// What pops or squashes is stretched rather than rasterised anew in every frame; only what is
/// shown much larger gets finer pictures.
float PixelScaleFor(const Affine& toScreen) {
    const float base = Canvas::ScaleFactor();
    const float magnification = glm::length(toScreen.y) / base;
    return base * (magnification < 1.3F ? 1 : magnification < 2.6F ? 2 : 3);
}

bool IsAtRest(const UiNode& node, float pixelScale) {
    constexpr float kTolerance = 0.0001F;
    return !node.isInWorld && glm::length(node.toScreen.y - Vec2(0, pixelScale)) < kTolerance;
}

bool IsOutOfSight(const UiNode& node) {
    const Area reach = node.toScreen.Bounds(node.area.Grown(kOverhang));
    return reach.Intersection(node.clip).IsEmpty();
}

/// A picture of rays that its node turns about their middle is handed to the painter upright, its
/// own corners turned instead, so that the painter sees the turn as the rays' own. It turns by
/// whole degrees, so that its pictures repeat after the angle between its rays.
Affine Upright(UiMesh& mesh, const Affine& toScreen) {
    constexpr float kTolerance = 0.0001F;
    const float scale = glm::length(toScreen.x);
    const bool isTurnedOnly = std::abs(glm::length(toScreen.y) - scale) <= kTolerance * scale &&
                              std::abs(glm::dot(toScreen.x, toScreen.y)) <= kTolerance * scale &&
                              toScreen.x.x * toScreen.y.y - toScreen.x.y * toScreen.y.x > 0;
    if (!mesh.turn || mesh.turn->spread <= 0 || !isTurnedOnly ||
        (toScreen.x.y == 0 && toScreen.x.x > 0)) {
        return toScreen;
    }
    const float degrees = std::round(glm::degrees(std::atan2(toScreen.x.y, toScreen.x.x)));
    const Vec2 along(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees)));
    const Vec2 focus = mesh.turn->focus;
    for (UiVertex& vertex : mesh.vertices) {
        const Vec2 from = vertex.position - focus;
        vertex.position =
            focus + Vec2(along.x * from.x - along.y * from.y, along.y * from.x + along.x * from.y);
    }
    mesh.turn->degrees += degrees;
    // Rounded past what a pixel shows, so that the turn's noise in the last bits of its
    // transform does not tell two steps of the same picture apart.
    constexpr float kScaleSteps = 65536;
    constexpr float kPlaceSteps = 1024;
    const float upright = std::round(scale * kScaleSteps) / kScaleSteps;
    const Vec2 origin =
        glm::round((toScreen * focus - upright * focus) * kPlaceSteps) / kPlaceSteps;
    return {Vec2(upright, 0), Vec2(0, upright), origin};
}

void Paint(const UiNode& node, Graphic& graphic, UiMesh& mesh) {
    const Color tint = graphic.Tint() * kWhite.WithAlpha(node.alpha);
    if (tint.a * graphic.color.a <= 0 || IsOutOfSight(node)) {
        return;
    }
    mesh.Clear();
    mesh.pixelScale = PixelScaleFor(node.toScreen);
    isCovered = !isDrawingWhole && covered.last.contains(&graphic);
    covered.isAnyKept |= isCovered;
    Guard([&] { graphic.BuildMesh(mesh, node.area); });
    isCovered = false;
    Painter& painter = ThePainter();
    const size_t count = painter.Painted().size();
    const Affine toScreen = Upright(mesh, node.toScreen);
    painter.Add(mesh, {toScreen, tint, node.clip, node.isGrey, IsAtRest(node, mesh.pixelScale)});
    if (painter.Painted().size() > count) {
        covered.painters.push_back(&graphic);
    }
}

/// Notes what this frame hides; true when something that the last one hid shows now.
bool NoteCovered() {
    const std::vector<bool> hidden = ThePainter().Hidden();
    std::set<const Graphic*> now;
    for (size_t i = 0; i < hidden.size(); ++i) {
        if (hidden[i]) {
            now.insert(covered.painters[i]);
        }
    }
    const bool isUncovered = covered.isAnyKept && !std::ranges::includes(now, covered.last);
    covered.last = std::move(now);
    return isUncovered;
}

void Collect() {
    UiMesh mesh;
    Atlas::Shared().StartCollection();
    ThePainter().Clear();
    covered.painters.clear();
    covered.isAnyKept = false;
    CanvasWalk::Run(CanvasWalk::Purpose::Drawing, [&](const UiNode& node) {
        const bool isBackdrop = node.CoversScreen();
        if (isBackdrop) {
            ThePainter().Clear();
            covered.painters.clear();
        }
        node.ForEach<Graphic>([&](Graphic& graphic) { Paint(node, graphic, mesh); });
        if (isBackdrop) {
            ThePainter().StartUpperLayer();
        }
    });
}

void CollectWithRoom() {
    Atlas& atlas = Atlas::Shared();
    Collect();
    // What was left under a picture that has moved away is made again.
    if (NoteCovered()) {
        Collect();
        NoteCovered();
    }
    // A full atlas mostly holds pictures of earlier screens. It grows only if this one needs that.
    for (const auto makeRoom : {&Atlas::MakeRoom, &Atlas::Grow}) {
        if (atlas.HasOverflowed()) {
            (atlas.*makeRoom)();
            Collect();
        }
    }
}

/// A framebuffer that draws into a texture.
gl::Handle FramebufferFor(const gl::Texture& texture) {
    GLuint name = 0;
    glGenFramebuffers(1, &name);
    glBindFramebuffer(GL_FRAMEBUFFER, name);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.Name(), 0);
    return {name, [](GLuint it) { glDeleteFramebuffers(1, &it); }};
}

GLuint FramebufferOf(const gl::RenderTarget& target) {
    target.Bind();
    GLint name = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &name);
    return GLuint(name);
}

/// Copies pixels of `area` from one framebuffer to another, its corner put at `to`.
void Copy(GLuint from, GLuint into, const Area& area, glm::ivec2 to) {
    const glm::ivec2 min = glm::round(area.min);
    const glm::ivec2 max = glm::round(area.max);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, into);
    glBlitFramebuffer(min.x, min.y, max.x, max.y, to.x, to.y, to.x + max.x - min.x,
                      to.y + max.y - min.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

bool IsTurning(const PaintedMesh& mesh) {
    return mesh.turn && mesh.turn->sides > 0 && mesh.turn->spread > 0;
}

/// Pictures of the upper layer where rays turn, one for each step of their turn and all else
/// the same: rays that turn by whole degrees show the same picture again after the angle
/// between them, so each such picture is drawn once and laid in its place from then on.
class KeptTurns {
public:
    /// Draws into the upper layer's picture where it changed: what turning rays changed from kept
    /// pictures where they are kept, everything else mesh by mesh.
    void Draw(const gl::RenderTarget& upper, std::span<const PaintedMesh> before,
              std::span<const PaintedMesh> now, std::span<const Area> changed, const Area& screen) {
        Painter& painter = ThePainter();
        const glm::ivec2 size = glm::ivec2(screen.max);
        std::vector<size_t> turning;
        for (size_t i = 0; i < now.size() && before.size() == now.size(); ++i) {
            if (IsTurning(now[i]) && now[i].digest != before[i].digest) {
                turning.push_back(i);
            }
        }
        if (turning.empty()) {
            // A screen without such rays needs none of them.
            if (std::ranges::none_of(now, IsTurning)) {
                Clear();
            }
            painter.DrawInside(size, changed, Painter::Layers::Upper);
            return;
        }
        // What changed but the rays, as if they had stood still.
        std::vector<PaintedMesh> still(now.begin(), now.end());
        for (const size_t i : turning) {
            still[i] = before[i];
        }
        std::vector<Area> drawn = ChangedAreas(before, still, screen);
        struct Step {
            std::uint64_t key;
            std::vector<Area> areas;
            std::vector<PaintedMesh> under;
        };
        std::vector<Step> missing;
        std::vector<std::pair<size_t, std::vector<Area>>> found;
        // What each turned alone.
        std::vector<PaintedMesh> alone(before.begin(), before.end());
        for (const size_t i : turning) {
            alone[i] = now[i];
            std::vector<Area> areas = ChangedAreas(before, alone, screen);
            alone[i] = before[i];
            if (areas.size() == 1 && areas[0] == screen) {
                painter.DrawInside(size, changed, Painter::Layers::Upper);
                return;
            }
            const std::uint64_t key = KeyOf(now, areas);
            std::vector<PaintedMesh> under = Under(now, areas);
            const auto kept = cells.find(key);
            // What else moved over these areas since their picture was kept is drawn again.
            const std::vector<Area> since = kept == cells.end()
                                                ? std::vector{screen}
                                                : ChangedAreas(kept->second.under, under, screen);
            if (since.size() == 1 && since[0] == screen) {
                drawn.insert(drawn.end(), areas.begin(), areas.end());
                missing.push_back({key, std::move(areas), std::move(under)});
                continue;
            }
            for (const Area& moved : since) {
                for (const Area& area : areas) {
                    if (const Area both = moved.Intersection(area); !both.IsEmpty()) {
                        drawn.push_back(both);
                    }
                }
            }
            found.emplace_back(kept->second.cell, std::move(areas));
        }
        const GLuint picture = FramebufferOf(upper);
        glDisable(GL_SCISSOR_TEST);
        for (const auto& [cell, areas] : found) {
            LayBack(cell, areas, picture);
        }
        upper.Bind();
        if (!drawn.empty()) {
            painter.DrawInside(size, drawn, Painter::Layers::Upper);
        }
        for (Step& step : missing) {
            Keep(step.key, step.areas, std::move(step.under), picture);
        }
        upper.Bind();
    }

    void Clear() {
        cells.clear();
        pages.clear();
        cellSize = glm::ivec2(0);
    }

private:
    static constexpr int kCellsAcross = 4;
    static constexpr size_t kMostCells = 128;

    struct Page {
        explicit Page(glm::ivec2 size)
            : picture(size, gl::PixelFormat::Rgba, nullptr, gl::Filter::Nearest),
              framebuffer(FramebufferFor(picture)) {}
        gl::Texture picture;
        gl::Handle framebuffer;
    };

    static bool IsOver(const PaintedMesh& mesh, std::span<const Area> areas) {
        return std::ranges::any_of(
            areas, [&](const Area& area) { return !area.Intersection(mesh.bounds).IsEmpty(); });
    }

    /// What tells apart the pictures of `areas` but the meshes that do not turn: the areas, and
    /// the turn of each mesh of rays over them within the angle between its rays.
    static std::uint64_t KeyOf(std::span<const PaintedMesh> now, std::span<const Area> areas) {
        std::uint64_t key = 0xCBF29CE484222325ULL;
        const auto add = [&](std::uint64_t word) { key = (key ^ word) * 0x100000001B3ULL; };
        for (const Area& area : areas) {
            for (const float value : {area.min.x, area.min.y, area.max.x, area.max.y}) {
                add(std::bit_cast<std::uint32_t>(value));
            }
        }
        for (size_t i = 0; i < now.size(); ++i) {
            const PaintedMesh& mesh = now[i];
            if (!IsTurning(mesh) || !IsOver(mesh, areas)) {
                continue;
            }
            const float apart = 360.0F / float(mesh.turn->sides);
            const float within = std::fmod(std::fmod(mesh.turn->degrees, apart) + apart, apart);
            add(i);
            add(mesh.turn->still);
            add(std::bit_cast<std::uint32_t>(within));
        }
        return key;
    }

    /// The meshes over `areas` that do not turn, in order.
    static std::vector<PaintedMesh> Under(std::span<const PaintedMesh> now,
                                          std::span<const Area> areas) {
        std::vector<PaintedMesh> under;
        for (const PaintedMesh& mesh : now) {
            if (!IsTurning(mesh) && IsOver(mesh, areas)) {
                under.push_back(mesh);
            }
        }
        return under;
    }

    static Area Around(std::span<const Area> areas) {
        Area around = areas.front();
        for (const Area& area : areas) {
            around = {glm::min(around.min, area.min), glm::max(around.max, area.max)};
        }
        return around;
    }

    glm::ivec2 CornerOf(size_t cell) const {
        const size_t within = cell % (kCellsAcross * kCellsAcross);
        return glm::ivec2(int(within % kCellsAcross), int(within / kCellsAcross)) * cellSize;
    }

    void LayBack(size_t cell, std::span<const Area> areas, GLuint picture) const {
        const Page& page = *pages[cell / (kCellsAcross * kCellsAcross)];
        const Vec2 corner = Around(areas).min;
        for (const Area& area : areas) {
            const Area kept{area.min - corner + Vec2(CornerOf(cell)),
                            area.max - corner + Vec2(CornerOf(cell))};
            Copy(page.framebuffer, picture, kept, glm::round(area.min));
        }
    }

    void Keep(std::uint64_t key, std::span<const Area> areas, std::vector<PaintedMesh> under,
              GLuint picture) {
        const Area around = Around(areas);
        const glm::ivec2 extent = glm::ceil(around.max - around.min);
        if (cellSize == glm::ivec2(0)) {
            // Room for a little more than the first, as the rays' bounds change as they turn.
            constexpr int kSpare = 16;
            cellSize = extent + kSpare;
        }
        if (glm::any(glm::greaterThan(extent, cellSize))) {
            return;
        }
        const auto known = cells.find(key);
        if (known == cells.end() && cells.size() == kMostCells) {
            Clear();
            cellSize = extent;
        }
        const size_t cell = known != cells.end() ? known->second.cell : cells.size();
        if (cell / (kCellsAcross * kCellsAcross) == pages.size()) {
            pages.push_back(std::make_unique<Page>(cellSize * kCellsAcross));
        }
        const Page& page = *pages[cell / (kCellsAcross * kCellsAcross)];
        for (const Area& area : areas) {
            Copy(picture, page.framebuffer, area,
                 glm::ivec2(glm::round(area.min - around.min)) + CornerOf(cell));
        }
        cells[key] = {cell, std::move(under)};
    }

    struct Kept {
        size_t cell = 0;
        /// The meshes over its areas that do not turn, as they were.
        std::vector<PaintedMesh> under;
    };
    std::unordered_map<std::uint64_t, Kept> cells;
    std::vector<std::unique_ptr<Page>> pages;
    glm::ivec2 cellSize{0};
};

/// What the screen shows of the UI alone, for `DrawChanges`.
struct Shown {
    std::vector<PaintedMesh> lower;
    std::vector<PaintedMesh> upper;
    /// A picture of the upper layer alone, where the lower one moves.
    std::optional<gl::RenderTarget> upperPicture;
    KeptTurns keptTurns;
    bool isLayered = false;
};

/// None while the screen shows something else.
std::optional<Shown>& TheShown() {
    static std::optional<Shown> shown;
    static int context = 0;
    if (std::exchange(context, gl::ContextId()) != gl::ContextId()) {
        shown.reset();
    }
    return shown;
}

/// Draws the upper layer into its own picture where it changed, then the screen where either
/// layer did. The lower layer, a backdrop, moves on its own and costs little, so the screen's
/// still parts are not drawn again mesh by mesh.
bool DrawLayers(Shown& shown, bool whole, std::span<const PaintedMesh> lower,
                std::span<const PaintedMesh> upper) {
    Painter& painter = ThePainter();
    const glm::ivec2 size = Screen::Size();
    const Area screen{Vec2(0), Vec2(size)};
    if (!shown.upperPicture || shown.upperPicture->Size() != size) {
        shown.upperPicture.emplace(size, 1);
        whole = true;
    }
    const bool isLowerChanged = whole || AnyChanged(shown.lower, lower);
    // Rays that only turned changed the screen in thin slivers alone, where their sides passed.
    const std::optional<std::vector<Sweep>> sweeps =
        isLowerChanged && !whole ? SweepsBetween(shown.lower, lower) : std::nullopt;
    const std::vector<Area> upperChanged =
        whole ? std::vector{screen} : ChangedAreas(shown.upper, upper, screen);
    if (!upperChanged.empty()) {
        shown.upperPicture->Bind();
        if (whole) {
            painter.DrawInside(size, upperChanged, Painter::Layers::Upper);
        } else {
            shown.keptTurns.Draw(*shown.upperPicture, shown.upper, upper, upperChanged, screen);
        }
    }
    shown.lower.assign(lower.begin(), lower.end());
    shown.upper.assign(upper.begin(), upper.end());
    if (!isLowerChanged && upperChanged.empty()) {
        return false;
    }
    gl::BindScreen(size);
    if (sweeps && painter.DrawSwept(size, shown.upperPicture->Color(), *sweeps)) {
        if (!upperChanged.empty()) {
            painter.DrawUnder(size, shown.upperPicture->Color(), upperChanged);
        }
        return true;
    }
    if (isLowerChanged && !whole) {
        // Where the upper layer was opaque and stayed so, the screen shows it alone already.
        std::vector<Area> open = painter.OutsideUpperCovers(screen);
        open.insert(open.end(), upperChanged.begin(), upperChanged.end());
        if (painter.DrawUnder(size, shown.upperPicture->Color(), open)) {
            return true;
        }
    }
    const std::vector<Area> changed = isLowerChanged ? std::vector{screen} : upperChanged;
    if (!painter.DrawUnder(size, shown.upperPicture->Color(), changed)) {
        painter.DrawInside(size, changed, Painter::Layers::Lower);
        painter.LayOver(shown.upperPicture->Color(), changed);
    }
    return true;
}

}  // namespace

void Ui::Draw() {
    Build();
    DrawBuilt();
}

void Ui::Build() {
    isDrawingWhole = true;
    CollectWithRoom();
    TheShown().reset();
}

void Ui::DrawBuilt() {
    // Graphics that show 3D models have drawn into surfaces of their own meanwhile.
    gl::BindScreen(Screen::Size());
    ThePainter().Draw(Screen::Size());
}

bool Ui::DrawChanges(bool whole) {
    std::optional<Shown>& shown = TheShown();
    whole |= !shown;
    isDrawingWhole = whole;
    CollectWithRoom();
    if (!shown) {
        shown.emplace();
    }
    const std::span<const PaintedMesh> painted = ThePainter().Painted();
    const size_t split = ThePainter().UpperLayerStart();
    whole |= std::exchange(shown->isLayered, split > 0) != (split > 0);
    if (split > 0) {
        return DrawLayers(*shown, whole, painted.first(split), painted.subspan(split));
    }
    shown->upperPicture.reset();
    shown->lower.clear();
    const Area screen{Vec2(0), Vec2(Screen::Size())};
    const std::vector<Area> changed =
        whole ? std::vector{screen} : ChangedAreas(shown->upper, painted, screen);
    shown->upper.assign(painted.begin(), painted.end());
    if (changed.empty()) {
        return false;
    }
    gl::BindScreen(Screen::Size());
    ThePainter().DrawInside(Screen::Size(), changed, Painter::Layers::Both);
    return true;
}

bool Ui::IsDrawingWhole() {
    return isDrawingWhole;
}

bool Ui::IsCovered() {
    return isCovered;
}

void Ui::Rehearse(const gl::Texture& texture) {
    // A rasteriser readies what draws a shape only once the shape covers a pixel.
    const Area corner{Vec2(0), Vec2(1)};
    Painter& painter = ThePainter();
    painter.Clear();
    for (const gl::Texture* picture : {&texture, static_cast<const gl::Texture*>(nullptr)}) {
        for (const Color tint : {kWhite, kClear}) {
            UiMesh mesh;
            mesh.texture = picture;
            mesh.AddQuad(corner, {Vec2(0), Vec2(1)}, kWhite);
            painter.Add(mesh, {.tint = tint, .clip = corner});
            if (picture != nullptr) {
                painter.Add(mesh, {.tint = tint, .clip = corner, .isGrey = true});
            }
        }
    }
    gl::BindScreen(Screen::Size());
    painter.Draw(Screen::Size());
    // A screen with a backdrop that moves draws its upper layer into a picture of its own, whose
    // format is not the screen's, and the rasteriser readies its programs for each format apart.
    const gl::RenderTarget upperLayer(glm::ivec2(4), 1);
    upperLayer.Bind();
    painter.Draw(Screen::Size());
    // A screen that changed in part draws its shapes cut to the changed areas, as other vertices.
    painter.DrawInside(Screen::Size(), std::array{corner}, Painter::Layers::Both);
    gl::BindScreen(Screen::Size());
    painter.DrawInside(Screen::Size(), std::array{corner}, Painter::Layers::Both);
    painter.Clear();
}
