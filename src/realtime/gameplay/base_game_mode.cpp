/*
 * Turns the server's messages into changes of the scene during an online match. The worker made in
 * OnStart passes each message to OnMsgReceived, which finds the handler of its family; that
 * handler parses the payload and applies it. An avatar enters playerList at its participant's
 * first respawn message, and later messages find it there by network id. The start message sets
 * the status to COUNT_DOWN, and the per-frame UpdateMode moves it on to PLAYING. OnStart relies on
 * the controller that OnCreate fetches, and OnDestroy takes back the subscriptions made on it.
 */
#include "realtime/gameplay/base_game_mode.h"

#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "abilities/ability_handler.h"
#include "ai/ai_handler.h"
#include "ai/ai_manager.h"
#include "ai/ai_settings.h"
#include "analytics/game/player_session_record.h"
#include "analytics/game/session_recorder.h"
#include "arena/hud/clock_huds.h"
#include "arena/hud/nickname.h"
#include "arena/hud/overlays.h"
#include "arena/hud/stun_bar_hud.h"
#include "arena/level/enclosing_walls.h"
#include "arena/match/game_clock.h"
#include "arena/match/game_state_manager.h"
#include "arena/match/wire_limits.h"
#include "arena/modes/orb_rush/orb_rush_game_manager.h"
#include "arena/modes/orb_rush/orb_tracker.h"
#include "arena/modes/payload/escort_manager.h"
#include "arena/modes/rps_manager.h"
#include "arena/orbs/orb_carrier.h"
#include "arena/spawning/cheats.h"
#include "arena/spawning/game_characters_spawner.h"
#include "arena/spawning/room_filler.h"
#include "backend/backend_system.h"
#include "backend/loading/loading_hud.h"
#include "backend/records/user_characters.h"
#include "characters/input/joystick.h"
#include "characters/mode_rules.h"
#include "characters/movement/player_movement.h"
#include "characters/player_handler.h"
#include "characters/stun_handler.h"
#include "engine/content/register.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "foundation/data/character_list.h"
#include "foundation/game_globals.h"
#include "foundation/game_mode_keys.h"
#include "foundation/game_room_settings.h"
#include "foundation/objects/game_event.h"
#include "foundation/scene_names.h"
#include "foundation/values/scriptable_value.h"
#include "realtime/gameplay/network_character_controller.h"
#include "realtime/gameplay/network_map_objects.h"
#include "realtime/gameplay/network_projectile_controller.h"
#include "realtime/gameplay/network_vfx_controller.h"
#include "realtime/gameplay/server_values.h"
#include "realtime/match/multiplayer_controller.h"
#include "realtime/match/network_util.h"
#include "realtime/net/message_codes.h"
#include "realtime/net/message_helper.h"
#include "realtime/net/network_manager.h"
#include "realtime/net/realtime.pb.h"

namespace {

using Response = TFYServer::ResponseType;
using WireMode = TFYServer::WireMode;

/// How far above the server's spawn points a character appears, in all modes but Battle Royale.
constexpr float SPAWN_HEIGHT = 2;
/// What every online opponent shows on the result page.
constexpr int ONLINE_MMR = 100;
constexpr int ONLINE_POWER = 5;

using namespace ServerValues;

// False for a null avatar and for one without a participant, so the result of a failed search can
// be passed in.
bool IsLocal(const Ref<NetworkCharacterController>& avatar) {
    return avatar && avatar->netPlayer && avatar->netPlayer->IsLocalPlayer;
}

/// The numbers of a repeated field, for a mode that knows nothing of the wire.
std::vector<int> Ints(const google::protobuf::RepeatedField<std::int32_t>& field) {
    // The braces pick the vector's iterator-range constructor, as these iterators do not convert
    // to int. An empty field gives an empty vector.
    return {field.begin(), field.end()};
}

// Null in, null out: a failed FindPlayerWithID can be passed straight on, and one check of the
// handler then covers both.
Ref<PlayerHandler> HandlerOf(const Ref<NetworkCharacterController>& avatar) {
    return avatar ? avatar->Get<PlayerHandler>() : nullptr;
}

}  // namespace

REGISTER(BaseGameMode)

int RecordIndexSorter::GetIndex(int teamId) {
    // The number indexes teamMemberCounts, so it is checked before the array is touched: 0 to 9
    // pass.
    if (teamId < 0 || teamId >= TEAMS) {
        throw std::out_of_range(Format("team {0} is outside the room", teamId));
    }
    // Each team owns a block of slots. With a team size of 3, the first two members of team 1 get
    // 1 * 3 + 0 = 3 and 1 * 3 + 1 = 4. Each call uses up a slot for good, so ask once per
    // participant.
    return teamId * GameRoomSettings::GetTeamSize() + teamMemberCounts[teamId]++;
}

void GamePlayWorker::OnDestroy() {
    // Mirrors the guard in OnCreate: without a manager the worker was never registered, and there
    // is nothing to resign from.
    if (manager) {
        manager->resignWorker(this);
    }
}

void GamePlayWorker::OnCreate() {
    manager = TFYServer::NetworkManager::Instance();
    IsListen = true;
    // The types registered in this method are the same ones that the table in BaseGameMode::Handle
    // maps to a handler. A new message needs an entry in both places.
    for (const int type : {Response::START_GAME_RESPONSE, Response::RESPAWN_RESPONSE}) {
        registerMessage(type);
    }
    registerMessage(Response::REALTIME_PLAYER_SYNC, true);
    registerMessage(Response::REALTIME_PAYLOAD_SYNC, true);
    registerMessage(Response::REALTIME_RPS_VALUE_SYNC, true);
    for (const int type :
         {Response::ENDMATCH_RESPONSE, Response::DESTROY_OBJECT, Response::ORB_SPAWN,
          Response::ORB_PICKUP, Response::ACTION_RESPONSE, Response::PROJECTILE_SPAWN,
          Response::RESPAWNING_RESPONSE, Response::HIT_RESPONSE, Response::KNOCKBACK_RESPONSE,
          Response::POWERPACK_SPAWN, Response::POWERPACK_PICKUP_RESPONSE,
          Response::ENCLOSING_WALL_RESPONSE, Response::HEAL_RESPONSE}) {
        registerMessage(type);
    }
    registerMessage(Response::REALTIME_GAME_VALUE_SYNC, true);
    registerMessage(Response::RPS_CHANGE_TEAM_RESPONSE);
    registerMessage(Response::EMOTE_RESPONSE);
    if (manager) {
        manager->registerWorker(this);
    }
}

void GamePlayWorker::onMessageReceived(const TFYServer::WrapMessage& message) {
    // The mode sets this link just after adding the worker, so a message that comes before that is
    // passed over.
    if (gameMode) {
        gameMode->OnMsgReceived(message);
    }
}

void BaseGameMode::OnCreate() {
    controller = MultiplayerController::Instance();
}

void BaseGameMode::OnStart() {
    controller->OnTick.Add(this, &BaseGameMode::OnTick);
    gameplayWorker = entity->Add<GamePlayWorker>();
    gameplayWorker->gameMode = this;
    controller->OnPlayerHasJoin.Add(this, &BaseGameMode::OnPlayerHasJoined);
    controller->OnPlayerHasLeft.Add(this, &BaseGameMode::OnPlayerHasLeft);
    playerList.clear();
    try {
        // Sent only once the worker and the subscriptions are in place, so that whatever the
        // server sends in answer finds a handler. A failed send is logged and the rest of the
        // setup still runs.
        MessageHelper::SendLoadedRequest();
    } catch (const std::exception& error) {
        Log::Warning(error.what());
    }
    // Reads the local participant, who must be known to the controller before this component
    // starts.
    ZadozEzar::OrbTracker::SetTeamID(controller->CurNetPlayer->ClientTeamID());
    SessionRecorder::StartRecordingPing();
}

void BaseGameMode::OnDestroy() {
    if (controller) {
        controller->OnTick.Remove(this);
        controller->OnPlayerHasJoin.Remove(this);
        controller->OnPlayerHasLeft.Remove(this);
    }
}

void BaseGameMode::StartMode() {
    OnStartMode.Raise();
}

void BaseGameMode::EndMode() {
    // The status changes before the event is raised, the reverse of the order at the start of the
    // match in UpdateMode.
    controller->ChangeGameStatus(MultiGameStatus::END_GAME);
    OnEndMode.Raise();
}

void BaseGameMode::DestroyGameMode() {
    // Clears the mode's own events only; what it subscribed to on the controller is taken back in
    // OnDestroy.
    OnStartMode.Clear();
    OnEndMode.Clear();
}

void BaseGameMode::UpdateMode() {
    // The status test makes the start happen once: the start message sets COUNT_DOWN, and the
    // change to PLAYING below makes the test fail on the following frames.
    if (controller->gameStatus == MultiGameStatus::COUNT_DOWN && controller->HasStartTimeCome()) {
        // Listeners of OnStartMode run while the status is still COUNT_DOWN, so one that needs
        // PLAYING must not test for it inside its callback.
        StartMode();
        controller->ChangeGameStatus(MultiGameStatus::PLAYING);
    }
}

void BaseGameMode::OnPlayerHasJoined(const NetPlayer& player) {
    // The name is text from the network, so it goes through Printable before it reaches the log.
    Log::Info(Format("[BaseGameMode][MatchUpdate]: OnPlayerHasJoined {0} - {1} has joined",
                     player.NetID, Strings::Printable(player.Name)));
}

Ref<NetworkCharacterController> BaseGameMode::FindPlayerWithID(int id) const {
    for (const Ref<NetworkCharacterController>& avatar : playerList) {
        // Null entries and avatars without a participant are stepped over. The first match wins,
        // and UnpackRespawnResponse searches here before adding, so it makes no second avatar for
        // an id.
        if (avatar && avatar->netPlayer && avatar->netPlayer->NetID == id) {
            return avatar;
        }
    }
    return nullptr;
}

void BaseGameMode::OnTick(int tick) {
    for (const Ref<NetworkCharacterController>& avatar : playerList) {
        if (avatar) {
            avatar->OnTick(tick);
        }
    }
}

void BaseGameMode::OnMsgReceived(const TFYServer::WrapMessage& message) {
    // The handlers throw on what they cannot apply, and this is where those exceptions end. A bad
    // message costs only itself, though whatever its handler changed before throwing stays
    // changed.
    try {
        Handle(message);
    } catch (const std::exception& error) {
        Log::Error(Format("[BaseGameMode] message {0} dropped: {1}", message.type(),
                          Strings::Printable(error.what())));
    }
}

void BaseGameMode::Handle(const TFYServer::WrapMessage& message) {
    using Family = void (BaseGameMode::*)(const TFYServer::WrapMessage&);
    // The course of the match and its characters are handled here, the map's objects with the
    // network map objects, and what belongs to one mode by that mode.
    static const std::map<int, Family> families = {
        {Response::START_GAME_RESPONSE, &BaseGameMode::HandleMatchCourse},
        {Response::RESPAWN_RESPONSE, &BaseGameMode::HandleMatchCourse},
        {Response::RESPAWNING_RESPONSE, &BaseGameMode::HandleMatchCourse},
        {Response::ENDMATCH_RESPONSE, &BaseGameMode::HandleMatchCourse},
        {Response::REALTIME_PLAYER_SYNC, &BaseGameMode::HandleCharacters},
        {Response::ACTION_RESPONSE, &BaseGameMode::HandleCharacters},
        {Response::HIT_RESPONSE, &BaseGameMode::HandleCharacters},
        {Response::KNOCKBACK_RESPONSE, &BaseGameMode::HandleCharacters},
        {Response::HEAL_RESPONSE, &BaseGameMode::HandleCharacters},
        {Response::EMOTE_RESPONSE, &BaseGameMode::HandleCharacters},
        {Response::DESTROY_OBJECT, &BaseGameMode::HandleMapObjects},
        {Response::ORB_SPAWN, &BaseGameMode::HandleMapObjects},
        {Response::ORB_PICKUP, &BaseGameMode::HandleMapObjects},
        {Response::POWERPACK_SPAWN, &BaseGameMode::HandleMapObjects},
        {Response::POWERPACK_PICKUP_RESPONSE, &BaseGameMode::HandleMapObjects},
        {Response::PROJECTILE_SPAWN, &BaseGameMode::HandleMapObjects},
        {Response::REALTIME_GAME_VALUE_SYNC, &BaseGameMode::HandleModeValues},
        {Response::ENCLOSING_WALL_RESPONSE, &BaseGameMode::HandleModeValues},
        {Response::REALTIME_PAYLOAD_SYNC, &BaseGameMode::HandleModeValues},
        {Response::REALTIME_RPS_VALUE_SYNC, &BaseGameMode::HandleModeValues},
        {Response::RPS_CHANGE_TEAM_RESPONSE, &BaseGameMode::HandleModeValues},
    };
    if (const auto family = families.find(message.type()); family != families.end()) {
        (this->*family->second)(message);
    }
}

// Handle calls this for the four types below and no others, so the switch needs no default. The
// same holds for the other families.
void BaseGameMode::HandleMatchCourse(const TFYServer::WrapMessage& message) {
    switch (message.type()) {
        case Response::START_GAME_RESPONSE: {
            const auto start = Parsed<Proto::StartGameResponse>(message);
            // A match that has started does not start again.
            if (controller->gameStatus == MultiGameStatus::PLAYING) {
                throw std::logic_error("the match has started already");
            }
            // Only PLAYING is refused above, so a second start message during the countdown is
            // accepted and replaces the start time.
            controller->ChangeGameStatus(MultiGameStatus::COUNT_DOWN);
            controller->ServerStartTime = start.starttime();
            LoadingHUD::Hide();
            GameObjectivesHUD::Show();
            break;
        }
        // RESPAWN_RESPONSE makes the participant's avatar the first time and teleports it after
        // that. RESPAWNING_RESPONSE below never makes one: it sends an existing avatar through its
        // movement's Respawn.
        case Response::RESPAWN_RESPONSE:
            UnpackRespawnResponse(Parsed<Proto::RespawnResponse>(message));
            break;
        case Response::RESPAWNING_RESPONSE:
            UnpackRespawningResponse(Parsed<Proto::RespawningResponse>(message));
            break;
        case Response::ENDMATCH_RESPONSE:
            OnMatchEnd(Parsed<Proto::EndMatchResponse>(message));
            break;
    }
}

void BaseGameMode::OnMatchEnd(const Proto::EndMatchResponse& end) {
    // The controller holds the mode as its number on the wire, while the rules are looked up by
    // mode key, hence the translation.
    const ModeRules& rules =
        ModeRules::Of(MultiplayerController::ModeKeyOnTheWire(controller->CurrentGameMode));
    GameStateManager::SetResultSceneName(rules.OnlineResultScene());
    SessionRecorder::SetGameOverReason("timer");
    // The clamp keeps the place within the room: a winnerteam of 0 becomes place 1, and a number
    // above PARTICIPANTS becomes PARTICIPANTS.
    if (rules.IsEveryoneForThemselves()) {
        // The winner's number is the player's place.
        GameGlobals::placement = WireLimits::Clamped(end.winnerteam(), 1, WireLimits::PARTICIPANTS);
    } else {
        // Team modes know two places only. For a local participant on team 1, a winnerteam of 1
        // gives place 1 and any other number gives 2.
        GameGlobals::placement = end.winnerteam() == controller->CurNetPlayer->TeamID ? 1 : 2;
    }
    // Comes last, once the result scene, the reason and the placement are all set.
    GameStateManager::GameOver();
}

void BaseGameMode::HandleCharacters(const TFYServer::WrapMessage& message) {
    switch (message.type()) {
        case Response::REALTIME_PLAYER_SYNC: {
            const auto sync = Parsed<Proto::RealtimePlayerSync>(message);
            for (const Proto::PlayerState& state : sync.nearestplayer()) {
                // An id without an avatar is skipped rather than thrown on, so the other states in
                // the same message are still applied.
                if (const auto avatar = FindPlayerWithID(state.playerid())) {
                    avatar->UpdatePlayerState(state);
                }
            }
            break;
        }
        case Response::ACTION_RESPONSE:
            OnAction(Parsed<Proto::ActionResponse>(message));
            break;
        case Response::HIT_RESPONSE:
            OnHit(Parsed<Proto::HitResponse>(message));
            break;
        case Response::KNOCKBACK_RESPONSE:
            OnKnockback(Parsed<Proto::KnockbackResponse>(message));
            break;
        case Response::HEAL_RESPONSE:
            OnHeal(Parsed<Proto::HealResponse>(message));
            break;
        case Response::EMOTE_RESPONSE: {
            // The response is parsed as an EmoteRequest, and the id is handed on without looking
            // for an avatar here.
            const auto emote = Parsed<Proto::EmoteRequest>(message);
            showEmote(emote.id(), emote.emote());
            break;
        }
    }
}

void BaseGameMode::HandleModeValues(const TFYServer::WrapMessage& message) {
    switch (message.type()) {
        case Response::REALTIME_GAME_VALUE_SYNC: {
            const auto values = Parsed<Proto::GameValueSync>(message);
            GameClock::_NetworkTimeTick(Truncated(values.accumulatedtime()));
            ModeRules::Selected().TakeServerCountdown(Truncated(values.countdowntime()));
            break;
        }
        case Response::ENCLOSING_WALL_RESPONSE:
            // The walls are optional. In a scene without them the step is ignored and its payload
            // is not even parsed.
            if (enclosingWalls) {
                enclosingWalls->NetworkStepUpdate(
                    Parsed<Proto::EnclosingWallResponse>(message).step());
            }
            break;
        case Response::REALTIME_PAYLOAD_SYNC: {
            // Held by value on purpose: value() refers into the temporary message that Parsed
            // returns, which is gone when this statement ends, so a reference would dangle.
            const Proto::EscortValue cart = Parsed<Proto::RealtimePayloadSync>(message).value();
            EscortManager::_NetworkSync({.currPath = cart.currpath(),
                                         .nextPath = cart.nextpath(),
                                         .step = cart.step(),
                                         .pushingAmount = cart.pushingamount()});
            break;
        }
        case Response::REALTIME_RPS_VALUE_SYNC:
            RPSManager::_NetworkValueSync(
                Ints(Parsed<Proto::RealtimeRPSSync>(message).value().teamscores()));
            break;
        case Response::RPS_CHANGE_TEAM_RESPONSE:
            RPSManager::_NetworkTeamChange(Ints(Parsed<Proto::RPSGameValue>(message).teamtypes()));
            break;
    }
}

void BaseGameMode::OnAction(const Proto::ActionResponse& action) {
    const auto avatar = FindPlayerWithID(action.playerid());
    const Ref<PlayerHandler> handler = HandlerOf(avatar);
    // An action of someone without an avatar is ignored quietly, whereas OnHit and OnKnockback
    // throw for a missing target.
    if (!handler) {
        return;
    }
    const Ref<AbilityHandler> abilities = handler->AbilityHandler();
    const auto kind = static_cast<Ability>(action.abilitytype());
    // Stored before any effect starts, because StartAbilityEffect is given a vector but not the
    // kind. A kind that the switch does not list is stored too, and then starts nothing here.
    abilities->CurrCastingAbilityType = kind;
    switch (kind) {
        case Ability::BLINK:
            avatar->Teleport(Ground(action.endpos()));
            break;
        // StartAbilityEffect gets a direction for this group but a point on the ground for LEAP
        // and TESLA_COIL below. A new ability has to join the group whose vector it expects.
        case Ability::DASH:
        case Ability::HEAL_DASH:
        case Ability::BULLET_DASH:
        case Ability::LIGHTNING_DASH:
        case Ability::PULL_SMACK:
        case Ability::PUSH_DASH:
        case Ability::EPIC_DASH:
        case Ability::SUPER_HEAL:
            abilities->StartAbilityEffect(Direction(action.direction()));
            break;
        case Ability::LEAP:
        case Ability::TESLA_COIL:
            abilities->StartAbilityEffect(Ground(action.endpos()));
            break;
        case Ability::PULL_SMACK_HIT:
            abilities->AbilityHitEffect(Ground(action.endpos()),
                                        Finite(action.remainingdistance()));
            break;
        default:
            break;
    }
}

void BaseGameMode::OnHeal(const Proto::HealResponse& heal) {
    const auto avatar = FindPlayerWithID(heal.targetplayerid());
    const Ref<PlayerHandler> target = HandlerOf(avatar);
    if (!target) {
        return;
    }
    const float amount = Amount(heal.healamount());
    // Counts the healing that the local participant receives: the avatar tested is the target of
    // the heal, not its source.
    if (IsLocal(avatar)) {
        SessionRecorder::AddHeal(Truncated(amount));
    }
    if (const auto bar = target->StunHandler()->hud) {
        // Fractions are dropped for display, so a heal of 12.7 shows as 12. The flag is true for
        // heals, and OnHit passes false for damage.
        bar->CreateTextFeedback(std::to_string(Truncated(std::floor(amount))), true);
    }
    // A heal with a negative ability type still shows its number and counts in the session record,
    // but gets no effect.
    if (heal.abilitytype() >= 0) {
        NetworkVFXController::SpawnHealingVFX(target, static_cast<Ability>(heal.abilitytype()));
    }
}

void BaseGameMode::RefuseExcess(const std::string& what, std::size_t limit) {
    // insert reports true in second only when the kind was not yet in the set, which is what holds
    // the log to one warning however many objects are dropped.
    if (refusedKinds.insert(what).second) {
        Log::Warning(
            Format("[BaseGameMode] the server sent more {0} than the {1} that a match "
                   "holds at once: the rest are dropped",
                   what, limit));
    }
}

void BaseGameMode::OnHit(const Proto::HitResponse& hit) {
    const auto attacker = FindPlayerWithID(hit.attackerplayerid());
    const auto target = FindPlayerWithID(hit.targetplayerid());
    if (!target) {
        throw std::runtime_error(
            Format("a hit on {0}, who has no character", hit.targetplayerid()));
    }
    // Remembered for OnKnockback, which credits a wall hit to this id. It is set before the
    // attacker is checked, so it is kept even when the attacker has no avatar and the rest of the
    // hit is left out.
    target->PusherID = hit.attackerplayerid();
    if (!attacker) {
        return;
    }
    const Ref<PlayerHandler> victim = HandlerOf(target);
    const Ref<PlayerHandler> hitter = HandlerOf(attacker);
    const float damage = Amount(hit.damage());
    std::string text = std::to_string(Truncated(std::floor(damage)));
    const int damagingTeam = victim->StunHandler()->specificTeamDamage;
    // specificTeamDamage counts teams from 0, while TeamId counts from 1, as SetUpCharacter stores
    // it. With a value of 1, an attacker whose TeamId is 2 sees the damage and one with 3 sees the
    // refusal. A negative value, or kHurtByHazardsOnly, skips the test. Only the text changes: the
    // effect and the records below follow either way.
    if (damagingTeam >= 0 && damagingTeam != StunHandler::kHurtByHazardsOnly &&
        hitter->OrbCarrier()->TeamId() != damagingTeam + 1) {
        text = "Wrong Target!";
    }
    if (const auto bar = victim->StunHandler()->hud) {
        bar->CreateTextFeedback(text, false);
    }
    const auto kind = static_cast<Ability>(hit.abilitytype());
    NetworkVFXController::SpawnVFX(victim, kind);
    if (IsLocal(attacker)) {
        SessionRecorder::AddHits();
        SessionRecorder::AddDamage(Truncated(damage));
    }
    if (!hit.isdead()) {
        return;
    }
    // The death of a minor character is not reported, but a local attacker is still credited with
    // the kill below.
    if (!victim->isMinorCharacter) {
        NetworkCharacterController::KillReport(attacker, target);
    }
    if (IsLocal(attacker)) {
        if (const auto kills = victim->BasicMovement()->OnPlayerKills) {
            kills->Raise();
        }
        KillOverlay::Appear();
        SessionRecorder::AddKill();
    }
    // A kill with either ability resets the attacker's SUPER. This holds for every attacker with
    // an avatar, not just the local one.
    if (kind == Ability::BLINK || kind == Ability::RIFT_WALK) {
        hitter->AbilityHandler()->ResetAbility(ATKType::SUPER);
    }
}

void BaseGameMode::OnKnockback(const Proto::KnockbackResponse& knockback) {
    const auto victim = FindPlayerWithID(knockback.playerid());
    if (!victim) {
        throw std::runtime_error(
            Format("{0} has no character to knock back", knockback.playerid()));
    }
    if (knockback.iswallknockback()) {
        // PusherID comes from the latest hit on the victim. Only a local pusher is credited. A
        // remote one passes without a word, and pusher stays in scope in the else branch so that a
        // missing one can be logged.
        if (const auto pusher = FindPlayerWithID(victim->PusherID); IsLocal(pusher)) {
            SessionRecorder::AddKnockEnemiesToWalls();
        } else if (!pusher) {
            Log::Warning(Format("nobody pushed {0} into the wall", knockback.playerid()));
        }
    }
    // Runs whether or not a pusher was found, as the crediting above does not affect the movement.
    HandlerOf(victim)->BasicMovement()->AnimateKnockBack(Direction(knockback.direction()),
                                                         DurationOf(knockback.duration()),
                                                         knockback.iswallknockback());
}

void BaseGameMode::UnpackRespawningResponse(const Proto::RespawningResponse& response) {
    if (const auto avatar = FindPlayerWithID(response.playerid())) {
        HandlerOf(avatar)->BasicMovement()->Respawn(0, Ground(response.position(), SPAWN_HEIGHT),
                                                    Vec3(0));
    }
}

Ref<Entity> BaseGameMode::ModelOf(const NetPlayer& player,
                                  const Proto::RespawnResponse& response) const {
    // Bots are looked up by character id and given a random skin, while a player's model is found
    // by an exact match of the skin id with characterName.
    if (player.IsBot) {
        const int skin = AIManager::GetAiRandomSkinIndex(response.characterid());
        if (const auto model = AIManager::GetAiTemplateEntity(response.characterid(), skin)) {
            return model;
        }
    } else {
        for (const auto& character : characterListSO->PlayerCharacters) {
            if (character.characterName == response.skinid()) {
                return character.CharacterTemplate;
            }
        }
    }
    // Both branches end here when they find nothing, which stops UnpackRespawnResponse before it
    // takes a record slot.
    throw std::runtime_error(Format("no character {0}", response.skinid()));
}

void BaseGameMode::UnpackRespawnResponse(const Proto::RespawnResponse& response) {
    // A participant who already has an avatar is only moved. The rest of the method is for the
    // first spawn, which also keeps GetIndex from giving the same participant a second slot.
    if (const auto avatar = FindPlayerWithID(response.playerid())) {
        avatar->Teleport(Ground(response.position(), SPAWN_HEIGHT));
        return;
    }
    const std::shared_ptr<NetPlayer> player = controller->GetNetPlayer(response.playerid());
    if (!player) {
        throw std::runtime_error(Format("{0} is not in this match", response.playerid()));
    }
    const Vec3 ground = Ground(response.position());
    const Ref<Entity> model = ModelOf(*player, response);
    // Checked before anything is made, so that a refused participant leaves nothing behind.
    const int slot = _sorter.GetIndex(player->TeamID);
    // GetIndex checks the team but not the number of records. With 6 records and a team size of 3,
    // slots 0 to 5 pass, while the first member of team 2 would get 6 and be refused.
    if (slot < 0 || slot >= static_cast<int>(PlayerSessionRecords->value.size())) {
        throw std::out_of_range(
            Format("slot {0} of team {1} is outside the room", slot, player->TeamID));
    }

    const Ref<Entity> spawned = Instantiate(model, entity);
    spawned->SetPosition(ground);
    const Ref<NetworkCharacterController> avatar = spawned->Add<NetworkCharacterController>();
    avatar->netPlayer = player;
    // Both positions begin at the spawn point, so there is no distance between them before the
    // first player sync.
    avatar->PrevPos = ground;
    avatar->NextPos = ground;
    // From here on, another respawn message for this id teleports the avatar instead of making a
    // new one, even if the setup below throws.
    playerList.push_back(avatar);
    SetUpCharacter(avatar, *player, response, slot);
}

void BaseGameMode::SetUpCharacter(Ref<NetworkCharacterController> avatar, const NetPlayer& player,
                                  const Proto::RespawnResponse& response, int slot) {
    const Ref<Entity> spawned = avatar->GetEntity();
    const Ref<PlayerHandler> handler = HandlerOf(avatar);
    const int mode = controller->CurrentGameMode;
    const int localTeam = controller->CurNetPlayer->TeamID;
    const int team = player.TeamID;
    // Relies on the numeric order of WireMode: any mode numbered above RPS spawns at height 0
    // without being named here. The position set next replaces the one that the caller gave the
    // entity.
    const float height = mode == WireMode::BATTLE_ROYALE || mode > WireMode::RPS ? 0 : SPAWN_HEIGHT;
    spawned->SetPosition(Ground(response.position(), height));

    GameCharactersSpawner::SetupComponents(spawned, response.playerid(),
                                           controller->CurNetPlayer->NetID);
    if (const auto label = handler->Get<NickNameUI::NicknameTarget>()) {
        // Colors are relative to the viewer: the local participant's team is blue and every other
        // team red, so opponents see each other's colors reversed.
        label->SetCategory(team == localTeam ? NickNameUI::Category::BLUE
                                             : NickNameUI::Category::RED);
        label->characterKey = response.characterid();
        label->teamID = team + 1;
        label->SetNickname(player.Name);
    }
    // The network counts teams from 0 and the orb carrier from 1, so team 0 is stored as 1. The
    // team test in OnHit depends on this shift.
    handler->OrbCarrier()->SetTeamID(team + 1);
    SpawnedEmotes::numberBubble(*spawned, response.playerid());
    if (player.IsLocalPlayer) {
        // Emotes are sent under this id, so it must stay the local participant's.
        ScriptableValueExtenstions::SetValue(clientMultiplayerPlayerID, response.playerid());
        SetUpLocalCharacter(avatar, WireLimits::Clamped(response.tick(), 0, WireLimits::TICKS),
                            slot);
    }

    // The caller has checked the slot against the size of the list, so at() finds a record here.
    PlayerSessionRecord& record = PlayerSessionRecords->value.at(slot)->value;
    record.displayName = player.Name;
    record.posableName = response.characterid();
    record.mmr = ONLINE_MMR;
    record.power = ONLINE_POWER;
    if (mode == WireMode::ORB_RUSH) {
        OrbRushGameManager::Bind(handler->OrbCarrier(), PlayerSessionRecords->value.at(slot));
    }
    // Called once the team, the nickname and the record are filled in. For the local participant,
    // EnterOnlineAsPlayer has already run by then, inside SetUpLocalCharacter.
    ModeRules::Selected().EnterOnline(*handler);
    if (player.IsBot) {
        SetUpBot(avatar, team);
    }
}

void BaseGameMode::SetUpLocalCharacter(Ref<NetworkCharacterController> avatar, int tick, int slot) {
    const Ref<PlayerHandler> handler = HandlerOf(avatar);
    if (const auto movement = avatar->Get<PlayerMovement>()) {
        movement->SetJoystick(joystick);
    }
    handler->StunHandler()->isLocalPlayer = true;
    // Ticking is activated from the local participant's spawn alone, with the tick sent in that
    // message.
    controller->ActiveTicking(tick);
    // This is the index into the session records, while s_localRoomPlayerID below is the server's
    // id. The two are not interchangeable.
    ScriptableValueExtenstions::SetValue(clientGameSessionPlayerID, slot);
    GameRoomSettings::SetClientTeamID(controller->CurNetPlayer->ClientTeamID());
    GameRoomSettings::s_localRoomPlayerID = controller->CurNetPlayer->NetID;

    // The camera is aimed at the character only when the mode's rules return false; a mode that
    // returns true keeps this step from running.
    if (!ModeRules::Selected().EnterOnlineAsPlayer(*handler)) {
        RoomFiller::AimCameraAt(handler);
    }
}

void BaseGameMode::SetUpBot(Ref<NetworkCharacterController> avatar, int team) {
    // The games played with the local user's selected character are what is passed as the MMR when
    // the bot's settings are chosen below.
    const int games = BackendSystem::UserCharacters().GetSelectedCharacterGamePlayed();
    const bool sameSide = team == controller->CurNetPlayer->TeamID;
    // Each side counts its bots from 0, so bots arriving as friend, enemy, friend get 0, 0 and 1.
    // The count goes up even when the bot is left without settings below.
    const int index = sameSide ? friendBotIDX++ : enemyBotIDX++;
    const Ref<AISettings> settings =
        AIManager::GetAISettingsWithMMR(static_cast<float>(games), index, sameSide);
    const Ref<AIHandler> brain = avatar->Get<AIHandler>();
    if (!brain || !settings) {
        return;
    }
    // Under the cheat every bot gets the fixed maximum. Otherwise the random value is added to the
    // level of the user's selected character: a draw of 1.5 at level 7 gives 8.5.
    const float level = Matchmaking::Cheats::IsAllMaxLevel
                            ? static_cast<float>(Matchmaking::Cheats::MaxLevelValue)
                            : settings->GetRandomizeLevelValue() +
                                  static_cast<float>(BackendSystem::GetCharacter(
                                                         BackendSystem::UserCharacters().selected)
                                                         .Level());
    brain->SetAISettings(settings, level);
    // A bot's avatar is in playerList and takes the server's player syncs like any other, so its
    // own movement is switched off.
    brain->BasicMovement()->MovementActivate(false);
}
