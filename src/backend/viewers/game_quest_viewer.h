#pragma once

#include "backend/backend_system.h"
#include "backend/tables/game_quests.h"

class BackendSystem::GameQuestViewer {
public:
    /// An empty entry for a type that the table lacks.
    static const Quest::Entry& Get(QuestType type);
    /// What a finished quest of the group pays; 0 for the groups that pay otherwise.
    static int GetSeasonPoints(QuestProgressType group);
};
