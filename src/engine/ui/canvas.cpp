/*
 * Places canvases on the screen and decides the order in which they are drawn. Enabled canvases
 * register themselves in a shared list, which FollowScreen refits when the screen size changes and
 * InDrawOrder sorts. Screen canvases are scaled to fill the screen, while the others follow a
 * point in the world through the main camera.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <utility>

#include "engine/content/register.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/rect.h"

REGISTER(Canvas)
REGISTER(CanvasGroup)
REGISTER(Clip)

namespace {

std::vector<Canvas*> runningCanvases;
glm::ivec2 fittedScreen{0};

/// Sorts like the objects of all scenes, listed depth first.
std::vector<int> TreePosition(const Entity& entity) {
    std::vector<int> position;
    for (const Entity* step = &entity; step != nullptr; step = step->RawParent()) {
        position.push_back(step->SiblingIndex());
    }
    // Index 1 under root 0 in scene 2 is gathered as 1, 0, 2 and reversed to 2, 0, 1. A parent's
    // list is a prefix of its child's, so it sorts first.
    const std::vector<Scene*>& scenes = Scenes::All();
    position.push_back(int(std::ranges::find(scenes, entity.GetScene()) - scenes.begin()));
    std::ranges::reverse(position);
    return position;
}

}  // namespace

// The smaller ratio lets the whole reference area fit: with 1.5 and 1.2 the factor is 1.2, and the
// canvas is 1.25 reference widths wide. The floor of 1 pixel keeps ScreenSize from dividing by
// zero.
float Canvas::ScaleFactor() {
    const Vec2 ratio = Vec2(glm::max(Screen::Size(), 1)) / kReferenceSize;
    return std::min(ratio.x, ratio.y);
}

Vec2 Canvas::ScreenSize() {
    return Vec2(Screen::Size()) / ScaleFactor();
}

bool Canvas::IsRoot() const {
    return entity->RawParent() == nullptr || !entity->RawParent()->GetInParent<Canvas>();
}

Area Canvas::LocalArea() const {
    return space == Space::Screen ? Area::Around(Vec2(0), ScreenSize()) : Area{};
}

std::optional<Affine> Canvas::ToScreen() const {
    const float scale = ScaleFactor();
    if (space == Space::Screen) {
        return Affine{{scale, 0}, {0, scale}, Vec2(Screen::Size()) / 2.0F};
    }
    const Ref<Camera> camera = Camera::Main();
    const Vec3 point = camera ? camera->WorldToScreen(Position()) : Vec3(0);
    // Covers both a missing camera, given depth 0 above, and a point that is not in front of it.
    if (point.z <= 0) {
        return std::nullopt;
    }
    const Vec3 size = entity->LocalScale() * scale * placedScale;
    return Affine{{size.x, 0}, {0, size.y}, Vec2(point) + placedShift * scale};
}

void Canvas::SetScreenPlacement(Vec2 shift, float scale, float alpha) {
    placedShift = shift;
    placedScale = scale;
    placedAlpha = alpha;
}

const std::vector<Canvas*>& Canvas::Running() {
    return runningCanvases;
}

std::vector<Canvas*> Canvas::InDrawOrder() {
    struct Entry {
        std::tuple<bool, int, float, std::vector<int>> rank;
        Canvas* canvas;
    };
    const Ref<Camera> camera = Camera::Main();
    std::vector<Entry> entries;
    for (Canvas* canvas : runningCanvases) {
        if (!canvas->IsRoot()) {
            continue;
        }
        const bool isScreen = canvas->space == Space::Screen;
        const float depth = camera && !isScreen ? camera->WorldToScreen(canvas->Position()).z : 0;
        // Compared left to right: world canvases come before screen ones, then lower orders, then
        // the farther ones, as depth 10 ranks as -10 ahead of -3. Tree position settles ties.
        entries.push_back(
            {{isScreen, canvas->order, -depth, TreePosition(*canvas->entity)}, canvas});
    }
    std::ranges::sort(entries, {}, &Entry::rank);

    std::vector<Canvas*> ordered;
    ordered.reserve(entries.size());
    for (const Entry& entry : entries) {
        ordered.push_back(entry.canvas);
    }
    return ordered;
}

void Canvas::FollowScreen() {
    if (std::exchange(fittedScreen, Screen::Size()) == Screen::Size()) {
        return;
    }
    for (Canvas* canvas : runningCanvases) {
        canvas->FitScreen();
    }
}

void Canvas::OnEnable() {
    runningCanvases.push_back(this);
    FitScreen();
}

void Canvas::OnDisable() {
    std::erase(runningCanvases, this);
}

void Canvas::FitScreen() {
    if (space == Space::Screen && IsRoot()) {
        const Vec3 inherited = entity->RawParent() ? entity->RawParent()->WorldScale() : Vec3(1);
        entity->SetPosition({Vec2(Screen::Size()) / 2.0F, 0});
        // Dividing by the parent's scale cancels it: a factor of 2 under a parent scaled by 4
        // needs a local 0.5.
        entity->SetLocalScale(ScaleFactor() / inherited);
    }
    Rect::Invalidate(*entity);
}
