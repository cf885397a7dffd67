#pragma once

#include <deque>
#include <string>

#include "engine/core/event.h"
#include "engine/scene/component.h"

/// The root of a popup scene, whose first child is the body that grows in and shrinks away.
///
/// Open popups are kept in one queue: whichever page is closed, it is the oldest popup whose scene
/// is unloaded and whose callback runs. So show one at a time.
class PopupPage : public Component {
public:
    /// Seconds that opening and closing take.
    float duration = 0.25F;
    FIELDS(duration)

    /// Loads the scene over the others. One of the callbacks runs once it has gone again.
    static void Show(const std::string& sceneName, Callback<> onCloseAction = {},
                     Callback<> onConfirmAction = {});

    void Close() { Collapse(false); }
    void Confirm() { Collapse(true); }

protected:
    /// The page's own start, ahead of its entrance.
    virtual void OnPageStart() = 0;

private:
    struct Request {
        std::string sceneName;
        Callback<> onClose;
        Callback<> onConfirm;
        int id = 0;
        /// Whether a page of that scene has started and taken it as its own.
        bool isTaken = false;
    };

    void OnStart() final;
    void OnDestroy() override;
    void Collapse(bool isConfirm);
    void UnloadScene(bool isConfirm);
    void Fade(float from, float to);
    void CanvasGroupAlpha(float value);

    static inline std::deque<Request> popupPages;
    static inline int lastRequestId = 0;
    /// The request that showed this page; 0 for a page loaded without `Show`.
    int requestId = 0;
    bool isCollapsing = false;
};

class HowToPlayPage : public PopupPage {
private:
    void OnPageStart() override;
};

/// Lets a button open a popup: `onClick: {call: ShowPopupPage, with: How To Play}`.
class ShowPopupButton : public Component {
public:
    /// Shown for as long as the popup is.
    Ref<Entity> blocker;
    FIELDS(blocker)

    void ShowPopupPage(const std::string& popupSceneName);
};

/// What a popup needs from the scene under it. The engine keeps all three for the life of the
/// game, so there is never anything to create.
namespace PopupHelper {
inline void CreateEventSystemIfNotPresent() {}
inline void CreateCameraIfNotPresent() {}
inline void CreateAudioListnerIfNotPresent() {}
}  // namespace PopupHelper
