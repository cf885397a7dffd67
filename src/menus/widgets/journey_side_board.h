#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/scene/component.h"

class Animator;
class Button;
class NotificationUI;

namespace Journey {

/// The values of the board's animator parameter "State".
enum class State { Hide, HideToShow, Show, ShowToHide };

/// The drawer that leads to the quests, the season pass and the victory road, and counts the
/// rewards that wait in each. Screens place it as the template "menus/side_board".
class JourneySideBoard : public Component {
public:
    Ref<Animator> animator;
    Ref<Button> quest;
    Ref<Button> seasonPass;
    Ref<Button> milestone;
    Ref<Button> handle;
    Ref<NotificationUI> questNotification;
    Ref<NotificationUI> seasonPassNotification;
    Ref<NotificationUI> milestoneNotification;
    /// Of the button that leads to the screen that is open.
    Color selectedColor;
    FIELDS(animator, quest, seasonPass, milestone, handle, questNotification,
           seasonPassNotification, milestoneNotification, selectedColor)

    static inline Ref<JourneySideBoard> Instance;

    /// A screen gives its scene's name when it is created.
    static void SetKey(std::string screenKey) { key = std::move(screenKey); }
    /// Counts the rewards again; warns in a scene without a board.
    static void RefreshNotification();

private:
    void OnCreate() override { Instance = this; }
    void OnStart() override;
    void LeadTo(Button& button, const char* sceneName);
    void Toggle();
    void Animate(State state);

    /// Outlives the scene, so that the next screen's board is as the player left this one.
    static inline State startState = State::Hide;
    static inline std::string key = "Landing Page";
};

}  // namespace Journey
