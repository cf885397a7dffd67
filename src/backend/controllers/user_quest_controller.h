#pragma once

#include "backend/backend_system.h"
#include "backend/records/user_quest.h"

struct SessionRecord;

class BackendSystem::UserQuestController {
public:
    /// Which quest the last reroll or collect was about.
    static inline int lastIndex = 0;
    static inline QuestProgressType lastType = QuestProgressType::Daily;

    /// Reads the quests from the whole player store or a batch's answer, unless that is absent.
    static void Load(const Bundle& result);

    /// Counts a finished match toward the quests, and gives those that it advanced.
    static std::vector<ProcessedQuestProgress> Process(const SessionRecord& record);
    /// Special quests are all measured against the target of the current step.
    static bool GetIsPointsNeedAchieved(const QuestProgress& quest, QuestProgressType group);

    static void Reroll(int index, QuestProgressType group, BackendAnswer onComplete,
                       BackendFailure onError);
    /// The special group ignores `index` and collects its current step.
    static void Collect(int index, QuestProgressType group, BackendAnswer onComplete,
                        BackendFailure onError);
};
