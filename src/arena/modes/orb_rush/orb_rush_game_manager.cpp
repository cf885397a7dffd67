/*
 * Sets up a single-player match and starts it once the objective has been shown. It picks the
 * local slot and team, publishes them to the room settings and the orb tracker, then fills the
 * room with the player and bots. Each carrier is tied to its session record and to the tracker.
 * Meanwhile a routine shows the objective, and after its wait it goes through the list that
 * spawning has filled and lets everyone move.
 */
#include "arena/modes/orb_rush/orb_rush_game_manager.h"

#include "analytics/game/player_session_record.h"
#include "arena/match/game_state_manager.h"
#include "arena/modes/orb_rush/orb_tracker.h"
#include "arena/orbs/orb_carrier.h"
#include "arena/spawning/first_match.h"
#include "arena/spawning/game_characters_spawner.h"
#include "arena/spawning/random_names.h"
#include "backend/records/user_game_modes.h"
#include "backend/viewers/user_characters_viewer.h"
#include "characters/input/joystick.h"
#include "characters/mode_rules.h"
#include "characters/movement/basic_movement.h"
#include "characters/player_handler.h"
#include "engine/animation/animator.h"
#include "engine/content/register.h"
#include "engine/core/random.h"
#include "foundation/game_mode_keys.h"
#include "foundation/game_room_settings.h"

REGISTER(OrbRushGameManager)

namespace {

/// Characters gather orbs and drop them at a knock-out, which stuns; bots go for every orb they
/// pass, and anything short of a clear lead worries them.
class OrbRushRules : public ModeRules {
public:
    OrbRushRules() : ModeRules(GameModeKeys::ORB_RUSH) {}

    Pickup BotPickup() const override { return Pickup::Orb; }
    void TakeServerCountdown(int seconds) const override {
        ZadozEzar::OrbTracker::SetNetworkCountdownTime(seconds);
    }
    Pickup Carried() const override { return Pickup::Orb; }
    bool IsKnockOutAStun() const override { return true; }
    bool IsOpponentWinning(int team, int orbDifferences, float /*conditionValue*/) const override {
        return !ZadozEzar::OrbTracker::IsTeamWinning(team, orbDifferences);
    }
};
const OrbRushRules rules;

}  // namespace

void OrbRushGameManager::OnCreate() {
    BecomeInstanceOrDestroy(this);
    BackendSystem::UserGameModes().selected = GameModeKeys::ORB_RUSH;
}

void OrbRushGameManager::OnStart() {
    // The upper end is not reached: with a team size of 3 the slot is 0, 1 or 2.
    const int localSlot = Random::Range(0, GameRoomSettings::GetTeamSize());
    const int localTeam = GameRoomSettings::GetTeamID(localSlot);
    GameRoomSettings::s_localRoomPlayerID = localSlot;
    GameRoomSettings::SetClientTeamID(localTeam);
    clientGameSessionPlayerID->value = localSlot;
    GameStateManager::SetResultSceneName(SceneNames::TEAM_RESULT_PAGE);
    // The tracker learns the local team before any carrier subscribes to it in Bind.
    ZadozEzar::OrbTracker::SetTeamID(localTeam);
    StartRoutine(PreGame());
    SpawnCharacters(localSlot, localTeam);
}

void OrbRushGameManager::SpawnCharacters(int localSlot, int localTeam) {
    const auto spawn = [localTeam](bool, const std::string& key, Ref<Entity> template_, int slot) {
        return GameCharactersSpawner::SpawnCharacter(key, template_, slot, localTeam);
    };
    const RoomFiller room{spawn, PlayerSessionRecords};
    // A first match is played at the highest level, so that it is hard to lose.
    const bool isFirstMatch = BackendSystem::UserCharactersViewer::GetTotalOrbRushGamePlayed() == 0;
    if (isFirstMatch) {
        FirstMatch::NoteHero(BackendSystem::UserCharacters().selected);
    }
    const auto player = room.AddLocalPlayer(localSlot, *characterListSO, joystick, isFirstMatch);
    RoomFiller::AimCameraAt(player);

    // This assignment replaces the whole list, so the player can be put in front only afterwards.
    playerObjs =
        room.AddBots(RoomFiller::OtherSlots(localSlot), *RNGS, RoomFiller::Difficulty::BySide);
    playerObjs.insert(playerObjs.begin(), player);
    for (const Ref<PlayerHandler>& character : playerObjs) {
        // The slot in the room selects the record, and `at` throws if there is none for it.
        Bind(character->OrbCarrier(), PlayerSessionRecords->value.at(character->roomCharacterID));
    }
}

void OrbRushGameManager::Bind(Ref<OrbCarrier> carrier, Ref<PlayerSessionRecordValue> record) {
    // The event below reports changes, so the starting amount has to be copied by hand: a carrier
    // that starts with 5 orbs would otherwise not show them in its record until its count changed.
    record->value.orbCount = carrier->initialAmount;
    carrier->OnOrbCountChangedEvent.Add(
        record, [record](Ref<OrbCarrier>, int count) { record->value.orbCount = count; });
    ZadozEzar::OrbTracker::Subscribe(carrier);
}

Routine OrbRushGameManager::PreGame() {
    objectiveAnim->GetEntity()->SetActive(true);
    co_await Seconds(objectiveDuration);
    objectiveAnim->GetEntity()->SetActive(false);
    StartGame();
}

void OrbRushGameManager::StartGame() {
    // Reaches the characters listed at this moment; one added later would not be set moving here.
    for (const Ref<PlayerHandler>& character : playerObjs) {
        character->BasicMovement()->MovementActivate(true);
    }
    currGameState = GameState::START;
}
