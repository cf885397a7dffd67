#pragma once

#include "foundation/objects/scene_singleton.h"

class Animator;
class Label;
class Rect;

/// Both sides' orbs, each as a number and a bar.
class TeamOrbTrackerHud : public SceneSingleton<TeamOrbTrackerHud> {
public:
    struct Team {
        /// The way the bar grows.
        enum class BarDirection { Left, Right };

        Ref<Label> text;
        Ref<Rect> bar;
        BarDirection barDirection = BarDirection::Left;
        /// Both get the trigger "Add" when the sum rises.
        OptionalRef<Animator> gem;
        OptionalRef<Animator> whiteout;
        /// Shown while the side has enough to win.
        OptionalRef<Entity> max;
        FIELDS(text, bar, barDirection, gem, whiteout, max)

        /// Call this every frame: each call eases the bar a little further.
        void SetValue(int orbs, float ratio);

        int prev = -1;
        float shownRatio = 0;
    };

    Team myTeam;
    Team oppTeam;
    FIELDS(myTeam, oppTeam)

    static void Refresh(int myTeamOrbs, int oppTeamOrbs, float myTeamRatio, float oppTeamRatio);

private:
    void OnCreate() override { instance = this; }
};
