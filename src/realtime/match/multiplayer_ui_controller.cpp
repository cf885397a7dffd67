/*
 * Decides whether a press in the menus leads to a match against bots or to a request for an online
 * one. GoToMatchMake branches on the party and the connection: with a connection a request goes
 * out, a lone player without one falls back to bots, and a party without one only sees a message
 * box. GoToMatchMake and GoToSinglePlayer both record their choice in GameGlobals::isMultiplayer.
 */
#include "realtime/match/multiplayer_ui_controller.h"

#include "analytics/game/my_game_analytics_tracker.h"
#include "backend/backend_system.h"
#include "backend/records/user_characters.h"
#include "backend/records/user_game_modes.h"
#include "backend/social/match_details.h"
#include "backend/split_tests/temp_ab_test_manager.h"
#include "engine/content/register.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/ui/controls.h"
#include "foundation/game_globals.h"
#include "foundation/scene_names.h"
#include "realtime/net/message_helper.h"
#include "realtime/net/multiplayer_connection_message_box.h"
#include "realtime/net/network_manager.h"

REGISTER(MultiplayerUIController)

int MultiplayerUIController::GetGameMode() {
    // The wire lists the modes in the same order, but has no number for none.
    const GameMode mode = GameModeKeys::ModeOf(BackendSystem::UserGameModes().selected);
    // Taking one away skips the enum's entry for none, so a mode with enum value 3 goes out as 2.
    // NONE gives 0 as well, so the result alone cannot tell it from the mode with enum value 1.
    return mode == GameMode::NONE ? 0 : static_cast<int>(mode) - 1;
}

void MultiplayerUIController::SetPlayMultiplayerButton(Ref<Button> button) {
    Log::Info(Format("IS SINGLE PLAYER ONLY = {0}", TempABTestManager::IsSinglePlayerOnly()));
    SetPlayButton(button);
}

void MultiplayerUIController::SetPlayButton(Ref<Button> button) {
    // A null button is accepted and gets no handler.
    if (button) {
        button->OnClick.Add(this, &MultiplayerUIController::GoToSinglePlayer);
    }
}

void MultiplayerUIController::GoToSinglePlayer() {
    GameGlobals::isMultiplayer = false;
    Scenes::Load(SceneNames::MATCHMAKING);
}

void MultiplayerUIController::GoToMatchMake() {
    GameGlobals::isMultiplayer = true;
    const MatchDetails& party = BackendSystem::MatchDetails();
    const bool isConnected = NetworkManager::IsConnected();
    // The party's request is sent directly, without the flag, the cover and the analytics events
    // that MultiplayerMatchSuccess adds for a lone player.
    if (party.HasOtherPlayers() && isConnected) {
        MessageHelper::SendPartyMatchRequest(party.matchId, GetGameMode());
    } else if (party.HasOtherPlayers()) {
        MultiplayerConnectionMessageBox::Show();
    } else if (isConnected) {
        MultiplayerMatchSuccess(GetGameMode(), false);
    } else {
        MultiplayerMatchFailed();
    }
}

void MultiplayerUIController::MultiplayerMatchSuccess(int gameMode, bool isInsist) {
    constexpr int kAnyTeam = -1;
    // Set before the request leaves, so that the flag already stands when the answer or a lost
    // link is handled.
    IsAttemptingMatching = true;
    if (const Ref<Entity> cover = MultiplayerUIController::MatchingCover()) {
        cover->SetActive(true);
    }
    TrackEvent(true);
    TrackServerPlayInitiated(gameMode);
    MessageHelper::SendMatchRequest("", BackendSystem::UserCharacters().selected, gameMode,
                                    kAnyTeam, isInsist);
}

void MultiplayerUIController::MultiplayerMatchFailed() {
    TrackEvent(false);
    MultiplayerConnectionMessageBox::_yes();
    // This also takes back the isMultiplayer = true that GoToMatchMake set before it looked at the
    // connection.
    GoToSinglePlayer();
}

void MultiplayerUIController::TrackEvent(bool isSuccess) {
    MyGameAnalyticsTrackerResource::tracker().TrackTumboEvent(
        MultiplayerGameSuccessEvent{isSuccess});
}

void MultiplayerUIController::TrackServerPlayInitiated(int gameMode) {
    MyGameAnalyticsTrackerResource::tracker().TrackTumboEvent(ServerPlayInitiatedEvent{gameMode});
}
