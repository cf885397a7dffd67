#pragma once

#include <string>
#include <vector>

#include "backend/records/feature_module.h"
#include "foundation/values/scriptable_value.h"

namespace WelcomeChallenge {

/// The numbers are stored. The names are shown to the player, with the goal in place of the X.
enum class WelcomeChallengeRequirementType {
    None = -1,
    Unlock_X_Character,
    Get_X_Overall_MMR,
    Win_X_Games,
    Win_X_Games_in_Candy_Rush,
    Win_X_Games_in_Last_Tumbo_Standing,
    Win_X_Games_in_Three_Way_Tangle,
    Knock_X_Characters_into_the_wall,
    Get_X_Characters_to_Rank_5,
    Get_X_Characters_to_Rank_10,
    Get_X_Characters_to_Rank_15,
    Get_X_Overall_Battle_Pass,
    Upgrade_X_Character_to_2_Level,
    Upgrade_X_Character_to_4_Level,
    Upgrade_X_Character_to_6_Level,
    Upgrade_X_Character_to_8_Level,
};

struct WelcomeChallengeStage {
    int goal = 0;
    int gems = 0;
    /// These two are shown, but only gems are ever granted.
    int shards = 0;
    std::string skin;
    FIELDS(goal, gems, shards, skin)
};

struct WelcomeChallengeCategory {
    WelcomeChallengeRequirementType type = WelcomeChallengeRequirementType::None;
    /// Counted from 0, the day on which the player first reached the menus.
    int unlockDay = 0;
    std::vector<WelcomeChallengeStage> stages;
    FIELDS(type, unlockDay, stages)

    /// "Win 5 Games". Past the last stage it keeps that stage's goal.
    std::string GetDisplay(int stageId) const;
};

struct WelcomeChallengeSettingsValue {
    std::vector<WelcomeChallengeCategory> categories;
    FIELDS(categories)
};

/// What holds until, and unless, the backend supplies its own table.
class WelcomeChallengeSettings : public ScriptableValue<WelcomeChallengeSettingsValue> {};

struct WelcomeChallengeProgress {
    WelcomeChallengeRequirementType type = WelcomeChallengeRequirementType::None;
    /// The next stage to collect.
    int stage = 0;
    /// As last read from the player's records.
    int points = 0;
    FIELDS(type, stage, points)
};

struct UserWelcomeChallengeValue {
    static constexpr const char* KEY = "USER_WELCOME_CHALLENGE";

    std::string startDate;
    std::vector<WelcomeChallengeProgress> progresses;
    FIELDS(startDate, progresses)
};

/// One line of the panel.
struct ChallengeSummary {
    std::string display;
    WelcomeChallengeRequirementType type = WelcomeChallengeRequirementType::None;
    int stage = 0;
};

/// Ladders of goals for a player's first days. It counts nothing itself: a category's points are
/// read from the player's records.
class WelcomeChallengeModule
    : public FeatureModule<WelcomeChallengeModule, UserWelcomeChallengeValue> {
public:
    using Type = WelcomeChallengeRequirementType;

    static WelcomeChallengeSettingsValue& Settings();
    /// Takes the whole game store, and keeps the present settings if it has no table.
    static void ReadGameValue(const Bundle& store);
    /// Null when the settings have no such category.
    static const WelcomeChallengeCategory* GetCategory(Type type);

    /// Starts counting days, unless that has begun already.
    void Unlock();
    /// Very large until the challenge has been started.
    int Day() const;
    std::vector<WelcomeChallengeCategory> ActiveCategories() const;
    std::vector<ChallengeSummary> GetChallengeAndStage();

    /// Brings the points of the active categories up to date.
    void RetrievePoints();
    /// Adds an entry when there is none; the reference lasts until the next one is added.
    WelcomeChallengeProgress& GetProgress(Type type);
    bool IsRewardCollectable(Type type);
    int GetCollectableCount();

    /// Pays the category's current stage behind the loading overlay, then shows the reward page,
    /// which runs `onCollected` as it closes. Does nothing unless the stage is collectable.
    void CollectReward(Type type, Callback<> onCollected);
};

}  // namespace WelcomeChallenge
