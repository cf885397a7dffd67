#include "rig/label_watch.h"

#include <cmath>

#include "arena/hud/nickname.h"
#include "arena/hud/stun_bar_hud.h"
#include "characters/player_handler.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/ui.h"

namespace {

/// A bar fainter than this, as in a bush, is not seen.
constexpr float kFaintest = 0.05F;
/// Shapes that share no more than this many pixels each way merely touch.
constexpr float kTouch = 1;
/// The labels whose points lie within this share of the screen's height of the player's make the
/// crowd around them, each the more the nearer, wherever the labels were then put.
constexpr float kNear = 0.2F;

/// Something drawn over the world: its place on the screen, and which of the world's canvases,
/// counted from the bottom, it belongs to.
struct Shape {
    Area area;
    int layer = 0;
    bool isOwnNumber = false;
};

bool Shares(const Area& a, const Area& b) {
    return !a.Intersection(b).Grown(-kTouch).IsEmpty();
}

int LayerOf(const std::vector<Canvas*>& canvases, const Canvas* canvas) {
    return int(std::ranges::find(canvases, canvas) - canvases.begin());
}

}  // namespace

bool LabelWatch::Update(const PlayerHandler& player) {
    const Ref<StunBarHUD> ownBar = player.GetEntity()->GetInChildren<StunBarHUD>();
    const Ref<Entity> bar = ownBar ? ownBar->GetEntity() : nullptr;
    const Ref<Canvas> ownCanvas = bar ? bar->GetInParent<Canvas>() : nullptr;
    const Ref<Entity> nameAt = player.NicknameTarget() ? player.NicknameTarget()->target : nullptr;
    const Ref<Label> name = nameAt ? nameAt->GetInChildren<Label>() : nullptr;
    const std::optional<Area> barArea = bar && bar->IsActive() ? Ui::ScreenArea(bar) : std::nullopt;
    const std::optional<Area> nameArea = name ? Ui::TextArea(*name) : std::nullopt;
    if (!ownCanvas || !ownCanvas->IsRunning() || !ownCanvas->ToScreen() || !barArea) {
        return false;
    }

    const std::vector<Canvas*> canvases = Canvas::InDrawOrder();
    const int ownLayer = LayerOf(canvases, ownCanvas.Get());
    const std::vector<Ref<Entity>>& ownNumbers = ownBar->FloatingTexts();
    std::vector<Shape> shapes;
    // The popups that rise over the characters, on a canvas of the screen over all of the world's.
    const Ref<Entity> popups = FindTagged("CanvasAnimated");
    for (const Ref<Label>& label : Ui::VisibleLabels()) {
        const Ref<Canvas> canvas = label->GetEntity()->GetInParent<Canvas>();
        if (popups && label->GetEntity()->IsUnder(popups)) {
            if (const std::optional<Area> area = Ui::TextArea(*label)) {
                shapes.push_back({*area, int(canvases.size())});
            }
            continue;
        }
        if (!canvas || canvas->space != Canvas::Space::World || label == name) {
            continue;
        }
        const bool isOwnNumber = std::ranges::any_of(ownNumbers, [&](const Ref<Entity>& number) {
            return label->GetEntity()->Parent() == number;
        });
        if (canvas == ownCanvas && !isOwnNumber) {
            continue;
        }
        if (const std::optional<Area> area = Ui::TextArea(*label)) {
            shapes.push_back({*area, LayerOf(canvases, canvas.Get()), isOwnNumber});
        }
    }
    float crowd = 0;
    const Ref<Camera> camera = Camera::Main();
    const Vec2 ownPoint = camera->WorldToScreen(ownCanvas->Position());
    for (const Canvas* canvas : canvases) {
        const Ref<StunBarHUD> other = canvas->GetEntity()->GetInChildren<StunBarHUD>();
        const Ref<CanvasGroup> group = canvas->GetEntity()->Get<CanvasGroup>();
        const bool isSeen = canvas->Alpha() > 0 && (!group || group->alpha >= kFaintest);
        if (canvas == ownCanvas.Get() || canvas->space != Canvas::Space::World || !other ||
            !isSeen) {
            continue;
        }
        if (const std::optional<Area> area = Ui::ScreenArea(other->GetEntity())) {
            shapes.push_back({*area, LayerOf(canvases, canvas)});
        }
        const Vec2 point = camera->WorldToScreen(canvas->Position());
        crowd += std::max(0.0F, 1 - Distance(point, ownPoint) / (kNear * float(Screen::Size().y)));
    }

    bool isCovered = false;
    bool isTouched = false;
    for (const Shape& shape : shapes) {
        const bool hits =
            Shares(shape.area, *barArea) || (nameArea && Shares(shape.area, *nameArea));
        isTouched |= hits;
        isCovered |= hits && (shape.layer > ownLayer || shape.isOwnNumber);
    }
    ++framesSeen;
    framesCovered += isCovered ? 1 : 0;
    framesTouched += isTouched ? 1 : 0;
    const bool isBusiest = crowd > mostCrowded;
    mostCrowded = std::max(mostCrowded, crowd);
    return isBusiest;
}

Bundle LabelWatch::Report() const {
    const auto share = [this](int frames) {
        return framesSeen == 0 ? 0.0 : std::round(1000.0 * frames / framesSeen) / 1000;
    };
    return Bundle::Of({{"frames", framesSeen},
                       {"coveredShare", share(framesCovered)},
                       {"touchedShare", share(framesTouched)},
                       {"mostCrowded", std::round(mostCrowded * 100) / 100}});
}
