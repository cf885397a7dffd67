/*
 * Keeps a character's power-ups in a list ordered by age and passes each gain or loss on to the
 * stats through `UpdatePlayerStats`. `IncreasePowerUp` updates the streak and the pickup count,
 * makes room if needed, then brings the slots on the HUD up to date. The two popups run apart from
 * that, each with a timer of its own.
 */
#include "characters/powerup_handler.h"

#include <stdexcept>

#include "characters/mode_rules.h"
#include "characters/player_handler.h"
#include "characters/stun_handler.h"
#include "engine/content/register.h"
#include "engine/ui/label.h"

REGISTER(PowerupHandler)

namespace {

constexpr float kPopupSeconds = 1;

}  // namespace

void PowerupHandler::Streak::Next(PowerPackType type) {
    // Attack, Attack, Speed takes `curr` through 1, 2, 1 and leaves `max` at 2.
    curr = type == lastPicked ? curr + 1 : 1;
    max = std::max(max, curr);
    lastPicked = type;
}

void PowerupHandler::Validate() const {
    if (maxPowerup < 1) {
        throw std::invalid_argument("maxPowerup must be at least 1");
    }
}

void PowerupHandler::OnStart() {
    if (hud && ModeRules::Selected().Carried() == ModeRules::Pickup::PowerPack) {
        hud->Show(!PlayerHandler()->isMinorCharacter);
    }
}

PowerPackType PowerupHandler::LatestPowerPackType() const {
    return powerupDataList.empty() ? PowerPackType::MAX : powerupDataList.back().type;
}

void PowerupHandler::GetPowerupPicked(int& attack, int& health, int& speed) const {
    const auto countOf = [this](PowerPackType type) {
        return powerupPicked.contains(type) ? powerupPicked.at(type) : 0;
    };
    attack = countOf(PowerPackType::Attack);
    health = countOf(PowerPackType::Health);
    speed = countOf(PowerPackType::Speed);
}

void PowerupHandler::IncreasePowerUp(PowerPackType type, float amount) {
    streak.Next(type);
    if (PlayerHandler()->StunHandler()->isLocalPlayer) {
        ++powerupPicked[type];
    }
    const bool wasFull = !IsSlotAvailable();
    if (wasFull) {
        const PowerupData oldest = powerupDataList.front();
        powerupDataList.erase(powerupDataList.begin());
        // The negative amount takes back just the levels that this pickup had added.
        PlayerHandler()->UpdatePlayerStats(oldest.type, -oldest.amount);
    }
    powerupDataList.push_back({type, amount});
    PlayerHandler()->UpdatePlayerStats(type, amount);
    if (wasFull) {
        // The others have each moved down a slot, so all are redrawn. The count is unchanged, so
        // no event is raised.
        RefreshHUD();
        return;
    }
    if (hud) {
        hud->DisplayPowerUp(CurrPowerUpCount() - 1, type);
    }
    OnIncreasePointUp.Raise(CurrPowerUpCount());
}

Routine PowerupHandler::RefreshingHUD() {
    for (int slot = 0;; ++slot) {
        co_await NextFrame();
        // Checked again after each wait, since the slots may have been emptied in the meantime.
        if (!hud || slot >= CurrPowerUpCount()) {
            co_return;
        }
        hud->DisplayPowerUp(slot, powerupDataList[slot].type);
    }
}

void PowerupHandler::DisplayPopup(const std::string& info) {
    ShowPopup(powerupPickupHud, powerupText, info, displayRoutine);
}

void PowerupHandler::DisplayCoinPopup(const std::string& info) {
    ShowPopup(goldPickupHud, goldPickupText, info, coinDisplayRoutine);
}

void PowerupHandler::ShowPopup(Ref<Entity> panel, Ref<Label> label, const std::string& info,
                               TweenId& hiding) {
    if (!panel || !label) {
        return;
    }
    // Hiding it first makes its entrance play again.
    Tween::Cancel(hiding, Tween::Completion::Run);
    label->SetText(info);
    panel->SetActive(true);
    // The id goes back to the caller's field so that the next popup can cancel this timer, which
    // would otherwise hide the newer text too early.
    hiding = Tween::After(kPopupSeconds, {panel, [panel] { panel->SetActive(false); }});
}
