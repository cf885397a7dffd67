/*
 * Turns the server's states into what a character of the match shows. Each state sets the end
 * points of a glide, the orb count and the health, then runs its events in order; the frames that
 * follow move the character between the two points. Bind looks up the components that the rest
 * relies on, and runs at the start, a tick or a state, whichever comes first. From the start of a
 * teleport to its end, PositionHandlerOverrided keeps the frames from moving the character. Casts
 * go out through a link made during static initialization.
 */
#include "realtime/gameplay/network_character_controller.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "abilities/abilities.h"
#include "abilities/ability_handler.h"
#include "abilities/online_casts.h"
#include "arena/hud/stun_bar_hud.h"
#include "arena/match/wire_limits.h"
#include "arena/orbs/orb_carrier.h"
#include "characters/movement/player_movement.h"
#include "characters/player_handler.h"
#include "characters/stun_handler.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/scene/tween.h"
#include "realtime/gameplay/model_animation_controller.h"
#include "realtime/gameplay/network_vfx_controller.h"
#include "realtime/match/multiplayer_controller.h"
#include "realtime/match/network_util.h"
#include "realtime/net/message_codes.h"
#include "realtime/net/message_helper.h"
#include "realtime/net/realtime.pb.h"

namespace {

using Code = TFYServer::PlayerOneTimeEventType;

/// A state is reached just as the next is due.
constexpr float GLIDE_SECONDS = MultiplayerController::TICK_INTERVAL;
constexpr float DROP_SECONDS = 0.25F;
/// In place of a team: the health bar of the local player.
constexpr int OWN_BAR = -1;

/// A cast's caster is the participant of its character's controller, and the cast goes out at
/// the match's tick.
[[maybe_unused]] const bool kAnswersForCasts =
    (OnlineCasts::link.Connect({
         .participantOf =
             [](const PlayerHandler& character) {
                 const NetPlayer& participant =
                     *character.Get<NetworkCharacterController>()->netPlayer;
                 return OnlineCasts::Participant{.netId = participant.NetID,
                                                 .isLocalPlayer = participant.IsLocalPlayer,
                                                 .isBot = participant.IsBot,
                                                 .clientTeam = participant.ClientTeamID()};
             },
         .sendAction =
             [](int abilityType, Vec3 direction, Vec3 endPos, int netId) {
                 MessageHelper::SendActionRequest(MultiplayerController::Instance()->Tick,
                                                  abilityType, direction.x, direction.z, endPos.x,
                                                  endPos.z, netId);
             },
     }),
     true);

/// Events that do nothing but start, or end, a cast of one kind.
const std::map<int, Ability> PLAIN_STARTS = {
    {Code::START_BULLET_STORM, Ability::BULLET_STORM},
    {Code::START_BOO_NORMAL, Ability::BOO_NORMAL},
    {Code::START_BOO_SPECIAL, Ability::BOO_SPECIAL},
    {Code::START_ROCK_BASH, Ability::ROCK_BASH},
    {Code::START_SPRAY_DASH, Ability::SPRAY_DASH},
    {Code::START_POISON_DASH, Ability::POISON_SKIN},
};
// Holds ends without a start in the table above, such as LEAP and EPIC_DASH. The POISON_DASH codes
// map to POISON_SKIN in both tables.
const std::map<int, Ability> PLAIN_ENDS = {
    {Code::END_EPIC_DASH, Ability::EPIC_DASH},
    {Code::END_LEAP, Ability::LEAP},
    {Code::END_BULLET_DASH, Ability::BULLET_DASH},
    {Code::END_BULLET_STORM, Ability::BULLET_STORM},
    {Code::END_HEALING_DASH, Ability::HEAL_DASH},
    {Code::END_SUPER_HEAL, Ability::SUPER_HEAL},
    {Code::END_PULL_SMACK, Ability::PULL_SMACK},
    {Code::END_TESLA_COIL, Ability::TESLA_COIL},
    {Code::END_LIGHTNING_DASH, Ability::LIGHTNING_DASH},
    {Code::END_BOO_NORMAL, Ability::BOO_NORMAL},
    {Code::END_BOO_SPECIAL, Ability::BOO_SPECIAL},
    {Code::END_ROCK_BASH, Ability::ROCK_BASH},
    {Code::END_SPRAY_DASH, Ability::SPRAY_DASH},
    {Code::END_POISON_DASH, Ability::POISON_SKIN},
};

/// The server's floats may be anything, and must not reach the transform or a bar unchecked.
float FiniteOr(float value, float fallback) {
    return std::isfinite(value) ? value : fallback;
}

// At t = 0.25 a move from 2 to 6 gives 2 + 4 * 0.25 = 3. A target that is not finite, or a
// difference that overflows, gives the starting value, so the character stays put on that axis.
float Blend(float from, float to, float t) {
    return FiniteOr(from + (to - from) * t, from);
}

}  // namespace

std::optional<bool> NetworkCharacterController::IsLocalParticipant() const {
    if (!netPlayer) {
        return std::nullopt;
    }
    return netPlayer->IsLocalPlayer;
}

bool NetworkCharacterController::Bind() {
    // A set playerHandler marks the binding as done, so later calls skip the setup and input is
    // registered once. Without a participant nothing is looked up, and a later call tries again.
    if (playerHandler || !netPlayer) {
        return netPlayer != nullptr;
    }
    playerHandler = Get<PlayerHandler>();
    basicMovement = Get<PlayerMovement>();
    animationController = Get<ModelAnimationController>();
    if (!animationController) {
        animationController = entity->Add<ModelAnimationController>();
    }
    playerHandler->networkController = this;
    basicMovement->networkController = this;

    const Ref<AbilityHandler> abilities = playerHandler->AbilityHandler();
    if (netPlayer->IsLocalPlayer) {
        abilities->RegisterAbilityInput();
    } else if (abilities->skillBarHud) {
        abilities->skillBarHud->GetEntity()->SetActive(false);
    }
    if (const Ref<HitPointBar> bar = playerHandler->StunHandler()->hud) {
        bar->InitializeStunBar(netPlayer->IsLocalPlayer ? OWN_BAR : netPlayer->ClientTeamID());
    }
    return true;
}

void NetworkCharacterController::OnTick(int tick) {
    if (!Bind()) {
        return;
    }
    // Bots have no client of their own, so the host reports their movement; for other remote
    // players this client sends nothing and waits for states.
    if (netPlayer->IsLocalPlayer ||
        (netPlayer->IsBot && MultiplayerController::IsHostOfTheGame())) {
        basicMovement->OnTick(tick, netPlayer->NetID);
    }
}

void NetworkCharacterController::UpdatePlayerState(const Proto::PlayerState& state) {
    if (!Bind()) {
        return;
    }
    // The glide starts from where the character is now, not from the old NextPos, so a state that
    // arrives early causes no jump. OnFrame uses only x and z of both points.
    PrevPos = Position();
    NextPos = NetworkUtil::V3(state.transform().position()) + kUp * PrevPos.y;
    const Vec2 velocity = NetworkUtil::V2(state.transform().veloc());
    NetVeloc = {FiniteOr(velocity.x, 0), 0, FiniteOr(velocity.y, 0)};

    // A throw from the orb or health update is logged and goes no further, so the events below
    // still run and the glide still starts.
    try {
        playerHandler->OrbCarrier()->SetOrbCount(
            WireLimits::Clamped(state.orbcount(), 0, WireLimits::CARRIED_CANDIES));
        StunHandler& health = *playerHandler->StunHandler();
        // A NaN keeps the old value: with currHp at 40 it stays 40, provided that lies between 0
        // and HEALTH.
        health.currHp = WireLimits::Bounded(FiniteOr(state.healthpoint(), health.currHp), 0,
                                            WireLimits::HEALTH);
        health.maxHp = WireLimits::Bounded(FiniteOr(state.maxhealthpoint(), health.maxHp), 0,
                                           WireLimits::HEALTH);
    } catch (const std::exception& error) {
        Log::Error(error.what());
    }
    // Some events spawn effects, so a state may not bring more than a tick can hold.
    const int events = std::min(state.playereventcode_size(), WireLimits::EVENTS_PER_STATE);
    if (events < state.playereventcode_size() && !hasRefusedEvents) {
        hasRefusedEvents = true;
        Log::Warning(
            Format("[NetworkCharacterController] {0} events for {1} in one state: those "
                   "beyond {2} are dropped",
                   state.playereventcode_size(), netPlayer->NetID, events));
    }
    for (int i = 0; i < events; ++i) {
        ApplyEvent(state.playereventcode(i));
    }
    // Zero starts the glide in OnFrame, which stands still at GLIDE_SECONDS or more.
    localDeltaTime = 0;
}

// With both points equal, the rest of the glide blends to the same spot: 5 + (5 - 5) * t = 5.
// Setting the transform alone would let the next frame pull the character back onto the old path.
void NetworkCharacterController::Teleport(Vec3 position) {
    entity->SetPosition(position);
    PrevPos = position;
    NextPos = position;
}

void NetworkCharacterController::ApplyEvent(int code) {
    AbilityHandler& abilities = *playerHandler->AbilityHandler();
    switch (code) {
        case Code::END_DASH:
            basicMovement->MovementActivate(true);
            basicMovement->FreezeRotation = false;
            abilities.EndAbility();
            break;
        case Code::START_KNOCKBACK:
            animationController->PlayKnockBack();
            break;
        case Code::END_KNOCKBACK:
            animationController->StopKnockBack();
            break;
        case Code::START_STUN:
            animationController->PlayStun(basicMovement);
            break;
        case Code::END_STUN:
            animationController->StopStun();
            break;
        case Code::START_ACTION:
            abilities.StartAbility();
            break;
        case Code::END_ACTION:
            abilities.EndAbility();
            break;
        case Code::INITIATE_BLINK:
        case Code::INITIATE_RIFT_WALK:
            // From here until EndTeleport, OnFrame does not move the character, though states keep
            // updating PrevPos and NextPos.
            PositionHandlerOverrided = true;
            abilities.StartAbilityEffect(Vec3(0));
            break;
        case Code::END_BLINK:
            EndTeleport(Ability::BLINK);
            break;
        case Code::END_RIFT_WALK:
            EndTeleport(Ability::RIFT_WALK);
            break;
        case Code::DROP_FROM_PLATFORM:
            // The glide writes back the current height each frame, so this tween and the glide do
            // not fight over y.
            Tween::MoveY(entity, 0, DROP_SECONDS);
            break;
        case Code::FEAR_START:
            NetworkVFXController::SpawnVFX(playerHandler, Ability::FEAR);
            break;
        case Code::START_SHIELD_UP:
            // The shield stays up, but its bearer is free to cast again.
            StartEffect(Ability::SHIELD_UP);
            abilities.EndAbility();
            break;
        case Code::END_SHIELD_UP:
            // The bearer may have begun another cast since the shield went up, so the kind is set
            // back to the shield before its effect is ended.
            abilities.CurrCastingAbilityType = Ability::SHIELD_UP;
            abilities.EndAbilityEffect();
            break;
        default:
            if (PLAIN_STARTS.contains(code)) {
                StartEffect(PLAIN_STARTS.at(code));
            } else if (PLAIN_ENDS.contains(code)) {
                EndCast(PLAIN_ENDS.at(code));
            }
    }
}

void NetworkCharacterController::StartEffect(Ability kind) {
    AbilityHandler& abilities = *playerHandler->AbilityHandler();
    // The kind is set first because StartAbilityEffect is given only a vector, here zero, and no
    // kind.
    abilities.CurrCastingAbilityType = kind;
    abilities.StartAbilityEffect(Vec3(0));
}

void NetworkCharacterController::EndCast(Ability kind) {
    AbilityHandler& abilities = *playerHandler->AbilityHandler();
    // Set first, as the two ending calls below are not told which cast they end.
    abilities.CurrCastingAbilityType = kind;
    basicMovement->MovementActivate(true);
    abilities.EndAbilityEffect();
    abilities.EndAbility();
}

void NetworkCharacterController::EndTeleport(Ability kind) {
    // Read before EndCast, which overwrites CurrCastingAbilityType with the kind passed in.
    currAbility = playerHandler->AbilityHandler()->CurrCastingAbilityType;
    // The glide resumes: UpdatePlayerState resets its clock once the events are done, so it runs
    // from the position read as this state arrived.
    PositionHandlerOverrided = false;
    basicMovement->IsInvincible = false;
    EndCast(kind);
}

/// There is no extrapolation: a character that has reached its state stands until the next.
void NetworkCharacterController::OnFrame() {
    // The infinite starting value of localDeltaTime also keeps out frames before the first state,
    // so the components that Bind looks up are there by the time the lines below use them.
    if (PositionHandlerOverrided || localDeltaTime >= GLIDE_SECONDS ||
        MultiplayerController::Instance()->gameStatus != MultiGameStatus::PLAYING) {
        return;
    }
    localDeltaTime += Time::Delta();
    // Capped at 1: a frame that takes the clock from 0.9 to 1.1 intervals lands on the state's
    // position instead of passing it.
    const float t = std::min(localDeltaTime / GLIDE_SECONDS, 1.0F);
    entity->SetPosition(
        {Blend(PrevPos.x, NextPos.x, t), Position().y, Blend(PrevPos.z, NextPos.z, t)});

    // NetVeloc drives everyone but the local player, the host's bots included.
    if (netPlayer->IsLocalPlayer) {
        basicMovement->AnimateBasedOnVelocity();
    } else {
        basicMovement->AnimateBasedOnVelocity(NetVeloc);
    }
}

void NetworkCharacterController::KillReport(Ref<NetworkCharacterController> killer,
                                            Ref<NetworkCharacterController> victim) {
    Abilities::KillReport(killer->Get<PlayerHandler>(), victim->Get<PlayerHandler>());
}
