#pragma once

#include "engine/scene/component.h"

class NotificationUI;

// The small things on the landing page that decide for themselves when to catch the eye.
namespace Landing {

/// Leads to the events, and counts the rewards that wait there; "!" stands for an unseen event.
class ToEventsButton : public Component {
public:
    Ref<NotificationUI> notification;
    FIELDS(notification)

private:
    void OnStart() override;
};

/// Shows its object once one of the player's modes has a map that they have not looked at.
class MapCycleNotification : public Component {
private:
    void OnStart() override;
    void Check();

    bool isShow = false;
};

/// Wiggles the victory road's icon while a reward waits.
class MilestoneIconAnimator : public Component {
private:
    void OnStart() override { StartRoutine(Attract()); }
    Routine Attract();
};

// Each of a new player's first three matches is followed by one hint.

class PlayButtonTutorial : public Component {
private:
    void OnEnable() override;
};

class VictoryRoadTutorial : public Component {
public:
    static constexpr int kGamesPlayed = 2;

private:
    void OnEnable() override;
};

class BattlePassTutorial : public Component {
public:
    static constexpr int kGamesPlayed = 3;

private:
    void OnEnable() override;
};

}  // namespace Landing

namespace Page::Landing {

/// Makes the character below it cheer whenever it is shown.
class UnlockableCharacter : public Component {
private:
    void OnEnable() override;
};

}  // namespace Page::Landing
