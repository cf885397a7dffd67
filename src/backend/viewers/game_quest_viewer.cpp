/*
 * Looks up quest entries and season points in the table from gameQuests().
 */
#include "backend/viewers/game_quest_viewer.h"

#include <algorithm>

const Quest::Entry& BackendSystem::GameQuestViewer::Get(QuestType type) {
    // Static because a reference to it is returned. Its description is empty, which tells it from
    // the rows of the default table.
    static const Quest::Entry none;
    const std::vector<Quest::Entry>& entries = gameQuests().entries;
    const auto found = std::ranges::find(entries, type, &Quest::Entry::type);
    return found == entries.end() ? none : *found;
}

int BackendSystem::GameQuestViewer::GetSeasonPoints(QuestProgressType group) {
    if (group == QuestProgressType::Daily) {
        return gameQuests().dailySeasonPoints;
    }
    return group == QuestProgressType::Weekly ? gameQuests().weeklySeasonPoints : 0;
}
