#pragma once

#include <string>
#include <vector>

#include "backend/records/feature_module.h"
#include "foundation/values/scriptable_value.h"

namespace VictoryChallenge {

enum class State { Current, Locked, Claimable, Claimed };

/// One day of the ladder: the wins that it asks for, and what it pays.
struct VictoryChallengeSettingsEntry {
    int wins = 0;
    int shards = 0;
    int gems = 0;
    std::string skin;
    FIELDS(wins, shards, gems, skin)
};

struct VictoryChallengeSettingsValue {
    std::vector<VictoryChallengeSettingsEntry> entries;
    FIELDS(entries)
};

/// What holds until, and unless, the backend supplies its own table.
class VictoryChallengeSettings : public ScriptableValue<VictoryChallengeSettingsValue> {};

struct UserVictoryChallengeValue {
    static constexpr const char* KEY = "VICTORY_CHALLENGE";

    struct Entry {
        std::string dateCollected;
        int wins = 0;
        FIELDS(dateCollected, wins)

        bool IsCollected() const { return !dateCollected.empty(); }
    };

    /// By day.
    std::vector<Entry> entries;
    FIELDS(entries)
};

/// A ladder of days, each asking for some wins. The next day opens at the midnight after a claim.
class VictoryChallengeModule
    : public FeatureModule<VictoryChallengeModule, UserVictoryChallengeValue> {
public:
    static VictoryChallengeSettingsValue& Settings();
    /// Takes the whole game store, and keeps the present settings if it has no table.
    static void LoadSettings(const Bundle& store);
    /// Takes the whole player store; without a record there, the ladder starts afresh.
    void LoadUserValue(const Bundle& store);
    /// Empty entries for a day that does not exist.
    static VictoryChallengeSettingsEntry GetSettings(int day);
    UserVictoryChallengeValue::Entry GetUserValue(int day) const;

    /// The last day stays current for good.
    int CurrentDay() const;
    State GetState(int day) const;
    bool GetIsRewardCollectable() const;

    /// Counts a win toward the current day, claimed or not, and stores it.
    void Win(Callback<> onResolved);
    /// Pays the current day. Once all of it is stored, runs `onResolved` and shows the reward page.
    /// A day that is not claimable pays and shows nothing.
    void Collect(Callback<> onResolved);

private:
    UserVictoryChallengeValue::Entry& EditDay(int day);
};

}  // namespace VictoryChallenge
