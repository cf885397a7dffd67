/*
 * Holds the targets and texts of the quests and joins them into the sentence that describes a
 * quest. A group picks its target through QuestPointsNeededExtensions::Get, then GetDesription
 * puts that number into the entry's text and adds the bound character or mode. A target that the
 * table lacks becomes 0 with a warning in the log, so the caller still gets a text.
 */
#include "backend/tables/game_quests.h"

#include "engine/core/format.h"
#include "engine/core/log.h"

int QuestPointsNeeded::GetSpecial(int index) const {
    if (index < 0 || index >= std::ssize(special)) {
        Log::Warning(Format("The quest table has no special step {0}", index));
        return 0;
    }
    return special[index];
}

int QuestPointsNeededExtensions::Get(const QuestPointsNeeded& pointsNeeded, QuestProgressType group,
                                     int specialIndex) {
    switch (group) {
        case QuestProgressType::Daily:
            return pointsNeeded.daily;
        case QuestProgressType::Weekly:
            return pointsNeeded.weekly;
        case QuestProgressType::Special:
            return pointsNeeded.GetSpecial(specialIndex);
        default:
            Log::Warning("A mission's target is not in the quest table");
            return 0;
    }
}

std::string Quest::Entry::GetDesription(QuestCategory category, int target,
                                        const std::string& display) const {
    std::string objective = Format(description, target);
    switch (category) {
        case QuestCategory::Character:
            return objective + " as " + display;
        case QuestCategory::GameMode:
            return objective + " in " + display;
        default:
            return objective;
    }
}

std::string Quest::Entry::GetDesription(QuestCategory category, QuestProgressType group,
                                        int specialIndex, const std::string& display) const {
    // With the Win row, Special and index 1 the target is 5, which gives "Win 5 times" before any
    // character or mode is added.
    return GetDesription(
        category, QuestPointsNeededExtensions::Get(pointsNeeded, group, specialIndex), display);
}

// The numbers are daily, weekly and then the special steps. Only Win lists steps; the other rows
// leave that vector empty, so GetSpecial gives 0 for them at any index.
GameQuests::GameQuests()
    : entries{
          {QuestType::Win, "Win {0} times", {3, 7, {3, 5, 7}}},
          {QuestType::Knockout, "Knockout {0} enemies", {7, 16}},
          {QuestType::Knock, "Knock {0} enemies against the wall", {10, 25}},
          {QuestType::Damage, "Deal {0} damage", {2000, 5000}},
          {QuestType::Heal, "Heal {0} HP", {750, 2000}},
          {QuestType::Play_Again, "Play again {0} Times", {3, 7}},
      } {}
