/*
 * Keeps the daily, weekly and special quests in the cache, counts finished matches toward them,
 * and has the backend reroll or collect them. Process walks the three groups in turn, changes the
 * cached quests in place and gathers copies of those that moved. Reroll and Collect run a batch
 * and load its answer over the cache before the caller hears of it, so local counts give way to
 * what the backend returns.
 */
#include "backend/controllers/user_quest_controller.h"

#include "backend/records/session_record.h"
#include "backend/viewers/game_quest_viewer.h"
#include "backend/viewers/user_quest_viewer.h"
#include "engine/core/enum_names.h"
#include "foundation/helpers/enum_parser.h"
#include "foundation/reports/game_reports.h"

using Controller = BackendSystem::UserQuestController;

namespace {

/// Stands in for a type that this version does not know.
constexpr QuestType kFallbackQuestType = QuestType::Win;

// These names serve both as keys in the player store and as the "type" parameter of the batches,
// so a change here affects reading and sending alike.
const char* StoredNameOf(QuestProgressType group) {
    switch (group) {
        case QuestProgressType::Daily:
            return "daily";
        case QuestProgressType::Weekly:
            return "weekly";
        case QuestProgressType::Special:
            return "special";
        default:
            return "mission";
    }
}

/// The parser also takes numbers, which need not stand for any member.
template <class Enum>
Enum ReadName(const Bundle& stored, Enum fallback) {
    const Enum value = EnumParser::ParseToType(stored.AsString(), fallback);
    // A number with no member behind it has an empty name, and is replaced before it can reach the
    // lookups by type.
    return EnumName(value).empty() ? fallback : value;
}

QuestProgress ReadQuest(const Bundle& stored) {
    return {
        .typeIndex = ReadName(stored["type"], kFallbackQuestType),
        .categoryIndex = ReadName(stored["category"], QuestCategory::Generic),
        .key = stored["key"].AsString(),
        .points = stored["points"].AsInt(),
        .isCollected = stored["isCollected"].AsBool(),
    };
}

// Builds a new group instead of adding to the cached one, so loading again does not double the
// quests.
QuestProgressGroup LoadProgress(const Bundle& result, QuestProgressType group) {
    const Bundle& stored = result[UserQuest::KEY][StoredNameOf(group)];
    QuestProgressGroup quests{.completedCount = stored["completedCount"].AsInt(),
                              .rerollsLeft = stored["rerollsLeft"].AsInt()};
    for (const Bundle& quest : stored["progresses"].AsList()) {
        quests.progresses.push_back(ReadQuest(quest));
    }
    return quests;
}

/// What one match adds to a quest of the type.
int GetOffset(QuestType type, const SessionRecord& record) {
    // Yes-or-no results add at most 1 a match, while amounts add in full: 3 kills move a Knockout
    // quest by 3, and a victory moves a Win quest by 1.
    switch (type) {
        case QuestType::Win:
            return record.isWin() ? 1 : 0;
        case QuestType::Knockout:
            return record.kills;
        case QuestType::Knock:
            return record.knockEnemiesToWalls;
        case QuestType::Damage:
            return record.damagedDealt;
        case QuestType::Heal:
            return record.healthHealed;
        case QuestType::Play_Again:
            return record.isPlayAgain ? 1 : 0;
        case QuestType::Premade_Team:
            return record.isPremadeTeam ? 1 : 0;
    }
    // For a value outside the cases above; 0 makes Advance leave the quest alone.
    return 0;
}

bool GetIsSkipProcess(const QuestProgress& quest, const SessionRecord& record,
                      QuestProgressType group) {
    // A quest bound to a character or a mode counts only matches played with exactly that key. The
    // last test keeps finished quests out of Advance, so points stop growing at the target and a
    // completion is not reported again by the next match.
    return quest.isCollected ||
           (quest.categoryIndex == QuestCategory::Character && quest.key != record.character) ||
           (quest.categoryIndex == QuestCategory::GameMode && quest.key != record.gameMode) ||
           Controller::GetIsPointsNeedAchieved(quest, group);
}

void TrackCompleted(const QuestProgress& quest, QuestProgressType group) {
    GameReports::Send(QuestCompletedEvent{
        .quest_progression_type = std::string(EnumName(group)),
        .quest_type = quest.type(),
        .quest_category = quest.category(),
    });
}

/// False when the match did nothing for the quest.
bool Advance(QuestProgress& quest, const SessionRecord& record, QuestProgressType group) {
    const int offset = GetOffset(quest.typeIndex, record);
    if (offset == 0) {
        return false;
    }
    quest.points += offset;
    // Growth is this match's share and points are the sum: 8 points and 3 kills give 11 points and
    // a growth of 3.
    quest.growth = offset;
    if (Controller::GetIsPointsNeedAchieved(quest, group)) {
        TrackCompleted(quest, group);
    }
    return true;
}

void ProcessProgress(const SessionRecord& record, QuestProgressGroup& quests,
                     QuestProgressType group, std::vector<ProcessedQuestProgress>& advanced) {
    for (QuestProgress& quest : quests.progresses) {
        if (GetIsSkipProcess(quest, record, group)) {
            continue;
        }
        if (Advance(quest, record, group)) {
            // The copy is taken after Advance, so it carries the new points and growth.
            advanced.push_back({.progressType = group, .progress = quest});
        }
        // The special quests are the steps of one ladder, and a match counts toward one step.
        if (group == QuestProgressType::Special) {
            // This ends the walk at the first quest that was not skipped, even if the match added
            // nothing to it. With the first step collected and the second open, only the second
            // can grow; going on would let one match fill later steps too.
            return;
        }
    }
}

void RunQuestBatch(const char* name, int index, QuestProgressType group,
                   std::function<void(const Bundle&)> onAnswer, BackendFailure onError) {
    // Set before the call, so that they already describe this request when its answer arrives, and
    // they stay set if it fails.
    Controller::lastIndex = index;
    Controller::lastType = group;
    BackendSystem::InvokeUserBatchWithParams(
        name, Bundle::Of({{"index", index}, {"type", StoredNameOf(group)}}),
        {Owner::App(), std::move(onAnswer)}, std::move(onError));
}

}  // namespace

void Controller::Load(const Bundle& result) {
    // An absent answer keeps the cached quests, with the matches counted since the last load.
    if (result.IsNull()) {
        return;
    }
    userQuest().daily = LoadProgress(result, QuestProgressType::Daily);
    userQuest().weekly = LoadProgress(result, QuestProgressType::Weekly);
    userQuest().special = LoadProgress(result, QuestProgressType::Special);
}

std::vector<ProcessedQuestProgress> Controller::Process(const SessionRecord& record) {
    std::vector<ProcessedQuestProgress> advanced;
    ProcessProgress(record, userQuest().daily, QuestProgressType::Daily, advanced);
    ProcessProgress(record, userQuest().weekly, QuestProgressType::Weekly, advanced);
    ProcessProgress(record, userQuest().special, QuestProgressType::Special, advanced);
    return advanced;
}

bool Controller::GetIsPointsNeedAchieved(const QuestProgress& quest, QuestProgressType group) {
    // The target follows from the quest's type, its group and the current special step, which is
    // looked up afresh on each call. Meeting it exactly is enough: 10 points satisfy a target of
    // 10.
    const QuestPointsNeeded& targets = GameQuestViewer::Get(quest.typeIndex).pointsNeeded;
    const int step = UserQuestViewer::GetSpecialQuestProgressCompletedCount();
    return quest.points >= QuestPointsNeededExtensions::Get(targets, group, step);
}

void Controller::Reroll(int index, QuestProgressType group, BackendAnswer onComplete,
                        BackendFailure onError) {
    const auto onAnswer = [onComplete](const Bundle& result) {
        // Loaded first, so that onComplete finds the rerolled quest in the cache.
        Load(result);
        onComplete(result);
    };
    RunQuestBatch("Quests_Reroll", index, group, onAnswer, std::move(onError));
}

void Controller::Collect(int index, QuestProgressType group, BackendAnswer onComplete,
                         BackendFailure onError) {
    if (group == QuestProgressType::Special) {
        // The completed count doubles as the index of the current step: with 2 steps done, that is
        // index 2. It is also what ends up in lastIndex.
        index = UserQuestViewer::GetSpecialQuestProgressCompletedCount();
    }
    const auto onAnswer = [onComplete](const Bundle& result) {
        Load(result);
        // The same answer refreshes the cached season, again before onComplete, so the caller sees
        // quests and season in step.
        LoadUserSeasonWithBundle(result);
        onComplete(result);
    };
    RunQuestBatch("Quests_Collect", index, group, onAnswer, std::move(onError));
}
