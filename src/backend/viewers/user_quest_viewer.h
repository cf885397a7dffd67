#pragma once

#include "backend/backend_system.h"
#include "backend/records/user_quest.h"

class BackendSystem::UserQuestViewer {
public:
    static int GetDailyCompletedCount();
    static int GetWeeklyCompletedCount();
    static int GetSpecialCompletedCount();

    /// The current step of the special quest: the first not collected, or else their number.
    static int GetSpecialQuestProgressCompletedCount();
    /// An empty quest, with a warning, when there is no such step.
    static const QuestProgress& GetSpecialQuestProgress(int index);

    /// How many quests have reached their target, for the badges.
    static int GetDailyUncollected();
    static int GetWeeklyUncollected();
    static int GetSpecialUncollected();
    static int GetUncollected();

    /// The whole record, as "GameEnd" takes it.
    static Bundle GetAsBundle();
};
