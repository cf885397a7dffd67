/*
 * Shows a completed mission's message and runs the caller's callback when the player presses okay.
 * The request waits in a static field while the scene loads, and both the opening and the press
 * are reported to the analytics.
 */
#include "menus/popups/game_mode_progression_reward_ui.h"

#include "analytics/game/my_game_analytics_tracker.h"
#include "backend/backend_system.h"
#include "engine/content/register.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "foundation/sound/sound_so.h"

REGISTER(GameModeProgressionRewardUi)

void GameModeProgressionRewardUi::Show(GameModeProgressionRewardRequest request) {
    s_request = std::move(request);
    Scenes::LoadAdditive(SCENE_NAME);
}

void GameModeProgressionRewardUi::OnStart() {
    // The popup keeps its own copy, so a later Show cannot swap the message or callback under one
    // that is already open.
    request = s_request;
    MyGameAnalyticsTrackerResource::tracker().TrackTumboEvent(
        PopupShownEvent{.type = request.message});
    okayButton->OnClick.Add(this, &GameModeProgressionRewardUi::Close);
    missionText->SetText(request.message);
}

void GameModeProgressionRewardUi::Close() {
    // A second press in the same frame would pay twice.
    okayButton->OnClick.Remove(this);
    MyGameAnalyticsTrackerResource::tracker().TrackTumboEvent(PopupPressedEvent{
        .type = "Game Mode Progression Reward: " + request.message, .result = "closed"});
    sfxSO->PlaySound();
    request.onClose();
    Scenes::Unload(SCENE_NAME);
}
