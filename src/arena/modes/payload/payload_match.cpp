// What a Payload scene has in place of the usual state manager and spawner.

#include "analytics/game/player_session_record.h"
#include "arena/match/game_end_hook_respond.h"
#include "arena/match/game_state_manager.h"
#include "arena/modes/payload/escort_manager.h"
#include "arena/modes/payload/payload_manager.h"
#include "arena/spawning/game_characters_spawner.h"
#include "arena/spawning/random_names.h"
#include "backend/backend_system.h"
#include "backend/records/missions.h"
#include "backend/records/user_game_modes.h"
#include "backend/records/user_quest.h"
#include "characters/input/joystick.h"
#include "characters/mode_rules.h"
#include "characters/player_handler.h"
#include "engine/content/register.h"
#include "engine/ui/controls.h"
#include "foundation/game_mode_keys.h"
#include "foundation/game_room_settings.h"
#include "foundation/online_match.h"
#include "services/storage/stored_settings.h"

namespace {

/// A weekend event. An attacker worries with `conditionValue` seconds left, a defender once the
/// cart has covered that share of the track.
class PayloadRules : public ModeRules {
public:
    PayloadRules() : ModeRules(GameModeKeys::PAYLOAD) {}

    bool IsOpponentWinning(int team, int /*orbDifferences*/, float conditionValue) const override {
        return EscortManager::IsOpponentWinning(team == PayloadManager::AttackerTeam,
                                                conditionValue);
    }
    /// The team in the first slots escorts the cart, and the other defends; each is judged as such.
    std::string_view MvpKey(std::string_view /*mode*/, bool isFirstTeam) const override {
        return isFirstTeam ? "Payload_ESCORT" : "Payload_DEFENDER";
    }
    /// The cart, its camera and the objectives follow the player's side, in place of the usual
    /// camera.
    bool EnterOnlineAsPlayer(PlayerHandler& player) const override {
        EscortManager::_InitEscort();
        PayloadManager::PlayCameraIntro(Ref<PlayerHandler>(&player));
        PayloadManager::SetGameCamera();
        PayloadManager::SetGameObjective();
        EscortManager::_SpawnIndicator();
        return true;
    }
};
const PayloadRules rules;

}  // namespace

/// Holds sudden death back until the cart is on its last stretch.
class GameStateManager_Payload : public GameStateManager {
    void Init() override {
        BackendSystem::UserGameModes().selected = GameModeKeys::PAYLOAD;
        GameStateManager::Init();
    }

    void CheckPhase(int secondsAccumulate) override {
        if (secondsAccumulate >= kSuddenDeathSeconds && EscortManager::IsLastCheckPoint()) {
            _SetPhase(kSuddenDeathPhase);
        } else if (secondsAccumulate >= kFastSeconds) {
            _SetPhase(kFastPhase);
        }
    }

    void _SetPhase(int phase) override {
        ChangePhase(phase == kSuddenDeathPhase ? kSuddenDeathSeconds : kFastSeconds);
    }
};
REGISTER(GameStateManager_Payload)

/// Lets the player attack and defend by turns.
class GameCharacterSpawner_Payload : public GameCharactersSpawner {
    static constexpr const char* IS_LASTMATCH_ATTACKER = "IS_LASTMATCH_ATTACKER";

    void Init() override {
        GameCharactersSpawner::Init();
        if (OnlineMatch::IsPlayingMulti()) {
            return;
        }
        PayloadManager::SetGameCamera();
        PayloadManager::SetGameObjective();
        EscortManager::_SpawnIndicator();
        std::ranges::for_each(playerObjs, PayloadManager::AddPlayer);
    }

    int SetLocalPlayerID() override {
        const bool isAttacker = StoredSettings::GetInt(IS_LASTMATCH_ATTACKER, 0) <= 0;
        StoredSettings::SetInt(IS_LASTMATCH_ATTACKER, isAttacker ? 1 : 0);
        SetRoomPlayerID(isAttacker ? 0 : GameRoomSettings::GetTeamSize());
        return GameCharactersSpawner::SetLocalPlayerID();
    }

    void AimCamera() override {
        EscortManager::_InitEscort();
        PayloadManager::PlayCameraIntro(localPlayer);
    }

    RoomFiller::Difficulty BotDifficulty() const override { return RoomFiller::Difficulty::BySide; }
};
REGISTER(GameCharacterSpawner_Payload)
