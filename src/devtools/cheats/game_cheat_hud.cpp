#include "devtools/cheats/game_cheat_hud.h"

#include "engine/content/register.h"
#include "engine/ui/controls.h"

REGISTER(GameCheatHUD)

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
    for (const Ref<Button>& button : {winButton, loseButton}) {
        if (button) {
            button->OnClick.Clear();
        }
    }
}
