#pragma once

#include <map>
#include <string>
#include <vector>

#include "characters/character_bars.h"
#include "characters/character_part.h"
#include "characters/power_pack_type.h"
#include "engine/scene/tween.h"

class Label;

struct PowerupData {
    PowerPackType type = PowerPackType::MAX;
    /// The levels it adds to its stat.
    float amount = 0;
};

/// The power-ups a character holds. When the slots are full, a new one pushes out the oldest.
class PowerupHandler : public CharacterPart {
public:
    /// Runs of pickups of one type.
    struct Streak {
        PowerPackType lastPicked = PowerPackType::MAX;
        int curr = 1;
        int max = 1;

        void Next(PowerPackType type);
    };

    int maxPowerup = 3;
    OptionalRef<PowerupSlots> hud;
    /// The short texts above the character, and the panels they are on.
    OptionalRef<Entity> powerupPickupHud;
    OptionalRef<Label> powerupText;
    OptionalRef<Entity> goldPickupHud;
    OptionalRef<Label> goldPickupText;
    FIELDS(maxPowerup, hud, powerupPickupHud, powerupText, goldPickupHud, goldPickupText)

    /// Raised with the number held when a free slot is filled.
    Event<int> OnIncreasePointUp;

    int CurrPowerUpCount() const { return static_cast<int>(powerupDataList.size()); }
    /// The oldest is at 0.
    PowerupData PowerupTypeInSlot(int index) const { return powerupDataList.at(index); }
    std::vector<PowerupData> PowerupDataArray() const { return powerupDataList; }
    PowerPackType LatestPowerPackType() const;
    bool IsSlotAvailable() const { return CurrPowerUpCount() < maxPowerup; }
    /// This match's pickups; counted for the local player only.
    void GetPowerupPicked(int& attack, int& health, int& speed) const;
    int streakMax() const { return streak.max; }

    void IncreasePowerUp(PowerPackType type, float amount);
    /// Empties the slots; the stats keep what they were given.
    void RemoveAll() { powerupDataList.clear(); }
    void RefreshHUD() { StartRoutine(RefreshingHUD()); }
    void DisplayPopup(const std::string& info);
    void DisplayCoinPopup(const std::string& info);

    void Validate() const override;

private:
    void OnStart() override;
    Routine RefreshingHUD();
    void ShowPopup(Ref<Entity> panel, Ref<Label> label, const std::string& info, TweenId& hiding);

    std::vector<PowerupData> powerupDataList;
    Streak streak;
    std::map<PowerPackType, int> powerupPicked;
    TweenId displayRoutine = -1;
    TweenId coinDisplayRoutine = -1;
};
