/*
 * Answers questions about the player's daily, weekly and special quests from one record, and packs
 * that record into a Bundle. Daily and weekly quests are counted independently of one another,
 * while the special quest is a sequence whose current step is worked out from the collected flags.
 */
#include "backend/viewers/user_quest_viewer.h"

#include <algorithm>

#include "backend/controllers/user_quest_controller.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "foundation/game_debug.h"

using Viewer = BackendSystem::UserQuestViewer;

namespace {

/// The backend zeroes the points of a collected quest, which is what takes it off this count.
int CountReached(const QuestProgressGroup& quests, QuestProgressType group) {
    const auto isReached = [group](const QuestProgress& quest) {
        return BackendSystem::UserQuestController::GetIsPointsNeedAchieved(quest, group);
    };
    return static_cast<int>(std::ranges::count_if(quests.progresses, isReached));
}

// Sends type and category twice, once through the accessor and once as the integer behind it.
Bundle AsBundle(const QuestProgress& quest) {
    return Bundle::Of({
        {"type", quest.type()},
        {"typeIndex", static_cast<int>(quest.typeIndex)},
        {"category", quest.category()},
        {"categoryIndex", static_cast<int>(quest.categoryIndex)},
        {"key", quest.key},
        {"points", quest.points},
        {"growth", quest.growth},
        {"isCollected", quest.isCollected},
    });
}

Bundle AsBundle(const QuestProgressGroup& group) {
    Bundle progresses = Bundle::EmptyList();
    for (const QuestProgress& quest : group.progresses) {
        progresses.Add(AsBundle(quest));
    }
    return Bundle::Of({{"completedCount", group.completedCount},
                       {"rerollsLeft", group.rerollsLeft},
                       {"progresses", progresses}});
}

}  // namespace

// This number is stored in the record; it is not derived from the progresses here.
int Viewer::GetDailyCompletedCount() {
    return userQuest().daily.completedCount;
}

int Viewer::GetWeeklyCompletedCount() {
    return userQuest().weekly.completedCount;
}

int Viewer::GetSpecialCompletedCount() {
    return userQuest().special.completedCount;
}

int Viewer::GetSpecialQuestProgressCompletedCount() {
    const std::vector<QuestProgress>& steps = userQuest().special.progresses;
    // Searches for the first step whose isCollected is false. Flags of true, true, false give 2;
    // if all three are true the search ends at the end of the list and gives 3, which is no valid
    // index.
    const auto open = std::ranges::find(steps, false, &QuestProgress::isCollected);
    return static_cast<int>(open - steps.begin());
}

const QuestProgress& Viewer::GetSpecialQuestProgress(int index) {
    // Static, because the returned reference must outlive the call.
    static const QuestProgress none;
    const std::vector<QuestProgress>& steps = userQuest().special.progresses;
    if (index < 0 || index >= std::ssize(steps)) {
        Log::Warning(Format("The special quest has no step {0}", index));
        return none;
    }
    return steps[index];
}

int Viewer::GetDailyUncollected() {
    return CountReached(userQuest().daily, QuestProgressType::Daily);
}

int Viewer::GetWeeklyUncollected() {
    return CountReached(userQuest().weekly, QuestProgressType::Weekly);
}

// Looks at the current step alone, so the result is at most 1 even when later steps have their
// points too.
int Viewer::GetSpecialUncollected() {
    const std::vector<QuestProgress>& steps = userQuest().special.progresses;
    const int step = GetSpecialQuestProgressCompletedCount();
    // The bounds test has to come first: once all steps are collected, or when there are none,
    // step equals the size and must not be used as an index.
    const bool isReady = step < std::ssize(steps) && UserQuestController::GetIsPointsNeedAchieved(
                                                         steps[step], QuestProgressType::Special);
    return isReady ? 1 : 0;
}

int Viewer::GetUncollected() {
    return GetDailyUncollected() + GetWeeklyUncollected() + GetSpecialUncollected();
}

Bundle Viewer::GetAsBundle() {
    Bundle quests = Bundle::Of({{"daily", AsBundle(userQuest().daily)},
                                {"weekly", AsBundle(userQuest().weekly)},
                                {"special", AsBundle(userQuest().special)}});
    // The JSON text is built on each call, before the log sees it.
    GameDebug::Log("GetAsBundle() json: " + quests.ToJson());
    return quests;
}
