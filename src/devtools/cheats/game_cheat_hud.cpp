/*
 * Connects the match's cheat hook to the win and lose buttons. The connection is made during
 * static initialisation, and its callback asks for the panel's instance only when a mode hands
 * over its two ends. The handlers gather on the buttons until the panel is disabled.
 */
#include "devtools/cheats/game_cheat_hud.h"

#include "arena/match/match_cheats.h"
#include "engine/content/register.h"
#include "engine/ui/controls.h"

REGISTER(GameCheatHUD)

namespace {

/// A mode's win and loss go on the panel's buttons.
[[maybe_unused]] const bool kTakesTheModesEnds =
    (MatchCheats::panel.Connect({.takeEnds =
                                     [](Callback<> win, Callback<> lose) {
                                         GameCheatHUD::AssignOnWinClick(std::move(win));
                                         GameCheatHUD::AssignOnLoseClick(std::move(lose));
                                     }}),
     true);

}  // namespace

// A panel without this button drops the action.
void GameCheatHUD::AssignOnWinClick(Callback<> action) {
    if (const Ref<Button> button = Instance()->winButton) {
        button->OnClick.Add(std::move(action));
    }
}

void GameCheatHUD::AssignOnLoseClick(Callback<> action) {
    if (const Ref<Button> button = Instance()->loseButton) {
        button->OnClick.Add(std::move(action));
    }
}

void GameCheatHUD::OnDisable() {
    // Removes every handler of both buttons, whoever added it.
    for (const Ref<Button>& button : {winButton, loseButton}) {
        if (button) {
            button->OnClick.Clear();
        }
    }
}
