/*
 * Runs a free-for-all from the roster to the sign-off. Characters enter through the mode rules,
 * which put a shared entry in the roster and on the HUD. A knock-out comes back through the same
 * rules, gives the entry its placement and starts a delayed sign-off, which ends the match if the
 * local player is out or the last one in. These steps share the roster, the defeated count and the
 * local player's entry, so the mode's instance must exist before a character enters.
 */
#include "arena/modes/battle_royale.h"

#include "analytics/game/session_recorder.h"
#include "arena/hud/battle_royale_hud.h"
#include "arena/hud/clock_huds.h"
#include "arena/hud/in_game_tutorial.h"
#include "arena/hud/nickname.h"
#include "arena/match/game_state_manager.h"
#include "backend/backend_system.h"
#include "backend/records/user_game_modes.h"
#include "backend/viewers/user_characters_viewer.h"
#include "characters/mode_rules.h"
#include "characters/movement/basic_movement.h"
#include "characters/player_handler.h"
#include "characters/powerup_handler.h"
#include "characters/stun_handler.h"
#include "engine/content/register.h"
#include "engine/core/format.h"
#include "foundation/game_globals.h"
#include "foundation/game_mode_keys.h"
#include "foundation/helpers/string_extensions.h"
#include "foundation/scene_names.h"

REGISTER(BattleRoyale)

namespace {

/// One life each, and the power-ups that a character has taken scatter at its knock-out; bots go
/// for every power pack they pass.
class BattleRoyaleRules : public ModeRules {
public:
    BattleRoyaleRules() : ModeRules(GameModeKeys::BATTLE_ROYALE) {}

    Pickup BotPickup() const override { return Pickup::PowerPack; }
    Pickup Carried() const override { return Pickup::PowerPack; }
    void Enter(BasicMovement& character) const override {
        if (!character.battleRoyaleValue) {
            character.battleRoyaleValue = std::make_shared<BattleRoyaleValue>();
        }
        BattleRoyaleValue& value = *character.battleRoyaleValue;
        const Ref<PlayerHandler> player = character.PlayerHandler();
        value.gameObj = character.GetEntity();
        // Read once here, so the flag must be set before the character enters. It decides whose
        // knock-out ends the match.
        value.isClient = player->StunHandler()->isLocalPlayer;
        value.characterKey = player->Get<NickNameUI::NicknameTarget>()->characterKey;
        BattleRoyale::Register(character.battleRoyaleValue);
    }
    bool IsOut(BasicMovement& character) const override {
        return BattleRoyale::Defeated(character.battleRoyaleValue);
    }
    bool HasOneLife() const override { return true; }
    bool IsEveryoneForThemselves() const override { return true; }
    const char* OnlineResultScene() const override { return SceneNames::RESULT_PAGE; }
};
const BattleRoyaleRules rules;

/// Hints are shown in a player's first few matches, the last of them when this few are left.
constexpr int kTutorialMatches = 3;
constexpr int kShowdownSize = 3;

// The amount picks the text: 0 gives the key 0_POWERUP, shown when the objectives finish. Further
// amounts come from the local player's power-up event.
void ShowPowerupTutorial(int amount) {
    Tutorial::InGameTutorial::Show(Format("{0}_POWERUP", amount));
}

}  // namespace

void BattleRoyale::OnCreate() {
    instance = this;
    GameStateManager::SetResultSceneName(SceneNames::RESULT_PAGE);
    BackendSystem::UserGameModes().selected = GameModeKeys::BATTLE_ROYALE;
}

void BattleRoyale::OnEnable() {
    if (isShowTutorial()) {
        GameObjectivesHUD::OnFinish().Add(this, &BattleRoyale::ShowTutorial);
    }
}

bool BattleRoyale::isShowTutorial() {
    // Holds while the count is 0, 1 or 2.
    return BackendSystem::UserCharactersViewer::GetTotalBattleRoyaleGamePlayed() < kTutorialMatches;
}

void BattleRoyale::ShowTutorial() {
    ShowPowerupTutorial(0);
    GameObjectivesHUD::OnFinish().Remove(this, &BattleRoyale::ShowTutorial);
}

int BattleRoyale::remaining() const {
    // The floor matters once the last character is out too: 10 entries with 10 out would give 0,
    // but the HUD and the sign-off then read 1.
    return std::max(static_cast<int>(battleRoyaleValues.size()) - defeatedCount, 1);
}

void BattleRoyale::Register(const Entry& value) {
    BattleRoyale& mode = *Instance();
    mode.battleRoyaleValues.push_back(value);
    BattleRoyaleHUD::Register(*value);
    if (value->isClient) {
        mode.AssignLocalPlayer(value);
    }
}

void BattleRoyale::AssignLocalPlayer(const Entry& value) {
    localPlayer = value;
    const Ref<PowerupHandler> powerups =
        value->gameObj ? value->gameObj->Get<PowerupHandler>() : nullptr;
    if (powerups && isShowTutorial()) {
        powerups->OnIncreasePointUp.Add(this, ShowPowerupTutorial);
    }
}

bool BattleRoyale::Defeated(const Entry& value) {
    BattleRoyale& mode = *Instance();
    // A placement other than 0 marks an entry as out, so a repeated knock-out is not counted
    // twice. An entry outside the roster is refused as well.
    if (std::ranges::count(mode.battleRoyaleValues, value) == 0 || value->placement != 0) {
        return false;
    }
    // Taken before the count goes up, so that the character still counts itself: of 10 entries the
    // first one out is placed 10th, and the ninth 2nd.
    value->placement = mode.remaining();
    ++mode.defeatedCount;
    BattleRoyaleHUD::Eliminate(value->opponentId);
    BattleRoyaleHUD::Refresh(mode.remaining());
    if (isShowTutorial() && mode.remaining() <= kShowdownSize) {
        Tutorial::InGameTutorial::Show("3_REMAINING");
    }
    mode.StartRoutine(mode.DelayedSignOff(value));
    return true;
}

// The entry is taken by value, so the coroutine holds its own share of it across the wait.
Routine BattleRoyale::DelayedSignOff(Entry value) {
    co_await Seconds(signOffDelay);
    SignOff(*value);
}

void BattleRoyale::SignOff(const BattleRoyaleValue& value) {
    if (value.isClient) {
        GameOver(value.placement);
    } else if (remaining() == 1 && localPlayer->placement == 0) {
        // A player who went out within the delay has not won, and has a sign-off of their own.
        GameOver(1);
    }
}

void BattleRoyale::GameOver(int placement) {
    // Knock-outs close together each bring a sign-off. The first to end the match settles the
    // placement, and the session is not recorded again.
    if (GameStateManager::IsGameOver()) {
        return;
    }
    SessionRecorder::SetGameOverReason(IntToStringExtensions::AddOrdinal(placement));
    TrackAndRecord();
    // Must be written before the state manager is told that the match is over.
    GameGlobals::placement = placement;
    GameStateManager::GameOver();
    Tutorial::InGameTutorial::Hide();
}

void BattleRoyale::TrackAndRecord() const {
    // Until a local player registers, this is the blank entry made with the mode, which has no
    // entity; nothing is recorded then.
    const Ref<Entity> player = localPlayer->gameObj;
    const Ref<PowerupHandler> powerups = player ? player->Get<PowerupHandler>() : nullptr;
    if (!powerups) {
        return;
    }
    int attack = 0;
    int health = 0;
    int speed = 0;
    powerups->GetPowerupPicked(attack, health, speed);
    SessionRecorder::AddPowerupPicked(attack + health + speed);
    SessionRecorder::SetSamePowerUpStreak(powerups->streakMax());
}
