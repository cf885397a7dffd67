/*
 * Opens either of two popups from a script, handing the step's remaining text to the popup
 * unchanged, and returns once the popup's scene is up, so that the next step finds it there.
 */
#include "menus/popups/coming_soon.h"
#include "menus/popups/game_mode_progression_reward_ui.h"
#include "rig/rig.h"
#include "rig/script.h"

namespace {

void ShowComingSoon(Rig& rig, const std::string& notice) {
    ComingSoon::Show(notice);
    rig.UntilScene(ComingSoon::SCENE_NAME);
}

void ShowMissionReward(Rig& rig, const std::string& mission) {
    GameModeProgressionRewardUi::Show({.message = mission});
    rig.UntilScene(GameModeProgressionRewardUi::SCENE_NAME);
}

const ScriptStep kPopupSteps[] = {
    {"coming soon", ShowComingSoon},
    {"mission reward", ShowMissionReward},
};

}  // namespace
