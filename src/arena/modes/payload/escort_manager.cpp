/*
 * Moves the cart along a line of waypoints, with its place kept as a leg, from currPath to
 * nextPath, and a share of that leg. InitEscort creates the cart and plays its entrance, during
 * which OnFrame leaves it alone. Offline, each frame counts the pushers, derives a speed from them
 * and then moves the cart, so the order of these steps matters. Online, NetworkSync writes the
 * same fields instead. Both ways place the cart through SetKartPos and handle a waypoint reached
 * going forward in CheckPoint, and the end of the track leads to Arrive.
 */
#include "arena/modes/payload/escort_manager.h"

#include <algorithm>

#include "analytics/game/session_recorder.h"
#include "arena/hud/cart_tracker_hud.h"
#include "arena/hud/clock_huds.h"
#include "arena/hud/overlays.h"
#include "arena/match/game_clock.h"
#include "arena/match/game_state_manager.h"
#include "arena/match/wire_limits.h"
#include "arena/modes/payload/cart_handler.h"
#include "arena/modes/payload/payload_manager.h"
#include "arena/orbs/orb_carrier.h"
#include "characters/camera/camera_chaser.h"
#include "characters/player_handler.h"
#include "engine/content/register.h"
#include "engine/physics/physics.h"
#include "foundation/game_room_settings.h"
#include "foundation/objects/collider_cache.h"
#include "foundation/online_match.h"
#include "foundation/sound/sound_so.h"

REGISTER(EscortManager)

namespace {

constexpr int kCountdownSeconds = 15;
constexpr float kLastStretchPace = 1.5F;
constexpr float kTurnSeconds = 1;
constexpr float kRingHeight = 1;
/// The ring is wider than the radius, because whoever touches that with their body pushes.
constexpr float kRingMargin = 1;

}  // namespace

void EscortManager::Validate() const {
    // The first heading is taken from waypoint 0 to waypoint 1, so both must exist.
    if (paths.size() < 2) {
        throw std::invalid_argument("a track needs two waypoints");
    }
    const auto isOnTrack = [&](int index) { return index >= 0 && index < std::ssize(paths); };
    if (!std::ranges::is_sorted(checkPoints) || !std::ranges::all_of(checkPoints, isOnTrack)) {
        throw std::invalid_argument("checkpoints are indices of waypoints, in track order");
    }
}

std::vector<int> EscortManager::CheckPoints() {
    return instance ? instance->checkPoints : std::vector<int>();
}

void EscortManager::SetIsGameEnded(bool isEnded) {
    Instance()->isGameEnded = isEnded;
    if (isEnded && CartHandler()) {
        // OnFrame stops updating the cart once the game has ended, so without this the last
        // movement would go on being animated.
        CartHandler()->SetMoveState(MoveState::IDLE);
    }
}

bool EscortManager::IsAttacker() {
    return GameRoomSettings::clientTeamID() == PayloadManager::AttackerTeam;
}

// With checkpoints 0, 3 and 6, waypoint 3 gives 1 and waypoint 4 gives -1.
int EscortManager::CheckPointNumber(int waypoint) const {
    const auto found = std::ranges::find(checkPoints, waypoint);
    return found == checkPoints.end() ? -1 : static_cast<int>(found - checkPoints.begin());
}

bool EscortManager::IsLastCheckPoint() {
    // With checkpoints 0, 3 and 6, this turns true once 6 is reached, as 2 >= 2. The signed size
    // matters for an empty list, where -1 >= -1 holds and the whole track counts as the last
    // stretch.
    return !instance || instance->CheckPointNumber(instance->currCheckPoint) >=
                            std::ssize(instance->checkPoints) - 1;
}

bool EscortManager::IsWithinEscortRange(Vec3 pos) {
    return CartObj() && Distance(CartObj()->Position(), pos) <= instance->playerDetectionRadius;
}

bool EscortManager::IsOpponentWinning(bool isAtk, float value) {
    return isAtk ? static_cast<float>(GameClock::SecondsLeft()) < value
                 : value < DistanceProgression();
}

float EscortManager::_CheckPointDistance(int index) {
    float distance = 0;
    // Adds up whole legs, so index 0 gives 0. An index past the end stops at the last waypoint,
    // which TotalDistance relies on when it passes the number of waypoints.
    for (int i = 1; instance && i <= index && i < std::ssize(instance->paths); ++i) {
        distance += Distance(instance->Waypoint(i - 1), instance->Waypoint(i));
    }
    return distance;
}

float EscortManager::TotalDistance() {
    return instance ? _CheckPointDistance(static_cast<int>(instance->paths.size())) : 0;
}

float EscortManager::CurrentDistance() {
    if (!CartObj()) {
        return 0;
    }
    // Whole legs already covered, plus the straight piece from the last waypoint to the cart.
    return _CheckPointDistance(instance->currPath) +
           Distance(instance->Waypoint(instance->currPath), instance->currPos);
}

float EscortManager::DistanceProgression() {
    return InverseLerp(0, TotalDistance(), CurrentDistance());
}

// Needs a waypoint ahead: once nextPath is past the end, Waypoint throws. Callers that may be at
// the end check HasTrackAhead first.
Quat EscortManager::Heading() const {
    return LookRotation(Waypoint(nextPath) - Waypoint(currPath));
}

void EscortManager::InitEscort() {
    currPos = Waypoint(0);
    kartObj =
        Instantiate(kartTemplate, entrancePoint ? entrancePoint->Position() : currPos, Heading());
    // The leading colons name the class, which the static method CartHandler would otherwise hide
    // here.
    cartHandler = kartObj->Get<::CartHandler>();
    cartHandler->SetMoveState(MoveState::FORWARD);
    // Keeps OnFrame from moving the cart while the tween does; EndEntrance lifts it.
    isEntranceSequence = true;
    Tween::Move(kartObj, currPos, entranceDuration).OnComplete({this, &EscortManager::EndEntrance});

    CameraChaser::SetCameraPosition(currPos);
    CartTrackerHUD::_InitHUD();
    CartTrackerHUD::SetCart(kartObj);
    cartHandler->TriggerEntrance();
}

void EscortManager::EndEntrance() {
    isEntranceSequence = false;
    cartHandler->SetMoveState(MoveState::IDLE);
}

void EscortManager::SpawnIndicator() {
    groundIndicator = Instantiate(IsAttacker() ? attackerIndicator : defenderIndicator);
    groundIndicator->SetPosition(WithY(currPos, kRingHeight));
    // The scale is a diameter: a detection radius of 4 gives 2 * (4 + 1) = 10.
    groundIndicator->SetLocalScale(Vec3(2 * (playerDetectionRadius + kRingMargin)));
}

void EscortManager::OnFrame() {
    if (!kartObj || isEntranceSequence || isGameEnded || GameStateManager::IsGameOver()) {
        return;
    }
    // The countdown runs online too, while the simulation below is for offline matches only.
    ShowCountdown();
    if (!OnlineMatch::IsPlayingMulti()) {
        CountPushers();
        KartAcceleration();
        KartUpdate();
    }
}

void EscortManager::ShowCountdown() {
    const bool isDue = GameClock::SecondsLeft() <= kCountdownSeconds;
    if (isDue) {
        // The flag names the side that gains when time runs out, so it is true for a defender.
        CountDownCanvas::Show(!IsAttacker(), GameClock::SecondsLeft());
    } else if (isCountdownStarted) {
        // Reached only in the frame after a countdown was shown, when a checkpoint has raised the
        // clock above the limit. Hiding in every other frame could close a canvas that someone
        // else opened.
        CountDownCanvas::Hide();
    }
    isCountdownStarted = isDue;
}

void EscortManager::CountPushers() {
    currPlayerCount = cheatPlayerCount;
    for (const Ref<Collider>& collider :
         Physics::OverlapSphere(currPos, playerDetectionRadius, playerLayerMask)) {
        const Ref<PlayerHandler> character = ColliderCacheSingleton::Find<PlayerHandler>(collider);
        if (character && character->OrbCarrier()->TeamId() == PayloadManager::AttackerTeam) {
            ++currPlayerCount;
            // Adds the length of this frame, so the sum over the frames is the time spent pushing.
            SessionRecorder::AddTimeEscorting(character->roomCharacterID, Time::Delta());
        }
    }
}

void EscortManager::KartAcceleration() {
    const float change = acceleration * Time::Delta();
    if (currPlayerCount > 0) {
        // The first pusher adds a share as well: a base of 2 and an increment of 0.5 give 5 with
        // three pushers.
        const float maxSpeed =
            baseSpeed + baseSpeed * incrementPerPlayer * static_cast<float>(currPlayerCount);
        // The lower bound of 0 ends a roll back at once when someone starts to push, and losing a
        // pusher cuts the speed to the new maximum straight away.
        currSpeed = std::clamp(currSpeed + change, 0.0F, maxSpeed);
        // Moved on in each pushed frame, so the wait counts from the last push. On the last
        // stretch it is zero, and the cart rolls back as soon as it is left.
        backwardStartTime = Time::Now() + (IsLastCheckPoint() ? 0 : backwardDelay);
        cartHandler->SetMoveState(MoveState::FORWARD);
    } else if (Time::Now() < backwardStartTime) {
        currSpeed = 0;
        cartHandler->SetMoveState(MoveState::IDLE);
    } else {
        currSpeed = std::clamp(currSpeed - change, -backwardMaxSpeed, 0.0F);
        // A cart held at its checkpoint keeps a negative speed but stays at step 0, so it is shown
        // as idle.
        cartHandler->SetMoveState(currSteps > 0 ? MoveState::BACKWARD : MoveState::IDLE);
    }
}

void EscortManager::KartUpdate() {
    const float travel = Time::Delta() * currSpeed * (IsLastCheckPoint() ? kLastStretchPace : 1);
    // Turns units into a share of the leg: 0.5 units on a leg of 10 add 0.05. Whatever overshoots
    // the waypoint is dropped, not carried into the next leg.
    currSteps = Clamp01(currSteps + travel / Distance(Waypoint(currPath), Waypoint(nextPath)));
    SetKartPos(currSteps);
    // A cart that rests exactly on a waypoint must not cross it back and forth, frame after frame.
    if (currSteps >= 1 && travel > 0) {
        // The leg from 2 to 3 becomes the one from 3 to 4. This has to precede CheckPoint, which
        // takes currPath as the waypoint just reached.
        currPath = nextPath++;
        currSteps = 0;
        CheckPoint();
    } else if (currSteps <= 0 && travel < 0 && currCheckPoint < currPath) {
        // The leg from 3 to 4 becomes the one from 2 to 3, entered at its far end. The condition
        // above fails when currPath is the last checkpoint, which is what stops the roll back
        // there.
        nextPath = currPath--;
        currSteps = 1;
        // A turn still in progress would overwrite the rotation set next.
        Tween::Cancel(turning);
        kartObj->SetRotation(Heading());
    }
}

void EscortManager::CheckPoint() {
    SessionRecorder::AddCheckPointReachedCount();
    if (const int number = CheckPointNumber(currPath); number >= 0) {
        currCheckPoint = currPath;
        PayloadManager::CheckPointReached();
        CartTrackerHUD::_CheckPointTrigger(number);
        CheckpointReporterHUD::Show();
        if (checkpointSFX) {
            checkpointSFX->PlaySound();
        }
        cartHandler->TriggerCheckPoint(paths[currPath]);
    }
    // False at the last waypoint: with five waypoints, currPath is then 4 and nextPath is 5.
    if (HasTrackAhead()) {
        Tween::Cancel(turning);
        turning = Tween::Rotate(kartObj, ToEuler(Heading()), kTurnSeconds);
    } else {
        Arrive();
    }
}

void EscortManager::SetKartPos(float step) {
    // At the end of the track nextPath has no waypoint, so the cart is put on the last one.
    currPos = HasTrackAhead() ? Lerp(Waypoint(currPath), Waypoint(nextPath), step)
                              : paths.back()->Position();
    kartObj->SetPosition(currPos);
    if (groundIndicator) {
        groundIndicator->SetPosition(WithY(currPos, kRingHeight));
    }
}

void EscortManager::Arrive() {
    // An update that finds the cart at the end can come again, so a match that is already over is
    // left alone.
    if (!isGameEnded && !GameStateManager::IsGameOver()) {
        PayloadManager::GameOver();
    }
}

void EscortManager::_NetworkSync(const CartSync& value) {
    if (CartObj() && !IsGameEnded()) {
        instance->NetworkSync(value);
    }
}

void EscortManager::NetworkSync(const CartSync& value) {
    // The upper end of nextPath is left open, because a value past the last waypoint means that
    // the cart has arrived. A step that is not finite would spoil the position and the comparison
    // below.
    if (value.currPath < 0 || value.currPath >= std::ssize(paths) || value.nextPath < 0 ||
        !std::isfinite(value.step)) {
        Log::Warning("The server put the cart off its track");
        return;
    }
    const std::pair before(currPath, currSteps);
    const std::pair after(value.currPath, value.step);
    if (after == before) {
        cartHandler->SetMoveState(MoveState::IDLE);
    } else {
        // Pairs compare the waypoint first and the step second, so going from (2, 0.9) to (3, 0.1)
        // counts as forward.
        cartHandler->SetMoveState(after > before ? MoveState::FORWARD : MoveState::BACKWARD);
    }

    std::tie(currPath, currSteps) = after;
    nextPath = value.nextPath;
    currPlayerCount = WireLimits::Clamped(value.pushingAmount, 0, WireLimits::PARTICIPANTS);
    SetKartPos(currSteps);
    // CheckPoint handles arrival itself, so the next branch is for a cart whose waypoint did not
    // advance but which has no track ahead. Rolling back to an earlier leg snaps the heading
    // instead of turning smoothly.
    if (currPath > before.first) {
        CheckPoint();
    } else if (!HasTrackAhead()) {
        Arrive();
    } else if (currPath < before.first) {
        Tween::Cancel(turning);
        kartObj->SetRotation(Heading());
    }
}
