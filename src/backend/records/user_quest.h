#pragma once

#include "backend/records/quest_types.h"
#include "engine/core/fields.h"
#include "foundation/values/scriptable_value.h"

#include <set>
#include <string>
#include <vector>

/// One of the player's quests.
struct QuestProgress {
    QuestType typeIndex = QuestType::Win;
    QuestCategory categoryIndex = QuestCategory::Generic;
    /// The character or mode that the quest is bound to; meaningless for a generic quest.
    std::string key;
    int points = 0;
    /// What the last match that counted added.
    int growth = 0;
    bool isCollected = false;
    /// Text and target of a mission's row on the result panel; never stored.
    std::string display;
    int goal = 0;
    FIELDS(typeIndex, categoryIndex, key, points, growth, isCollected, display, goal)

    /// The names of the two enumerations, as stored and reported.
    std::string type() const;
    std::string category() const;
};

struct QuestProgressGroup {
    int completedCount = 0;
    int rerollsLeft = 0;
    std::vector<QuestProgress> progresses;
};

/// The client's copy of the quests. The backend deals, renews and pays them.
struct UserQuest {
    static constexpr char KEY[] = "USER_QUESTS";

    /// Holds placeholders until the first load.
    UserQuest();

    QuestProgressGroup daily;
    QuestProgressGroup weekly;
    QuestProgressGroup special;

    /// The keys of all quests, collected or not.
    std::set<std::string> GetKeys() const;
};

/// A quest as the last match left it, kept for the result screen.
struct ProcessedQuestProgress {
    bool isMission = false;
    QuestProgressType progressType = QuestProgressType::Daily;
    QuestProgress progress;
    FIELDS(isMission, progressType, progress)
};

class ProcessedQuestProgressSet : public ScriptableValue<std::vector<ProcessedQuestProgress>> {};
