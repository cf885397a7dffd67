/*
 * Shows a mission's text, fraction and progress, along with a row of dots for its place among the
 * missions. The panel sets the dots at once, or through a routine when the step is to be animated,
 * and each dot hands its state to its animator.
 */
#include "menus/modes/mission_panel.h"

#include "backend/viewers/user_game_mode_progression_viewer.h"
#include "engine/animation/animator.h"
#include "engine/content/register.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"

REGISTER(DottedProgressCell)
REGISTER(DottedProgressBar)
REGISTER(GameModeProgressionPanel)

namespace {

// With `current` 2 and five cells, a moving bar gives Yellow, White_To_Yellow, White_Appear,
// Empty, Empty. A still one gives Yellow, Yellow, White, Empty, Empty.
DottedProgressCell::States StateOf(int cell, int current, bool isMoving) {
    using enum DottedProgressCell::States;
    if (cell < current) {
        return isMoving && cell == current - 1 ? White_To_Yellow : Yellow;
    }
    if (cell == current) {
        return isMoving ? White_Appear : White;
    }
    return Empty;
}

}  // namespace

void DottedProgressCell::Set(States state) {
    // The animator receives the enum's position, 0 to 4, so reordering States changes which number
    // it gets.
    Get<Animator>()->SetInteger("State", static_cast<int>(state));
}

void DottedProgressBar::Set(int current, bool isMoving) {
    for (int i = 0; i < std::ssize(cells); ++i) {
        cells[i]->Set(StateOf(i, current, isMoving));
    }
}

void GameModeProgressionPanel::Fill(GameMode mode, int index, bool isMoving) {
    using Missions = BackendSystem::UserGameModeProgressionViewer;
    mission->SetText(Missions::GetKey(mode, index));
    fraction->SetText(Missions::GetFraction(mode, index));
    progressBar->SetValue(Missions::GetProgress(mode, index));
    SetMissionBar(index, isMoving);
}

void GameModeProgressionPanel::SetMissionBar(int index, bool isMoving) {
    if (isMoving) {
        StartRoutine(MoveMissionBar(index));
    } else {
        missionBar->Set(index, false);
    }
}

/// Waits for the dots to have shown the state that they move from.
Routine GameModeProgressionPanel::MoveMissionBar(int index) {
    co_await NextFrame();
    co_await NextFrame();
    missionBar->Set(index, true);
}
