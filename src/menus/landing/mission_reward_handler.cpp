/*
 * Pays season points when the selected mode's mission index has moved past the one last collected.
 * Check shows the popup, and closing it marks the index and opens the loading overlay. Grant then
 * adds the points and chains two writes, the season first and the collected index second, before
 * it closes the overlay and reports completion.
 */
#include "menus/landing/mission_reward_handler.h"

#include "backend/controllers/user_season_controller.h"
#include "backend/loading/loading_overlay.h"
#include "backend/records/missions.h"
#include "backend/records/user_game_modes.h"
#include "backend/records/user_season.h"
#include "backend/viewers/user_game_mode_progression_viewer.h"
#include "engine/core/bundle_fields.h"
#include "menus/popups/game_mode_progression_reward_ui.h"

void GameModeProgressionRewardHandler::Check(Callback<> onComplete) {
    using Missions = BackendSystem::UserGameModeProgressionViewer;
    const GameMode mode = GameModeKeys::ModeOf(BackendSystem::UserGameModes().selected);
    // A mode without objectives counts as index 0 and so leaves at the test below.
    const int index = Missions::GetObjectives(mode).empty() ? 0 : Missions::GetIndex(mode);
    UserGameModeProgressionReward& collected = BackendSystem::UserGameModeProgressionReward();
    // Index 0 means that no mission is finished yet. With index 3 and collected index 2, the popup
    // names mission 2, the one just completed; once 3 is collected, nothing is due. `onComplete`
    // does not run on this way out.
    if (index <= 0 || index == collected.GetCollectedIndex(mode)) {
        return;
    }

    // Marked only as it is paid, so that a popup lost to a scene change is shown again.
    const auto accept = [mode, index, onComplete] {
        BackendSystem::UserGameModeProgressionReward().SetCollectedIndex(mode, index);
        LoadingOverlay::ShowScene({Owner::App(), [onComplete] { Grant(onComplete); }});
    };
    GameModeProgressionRewardUi::Show(
        {.onClose = {Owner::App(), accept}, .message = Missions::GetKey(mode, index - 1)});
}

void GameModeProgressionRewardHandler::Grant(const Callback<>& onComplete) {
    const auto finish = [onComplete] {
        LoadingOverlay::Close();
        onComplete();
    };
    const auto storeCollected = [finish] {
        BackendSystem::WriteUserValueUntilStored(
            UserGameModeProgressionReward::KEY,
            ToBundle(BackendSystem::UserGameModeProgressionReward()), {Owner::App(), finish});
    };
    // The points go in first, because the next statement bundles the season record as it stands at
    // that moment.
    BackendSystem::UserSeasonController::AddPoints(SEASONPOINTSREWARD);
    BackendSystem::WriteUserValueUntilStored(UserSeason::KEY, ToBundle(BackendSystem::UserSeason()),
                                             {Owner::App(), storeCollected});
}
