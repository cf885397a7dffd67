#pragma once

#include <string>

#include "backend/records/feature_module.h"
#include "engine/content/asset.h"
#include "engine/core/clock.h"

class GoldCandyMadnessSettings : public Asset {
public:
    int coolDownInHours = 6;
    FIELDS(coolDownInHours)
};

namespace GoldCandyMadness {

struct UserGoldCandyMadnessValue {
    static constexpr const char* KEY = "USER_GOLD_CANDY_MADNESS";

    /// When the last bonus match was started.
    std::string lastPlayed;
    FIELDS(lastPlayed)

    /// Long ago for a player who never has.
    DateTime LastPlayed() const;
};

/// Decides when the bonus match is on offer, and pays its coins.
class GoldCandyMadnessModule
    : public FeatureModule<GoldCandyMadnessModule, UserGoldCandyMadnessValue> {
public:
    /// The day on which the account was made; set by every login.
    DateTime RegisterDate;

    static int CoolDownInHours();
    /// Until the cooldown is over; 0 or less once it is.
    TimeSpan CountDown() const;
    /// The bonus match is never offered on the account's first day.
    bool IsNotDayZero() const;

    /// Starts the cooldown, before the match, so that leaving early does not save it.
    /// Retrying is up to the caller.
    void Play(BackendAnswer onResolved, BackendFailure onRejected);
    static void GiveReward(int coins, Callback<> onComplete);
};

}  // namespace GoldCandyMadness
