/*
 * Counts the candy of the bonus match, turns it into coins and closes the match when the clock
 * runs out. Late ticks show a countdown; time-up freezes the registered characters, and after a
 * delay the next opening time is stored and the end panel gets the coins. The static methods that
 * add players and candy use the instance directly, so it must exist first.
 */
#include "arena/modes/gold_madness/gold_madness_manager.h"

#include "arena/hud/clock_huds.h"
#include "arena/match/game_clock.h"
#include "arena/modes/gold_madness/gold_madness_screen.h"
#include "backend/viewers/date_and_time_viewer.h"
#include "characters/camera/camera_chaser.h"
#include "characters/camera/camera_shake.h"
#include "characters/camera/time_freezer.h"
#include "characters/movement/basic_movement.h"
#include "characters/player_handler.h"
#include "engine/animation/animator.h"
#include "engine/content/register.h"
#include "engine/core/dates.h"
#include "services/storage/stored_settings.h"

REGISTER(GoldMadnessManager)

namespace {

constexpr const char* kNextTimeKey = "GoldMadnessTime";
constexpr int kCountdownSeconds = 10;
constexpr float kRewardDelay = 3;

void Freeze(const PlayerHandler& character) {
    character.BasicMovement()->InteruptMovementAbility.Raise();
    character.BasicMovement()->MovementActivate(false);
    character.BasicMovement()->SetEnabled(false);
    // Or a bot, or the keyboard, would go on casting.
    character.BasicMovement()->IsStunned = true;
    character.anim->SetEnabled(false);
}

}  // namespace

void GoldMadnessManager::OnCreate() {
    // A later manager removes itself, so the first keeps its counts and players.
    if (instance) {
        DestroyComponent();
        return;
    }
    instance = this;
}

void GoldMadnessManager::OnStart() {
    GameClock::OnTimeTick().Add(this, &GoldMadnessManager::CountDown);
    GameClock::OnTimeUp().Add(this, &GoldMadnessManager::TimeUp);
}

std::string GoldMadnessManager::NextGoldMadnessTime() {
    return StoredSettings::GetString(kNextTimeKey, "");
}

void GoldMadnessManager::SetNextGoldMadnessTime(const std::string& time) {
    StoredSettings::SetString(kNextTimeKey, time);
}

void GoldMadnessManager::AddCandy(bool isDiamond) {
    if (isDiamond) {
        // Raised before it is shown, and before the coin total below reads both counts. With 3
        // gold at 5 coins and 1 diamond at 20, that total is 35.
        GoldMadnessScreen::counters->showDiamonds(std::to_string(++instance->diamondCandyAmount));
    } else {
        GoldMadnessScreen::counters->showGold(std::to_string(++instance->goldCandyAmount));
    }
    GoldMadnessScreen::counters->showCoins(std::to_string(instance->goldAmount()));
}

void GoldMadnessManager::CountDown(int secondsLeft) {
    if (secondsLeft <= kCountdownSeconds) {
        CountDownCanvas::Show(true, secondsLeft);
    }
}

void GoldMadnessManager::TimeUp() {
    for (const Ref<PlayerHandler>& character : players) {
        if (character) {
            Freeze(*character);
        }
    }
    CameraShake::Deactivate();
    GameClock::s_StopCountDown();
    CountDownCanvas::Hide();
    CameraChaser::ResetCamera();
    GoldMadnessScreen::counters->blockTouches();
    CameraChaser::ZoomOut({});
    Tween::After(kRewardDelay, {this, &GoldMadnessManager::ShowReward});
}

void GoldMadnessManager::ShowReward() {
    // The cooldown runs from the day, not from the moment the match ended: with 24 hours, a match
    // that ends at 15:00 UTC allows the next one from midnight.
    const DateTime today = Dates::DayOf(BackendSystem::DateAndTimeViewer::GetUtcNow());
    const std::chrono::hours coolDown(GoldMadnessScreen::coolDown->hours());
    SetNextGoldMadnessTime(Dates::ToHttp(today + coolDown));
    TimeFreezer::StopTween();
    Time::SetScale(0);
    GoldMadnessScreen::counters->showEnd(goldAmount());
}
