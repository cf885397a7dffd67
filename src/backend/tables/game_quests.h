#pragma once

#include "backend/records/quest_types.h"
#include "engine/core/fields.h"

#include <string>
#include <vector>

/// A quest type's target in each group.
struct QuestPointsNeeded {
    int daily = 0;
    int weekly = 0;
    /// One for each step of the special quest.
    std::vector<int> special;
    FIELDS(daily, weekly, special)

    /// 0, with a warning, for a step that does not exist.
    int GetSpecial(int index) const;
};

namespace QuestPointsNeededExtensions {

/// The target in `group`; 0, with a warning, when it has none.
int Get(const QuestPointsNeeded& pointsNeeded, QuestProgressType group, int specialIndex);

}  // namespace QuestPointsNeededExtensions

namespace Quest {

struct Entry {
    QuestType type = QuestType::Damage;
    /// "{0}" stands for the target.
    std::string description;
    QuestPointsNeeded pointsNeeded;
    FIELDS(type, description, pointsNeeded)

    /// "Win 3 times", "Win 3 times as Blue", "Win 3 times in Payload". `display` names the
    /// character or mode that the quest is bound to.
    std::string GetDesription(QuestCategory category, int target, const std::string& display) const;
    /// The same with the group's own target.
    std::string GetDesription(QuestCategory category, QuestProgressType group, int specialIndex,
                              const std::string& display) const;
};

}  // namespace Quest

struct GameQuests {
    GameQuests();

    int dailySeasonPoints = 150;
    int weeklySeasonPoints = 150;
    /// The chest that each step of the special quest pays.
    std::vector<int> specialChestTiers = {1, 2, 3};
    std::vector<Quest::Entry> entries;
    FIELDS(dailySeasonPoints, weeklySeasonPoints, specialChestTiers, entries)
};
