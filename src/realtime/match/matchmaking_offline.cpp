/*
 * Runs the waiting screen before a match and loads the match's scene. Offline, OnStart launches
 * FindPlayers, which counts up bots until the room is full and then calls BeginGame. Online,
 * LobbyManager passes in the player count through SetTotalMultiPlayer and ends the wait through
 * StartMultiplayerGame, while OnFrame counts down to the host's requests for bots. Both ways meet
 * in StartMatch, after which isLeaving keeps Cancel from asking for another scene.
 */
#include "realtime/match/matchmaking_offline.h"

#include <algorithm>

#include "ai/ai_manager.h"
#include "analytics/game/my_game_analytics_tracker.h"
#include "analytics/game/session_recorder.h"
#include "arena/spawning/random_names.h"
#include "backend/midnight_timer.h"
#include "backend/records/user_characters.h"
#include "backend/social/match_controller.h"
#include "backend/viewers/user_balance_viewer.h"
#include "backend/viewers/user_characters_viewer.h"
#include "backend/viewers/user_game_modes_viewer.h"
#include "engine/content/register.h"
#include "engine/core/time.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/game_globals.h"
#include "foundation/helpers/array_extensions.h"
#include "foundation/progression/increment_table.h"
#include "foundation/scene_names.h"
#include "realtime/match/lobby_manager.h"
#include "realtime/match/multiplayer_controller.h"
#include "realtime/match/network_util.h"
#include "realtime/net/message_helper.h"
#include "services/storage/stored_settings.h"

namespace Matchmaking {

REGISTER(Matchmaking_Offline)
REGISTER(MatchMakingMapInfo)

namespace {

// The wait before the host's next request, counted from a person's coming or going or from the
// request before.
constexpr float kBotRequestSeconds = 1;

// True when the character is below the highest level, has the experience for the next one, and the
// player has the coins for it. The level test comes first, so a character at the top never gets to
// the price of level + 1. At level 3 the price read is that of 4.
bool CanUpgrade(const Character& character, Ref<IncrementTable> expToLevel,
                Ref<IncrementTable> costToLevel) {
    using namespace IncrementTableExtenstions;
    constexpr float kScalar = UserProgression::Controller::GetScalar();
    const int level = character.Level();
    return level < GetHighestIndex(expToLevel) &&
           GetRatio(expToLevel, level, character.exp, kScalar) >= 1 &&
           BackendSystem::UserBalanceViewer::GetCoinCount() >=
               GetIncrement(costToLevel, level + 1, kScalar);
}

}  // namespace

void PlayersFound::Init(int max) {
    // Set first, because SetPlayerCount holds the count to it.
    maxPlayerCount = max;
    SetPlayerCount(1);
}

void PlayersFound::SetPlayerCount(int value) {
    // With a maximum of 6, a count of 8 becomes 6 and -1 becomes 0. A maximum below 0 gives 0,
    // where std::clamp would be undefined.
    playerCount = std::max(0, std::min(value, maxPlayerCount));
    text->SetText(Format(format, playerCount, maxPlayerCount));
    for (int i = 0; i < std::ssize(seats); ++i) {
        // With 4 players of 6 and ten seats, seats 0 to 5 show and 0 to 3 are marked as taken.
        seats[i]->SetActive(i < maxPlayerCount);
        seats[i]->Child(0)->SetActive(i < playerCount);
    }
}

void Tutorial::Init() {
    id = StoredSettings::GetInt(KEY);
}

void Tutorial::StepUp() {
    // Stored at once, so the next run goes on with the tip after the last one shown.
    StoredSettings::SetInt(KEY, ++id);
}

int Matchmaking_Offline::GetMaxPlayers(int gameMode) {
    constexpr std::array kMaxPlayers = {SUGAR_RUSH_MAX_PLAYER, BATTLE_ROYAL_MAX_PLAYER,
                                        PAYLOAD_MAX_PLAYER, RPS_MAX_PLAYER};
    // The mode may be a number from the server, so it is checked before it indexes. The 0 for an
    // unknown one makes RequestBot see a full room and ask for nothing.
    return ArrayExtensions::InRange(kMaxPlayers, gameMode) ? kMaxPlayers[gameMode] : 0;
}

const std::string& Matchmaking_Offline::SelectedMode() {
    return BackendSystem::UserGameModesViewer::GetSelected();
}

const GameModeData& Matchmaking_Offline::GameModeData() const {
    return GameModeDataArrayExtension::Get(gameModeDataArray, SelectedMode());
}

Map Matchmaking_Offline::Map() const {
    return ArrayExtensions::GetLoop(GameModeData().maps, GameGlobals::mapID);
}

void Matchmaking_Offline::OnCreate() {
    Instance = this;
    random = Dice(Random::Next());
    loadedAt = Time::Now();
}

void Matchmaking_Offline::OnEnable() {
    if (cheatPanel) {
        cheatPanel->SetActive(false);
    }
    // Added on enabling and cleared on disabling, so that a screen turned off and on again does
    // not handle one click twice.
    tutorialStepUpClickArea->OnClick.Add(this, &Matchmaking_Offline::NextTutorial);
    cancelButton->OnClick.Add(this, &Matchmaking_Offline::Cancel);
}

void Matchmaking_Offline::OnDisable() {
    tutorialStepUpClickArea->OnClick.Clear();
    cancelButton->OnClick.Clear();
}

void Matchmaking_Offline::OnStart() {
    // Read once and kept, so BeginGame loads the same scene that is checked for being empty below.
    sceneName = Map().sceneName;
    MidnightTimer::Pause();
    SessionRecorder::Init();
    GameGlobals::status = UserStatus::In_Game;
    BackendSystem::MatchController::UnreadyAll();
    // The maximum must be in place before SetMatchMakingUnit reports the online count, which is
    // held to it.
    playersFound.Init(GameModeData().maxPlayers);
    tutorial.Init();
    NextTutorial();

    // Asked first, since an online match gets its scene from LobbyManager and an empty sceneName
    // does not matter to it.
    if (MultiplayerController::IsPlayingMulti()) {
        MessageHelper::SendPlayerReadyStatus(true);
        LobbyManager::Instance()->SetMatchMakingUnit(this);
    } else if (sceneName.empty()) {
        Log::Warning("The mode '" + SelectedMode() + "' has no map to play on");
        Cancel();
    } else if (MultiplayerController::Instance()->gameStatus == MultiGameStatus::SWITCH_TO_LOCAL) {
        // The player has waited in the server's lobby already.
        BeginGame();
    } else {
        StartRoutine(FindPlayers());
    }
}

Routine Matchmaking_Offline::FindPlayers() {
    const bool isNewPlayer = BackendSystem::UserCharactersViewer::GetTotalGamesPlayed() <= 1;
    // With the defaults, a new player waits 0.02 to 0.2 seconds for each bot in place of 0.1 to 1.
    // The first wait is not shortened.
    const float speedUp = isNewPlayer ? ftueSpeedUp : 1;
    co_await Seconds(waitTime.Random());
    // In a room for 6 the loop ends at 5 bots, as the local player takes the sixth seat.
    do {
        co_await Seconds(waitTime.Random() / speedUp);
        ++bots;
        RefreshPlayerCount();
    } while (!isRoomFull());
    BeginGame();
}

void Matchmaking_Offline::BeginGame() {
    // Coming from the server's lobby no bots have been counted here, so the counter is filled in
    // one go.
    playersFound.SetPlayerCount(playersFound.maxPlayerCount);
    StartMatch(sceneName);
}

void Matchmaking_Offline::StartMultiplayerGame(const std::string& onlineSceneName) {
    StartMatch(onlineSceneName);
}

void Matchmaking_Offline::StartMatch(const std::string& matchScene) {
    // Set before the load, so that losing the focus while the scene changes does not cancel the
    // match.
    isLeaving = true;
    cancelButton->interactable = false;
    TrackGameStart();
    Scenes::Load(matchScene);
}

void Matchmaking_Offline::TrackGameStart() const {
    const UserCharacters& owned = BackendSystem::UserCharacters();
    const Character* character = owned.TryGetCharacter(owned.selected);
    // Without an owned selected character the report is left out, and the match still starts.
    if (character == nullptr) {
        return;
    }
    MyGameAnalyticsTrackerResource::tracker().TrackTumboEvent(GameLevelStartedEvent{
        .mode = SelectedMode(),
        .level_id = GameGlobals::mapID,
        .matchmaking_time = matchMakingTime(),
        .upgrade_available = CanUpgrade(*character, expToLevelTable, costToLevelTable),
        .character = character->key});
}

int Matchmaking_Offline::matchMakingTime() const {
    // Rounds up: 3.2 seconds are reported as 4.
    return CeilToInt(Time::Now() - loadedAt);
}

void Matchmaking_Offline::Cancel() {
    if (isLeaving) {
        return;
    }
    if (MultiplayerController::IsPlayingMulti()) {
        // Online the server has the last word. isLeaving stays false, and LobbyWorker changes the
        // scene when the answer arrives.
        MessageHelper::SendCancelMatchRequest();
        return;
    }
    isLeaving = true;
    // FindPlayers has to stop, or it could reach BeginGame and load a match after the landing page
    // was asked for.
    StopAllRoutines();
    Scenes::Load(SceneNames::LANDING_PAGE);
}

void Matchmaking_Offline::OnFocus(bool focused) {
    if (!focused) {
        Cancel();
    }
}

void Matchmaking_Offline::NextTutorial() {
    tutorial.StepUp();
    tutorialText->SetText(ArrayExtensions::GetLoop(tutorialStrings->values, tutorial.id));
}

void Matchmaking_Offline::SetTotalMultiPlayer(int count, bool resetAddingBot) {
    playersFound.SetPlayerCount(count);
    if (resetAddingBot && MultiplayerController::IsHostOfTheGame()) {
        // Starts the full wait again, so people who keep arriving hold the bots off.
        countDownToRequestBot = kBotRequestSeconds;
    }
}

void Matchmaking_Offline::OnFrame() {
    if (!MultiplayerController::IsPlayingMulti()) {
        return;
    }
    if (autoStartText) {
        // The server may name any moment at all, and the difference must not overflow.
        constexpr std::int64_t kDay = 86'400'000;
        const std::int64_t now = TTimer::GetUTCTime();
        const std::int64_t millisecondsLeft =
            std::clamp(MultiplayerController::Instance()->EndWaitingTime, now - kDay, now + kDay) -
            now;
        // The division drops the rest: 12,500 milliseconds show as 12.
        autoStartText->SetText(Format("Auto Start in {0}s", millisecondsLeft / 1000));
    }
    if (countDownToRequestBot > 0) {
        countDownToRequestBot -= Time::Delta();
        if (countDownToRequestBot <= 0) {
            RequestBot();
        }
    }
}

void Matchmaking_Offline::RequestBot() {
    const MultiplayerController& match = *MultiplayerController::Instance();
    // Host and room may have changed during the countdown, so both are checked at the moment of
    // asking. Returning here leaves the countdown idle until SetTotalMultiPlayer starts it again.
    if (!MultiplayerController::IsHostOfTheGame() ||
        std::ssize(match.NetPlayers) >= GetMaxPlayers(match.CurrentGameMode)) {
        return;
    }
    std::vector<std::string> taken;
    for (const std::shared_ptr<NetPlayer>& player : match.NetPlayers) {
        taken.push_back(player->Name);
    }
    MessageHelper::SendCreateBotRequest(match.CurMatchId, RNGS->GetRandomName(taken),
                                        PickBotCharacter());
    countDownToRequestBot = kBotRequestSeconds;
}

/// One that nobody plays yet, if there is any.
std::string Matchmaking_Offline::PickBotCharacter() {
    std::vector<std::string> keys = AIManager::GetAiTemplateKeys();
    for (const std::shared_ptr<NetPlayer>& player : MultiplayerController::Instance()->NetPlayers) {
        std::erase(keys, player->CharID);
    }
    // All templates may be in play already; a repeated character is then allowed, and the draw
    // below still has a list to pick from.
    if (keys.empty()) {
        keys = AIManager::GetAiTemplateKeys();
    }
    return ArrayExtensions::Get(keys, random.Range(0, static_cast<int>(keys.size())));
}

void MatchMakingMapInfo::OnStart() {
    const GameModeData& mode =
        GameModeDataArrayExtension::Get(gameModeData, Matchmaking_Offline::SelectedMode());
    // Instance is used without a check, so a Matchmaking_Offline must have been created before
    // this starts.
    const Map map = Matchmaking_Offline::Instance->Map();
    gameMode->SetText(mode.display);
    modeIcon->sprite = mode.icon;
    mapName->SetText(map.display);
    mapImage->sprite = map.thumbnail;
}

}  // namespace Matchmaking
