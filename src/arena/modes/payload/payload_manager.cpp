/*
 * Sets up the camera and objectives for the local side, extends the clock at checkpoints and plays
 * out the end of a Payload match. When time runs out, TimeUp marks a timeout and enters _GameOver,
 * which freezes the characters and stops the clock and the cart. From there delayed callbacks take
 * over: the camera zooms in on the cart, PlayFinale starts the matching cue, and EndMatch settles
 * the placement offline. The timeout flag selects the cue and the delay that follows it.
 */
#include "arena/modes/payload/payload_manager.h"

#include "arena/hud/clock_huds.h"
#include "arena/match/game_clock.h"
#include "arena/match/game_state_manager.h"
#include "arena/match/match_cheats.h"
#include "arena/modes/payload/cart_handler.h"
#include "arena/modes/payload/escort_manager.h"
#include "arena/orbs/orb_carrier.h"
#include "arena/spawning/room_filler.h"
#include "characters/camera/camera_chaser.h"
#include "characters/camera/camera_shake.h"
#include "characters/character_casts.h"
#include "characters/movement/basic_movement.h"
#include "characters/player_handler.h"
#include "characters/stun_handler.h"
#include "engine/content/register.h"
#include "foundation/game_globals.h"
#include "foundation/game_room_settings.h"
#include "foundation/online_match.h"

REGISTER(PayloadManager)

namespace {

/// The intro waits for `SetGameCamera`, which comes after it and moves the camera.
constexpr float kCutToCartDelay = 0.05F;
constexpr float kIntroDelay = 0.1F;
/// Seconds for the camera to reach the cart before it zooms in.
constexpr float kZoomDelay = 0.25F;

// Turns off casting, movement and stun handling, so that the character stays put during the
// finale. The movement component is told the result before it is disabled.
void Freeze(const PlayerHandler& character, bool isVictory) {
    CharacterCasts::link->setEnabled(character, false);
    character.BasicMovement()->EndGameState(isVictory);
    character.BasicMovement()->SetEnabled(false);
    character.StunHandler()->SetEnabled(false);
}

void EndWithPlacement(int placement) {
    // Written first, so the placement is already there when GameOver runs.
    GameGlobals::placement = placement;
    GameStateManager::GameOver();
}

}  // namespace

void PayloadManager::OnStart() {
    GameStateManager::SetResultSceneName(SceneNames::TEAM_RESULT_PAGE);
    GameClock::OnTimeUp().Add(this, &PayloadManager::TimeUp);
    // The first callback ends the match as a win and the second as a loss, both at once and
    // without the finale.
    MatchCheats::Offer({this, [] { EndWithPlacement(1); }}, {this, [] { EndWithPlacement(2); }});
}

void PayloadManager::OnDisable() {
    // The clock may already be gone when this component is disabled.
    if (GameClock::instance) {
        GameClock::OnTimeUp().Remove(this);
    }
}

void PayloadManager::AddPlayer(Ref<PlayerHandler> handler) {
    Instance()->playerHandlers.push_back(handler);
}

const std::vector<Ref<PlayerHandler>>& PayloadManager::GetPlayers() {
    return Instance()->playerHandlers;
}

void PayloadManager::SetGameCamera() {
    const PayloadManager& rules = *Instance();
    if (EscortManager::IsAttacker()) {
        CameraChaser::SetCamera(rules.attackerCameraOffset, rules.attackerCameraRot);
    } else {
        CameraChaser::SetCamera(rules.defenderCameraOffset, rules.defenderCameraRot);
    }
}

void PayloadManager::SetGameObjective() {
    const std::vector<std::string>& lines =
        EscortManager::IsAttacker() ? Instance()->atkObjectives : Instance()->defObjectives;
    for (int i = 0; i < std::ssize(lines); ++i) {
        // The position in the list is the slot on the HUD, so the order of the lines matters.
        GameObjectivesHUD::SetObjective(lines[i], i);
    }
}

void PayloadManager::PlayCameraIntro(Ref<PlayerHandler> localPlayer) {
    const Ref<Entity> cart = EscortManager::CartObj();
    // Both lambdas copy the cart reference, because they run after this function has returned.
    const auto cutToCart = [cart] { CameraChaser::SetCameraPosition(cart->Position()); };
    const auto followCart = [cart] {
        CameraChaser::SetTarget(cart);
        CameraChaser::EaseIntro();
    };
    // The cut comes 0.05 seconds before the camera starts to follow, so the intro eases from the
    // cart and not from wherever the camera stood.
    Tween::After(kCutToCartDelay, {cart, cutToCart});
    Tween::After(kIntroDelay, {cart, followCart});
    CameraChaser::OnIntroComplete.Add(localPlayer, [localPlayer] {
        CameraChaser::OnIntroComplete.Clear();
        RoomFiller::AimCameraAt(localPlayer);
    });
}

void PayloadManager::CheckPointReached() {
    // The cast drops any fraction: an increment of 20.5 adds 20.
    GameClock::s_IncreaseDuration(static_cast<int>(Instance()->durationIncrementPerCheckPoint));
}

void PayloadManager::TimeUp() {
    // If the cart has already arrived, a late time up must not turn that into a timeout.
    if (EscortManager::IsGameEnded() || GameStateManager::IsGameOver()) {
        return;
    }
    // Has to be set before the end sequence starts, because PlayFinale reads it.
    isTimeOut = true;
    _GameOver();
}

void PayloadManager::_GameOver() {
    CameraShake::Deactivate();
    for (const Ref<PlayerHandler>& character : playerHandlers) {
        // An empty reference in the list is skipped.
        if (character) {
            Freeze(*character, character->OrbCarrier()->TeamId() == WinningTeam());
        }
    }
    GameClock::s_StopCountDown();
    // Besides idling the cart, this makes TimeUp return early and keeps EscortManager from showing
    // the countdown again after it is hidden below.
    EscortManager::SetIsGameEnded(true);
    CountDownCanvas::Hide();
    CameraChaser::ResetCamera();
    CameraChaser::SetTarget(EscortManager::CartObj());
    const auto zoomIn = [this] { CameraChaser::ZoomIn({this, &PayloadManager::PlayFinale}); };
    Tween::After(kZoomDelay, {this, zoomIn});
}

void PayloadManager::PlayFinale() {
    // Without a cart there is no cue, but the match still goes on to EndMatch.
    if (const Ref<CartHandler> cart = EscortManager::CartHandler()) {
        isTimeOut ? cart->TriggerDefeat() : cart->TriggerVictory();
    }
    // Counts from the same moment as the explosion delay in CartHandler, so it needs to be the
    // longer of the two for the explosion to be seen before the match ends.
    Tween::After(isTimeOut ? defeatDelayduration : victoryDelayduration,
                 {this, &PayloadManager::EndMatch});
}

void PayloadManager::EndMatch() {
    // Online no placement is set here and the game is not ended from here. Offline the local side
    // gets 1 for a win and 2 for a loss.
    if (!OnlineMatch::IsPlayingMulti()) {
        EndWithPlacement(GameRoomSettings::clientTeamID() == WinningTeam() ? 1 : 2);
    }
}
