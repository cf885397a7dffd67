/*
 * Opens popup scenes, animates them in and out, and tells the caller how they were closed. Show
 * queues a request and loads the scene; the page that starts there claims its request. Close and
 * Confirm share one collapse, at whose end the oldest request leaves the queue, its scene is
 * unloaded and the matching callback runs.
 */
#include "menus/popups/popup_page.h"

#include <algorithm>
#include <utility>

#include "engine/content/register.h"
#include "engine/scene/scenes.h"
#include "engine/scene/tween.h"
#include "engine/ui/canvas.h"
#include "foundation/game_debug.h"
#include "foundation/widgets/null_safe.h"

REGISTER(PopupPage, &PopupPage::Close, &PopupPage::Confirm)
REGISTER(HowToPlayPage)
REGISTER(ShowPopupButton, &ShowPopupButton::ShowPopupPage)

namespace {

constexpr float kOpeningScale = 0.25F;
constexpr float kClosedScale = 0.5F;

}  // namespace

void PopupPage::Show(const std::string& sceneName, Callback<> onCloseAction,
                     Callback<> onConfirmAction) {
    // Ids start at 1, which leaves 0 for a page without a request: its OnDestroy then matches
    // nothing in the queue.
    popupPages.push_back(
        {sceneName, std::move(onCloseAction), std::move(onConfirmAction), ++lastRequestId});
    Scenes::LoadAdditive(sceneName);
}

void PopupPage::OnStart() {
    // Skipping taken requests lets the same scene be queued twice: the first page to start gets
    // the older request, the second the newer.
    const auto own = std::ranges::find_if(popupPages, [this](const Request& request) {
        return !request.isTaken && request.sceneName == entity->GetScene()->name;
    });
    if (own != popupPages.end()) {
        own->isTaken = true;
        requestId = own->id;
    }
    OnPageStart();
    entity->Child(0)->SetLocalScale(Vec3(kOpeningScale));
    Fade(0, 1);
    // OutBack overshoots full size a little before it settles there.
    Tween::Scale(entity->Child(0), Vec3(1), duration).Eased(Ease::OutBack);
}

/// A page that a scene change sweeps away must leave the queue, or the next popup to close would
/// unload this one's name and stay on the screen itself.
void PopupPage::OnDestroy() {
    std::erase_if(popupPages, [this](const Request& request) { return request.id == requestId; });
}

void PopupPage::Collapse(bool isConfirm) {
    // Close and Confirm share this flag, so a second press during the animation cannot take
    // another request off the queue.
    if (std::exchange(isCollapsing, true)) {
        return;
    }
    CanvasGroupExtensions::NullSafeSetInteratable(Get<CanvasGroup>(), false);
    Fade(1, 0);
    Tween::Scale(entity->Child(0), Vec3(kClosedScale), duration)
        .Eased(Ease::OutCubic)
        .OnComplete({this, [this, isConfirm] { UnloadScene(isConfirm); }});
}

void PopupPage::UnloadScene(bool isConfirm) {
    // A page that was loaded without `Show` has nobody to tell.
    if (popupPages.empty()) {
        Scenes::Unload(entity->GetScene()->name);
        return;
    }
    // The request is moved out and removed before the unload, so a callback that shows another
    // popup finds the queue already up to date.
    const Request oldest = std::move(popupPages.front());
    popupPages.pop_front();
    const Callback<> answer = isConfirm ? oldest.onConfirm : oldest.onClose;
    // The app owns this callback because the page may be destroyed with its scene before the
    // answer runs.
    Scenes::Unload(oldest.sceneName, {Owner::App(), [answer](bool) { answer(); }});
}

void PopupPage::Fade(float from, float to) {
    CanvasGroupAlpha(from);
    Tween::Value(from, to, duration, {this, &PopupPage::CanvasGroupAlpha}).Eased(Ease::OutCubic);
}

void PopupPage::CanvasGroupAlpha(float value) {
    CanvasGroupExtensions::NullSafeSetAlpha(Get<CanvasGroup>(), value);
}

void HowToPlayPage::OnPageStart() {
    GameDebug::Log("HowToPlayPage.OnStart()");
}

void ShowPopupButton::ShowPopupPage(const std::string& popupSceneName) {
    blocker->SetActive(true);
    // Passed for both outcomes, so the blocker goes whether the popup is closed or confirmed.
    const Callback<> hideBlocker{blocker, [blocker = blocker] { blocker->SetActive(false); }};
    PopupPage::Show(popupSceneName, hideBlocker, hideBlocker);
}
