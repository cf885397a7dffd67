/*
 * Shows the quests a match advanced in a fixed number of rows, over several pages if need be. On
 * start the quest list, led by the game mode's mission if that grew, becomes the panel's own set,
 * from which each page is drawn into the cells and a slot noted for each row in use. The entrance
 * animation later fills the bars from those slots, while a page change shows the final figures at
 * once.
 */
#include "meta/results/game_result_quest_panel.h"

#include "backend/records/missions.h"
#include "backend/tables/game_quests.h"
#include "backend/viewers/game_quest_viewer.h"
#include "backend/viewers/user_quest_viewer.h"
#include "engine/animation/animator.h"
#include "engine/content/register.h"
#include "engine/core/time.h"
#include "engine/ui/label.h"
#include "foundation/data/game_mode_data.h"
#include "foundation/sound/sound_so.h"
#include "foundation/widgets/null_safe.h"
#include "meta/quests/quest_cell.h"

REGISTER(GameResultQuestNextButton)
REGISTER(GameResultQuestPrevButton)
REGISTER(GameResultQuestPanel, &GameResultQuestPanel::FillBarInCells)

namespace {

// A mission brings its own goal. A quest's goal comes from the backend's table and also depends on
// how many special quests are completed.
int PointsNeeded(const ProcessedQuestProgress& entry) {
    if (entry.isMission) {
        return entry.progress.goal;
    }
    return QuestPointsNeededExtensions::Get(
        BackendSystem::GameQuestViewer::Get(entry.progress.typeIndex).pointsNeeded,
        entry.progressType,
        BackendSystem::UserQuestViewer::GetSpecialQuestProgressCompletedCount());
}

bool IsCompleted(const ProcessedQuestProgress& entry) {
    return entry.progress.points >= PointsNeeded(entry);
}

// Wraps the mission so that it fits the same rows. `isMission` keeps `PointsNeeded` and
// `GetObjective` away from the quest table, as no `typeIndex` is set here.
ProcessedQuestProgress AsQuest(const ProcessedUserGameModeProgression& mission) {
    return {.isMission = true,
            .progressType = QuestProgressType::Mission,
            .progress = {.categoryIndex = QuestCategory::GameMode,
                         .key = mission.key,
                         .points = mission.points,
                         .growth = mission.growth,
                         .display = mission.display,
                         .goal = mission.goal}};
}

}  // namespace

void GameResultQuestPanel::Validate() const {
    // `Setup` divides by the number of cells.
    if (cells.empty()) {
        throw std::invalid_argument("the panel needs at least one cell");
    }
}

void GameResultQuestPanel::OnEnable() {
    GameButton::AddAction(GameResultQuestNextButton::KEY,
                          {this, &GameResultQuestPanel::ToNextPage});
    GameButton::AddAction(GameResultQuestPrevButton::KEY,
                          {this, &GameResultQuestPanel::ToPrevPage});
}

void GameResultQuestPanel::OnDisable() {
    GameButton::RemoveAction(GameResultQuestNextButton::KEY);
    GameButton::RemoveAction(GameResultQuestPrevButton::KEY);
}

void GameResultQuestPanel::OnStart() {
    std::vector<ProcessedQuestProgress> list = processedQuestProgressSet->value;
    const ProcessedUserGameModeProgression& mission = processedUserGameModeProgression->value;
    if (mission.isMission() && mission.growth > 0) {
        list.insert(list.begin(), AsQuest(mission));
    }
    Setup(std::move(list));
}

void GameResultQuestPanel::Setup(std::vector<ProcessedQuestProgress> list) {
    const Ref<CanvasGroup> canvasGroup = Get<CanvasGroup>();
    CanvasGroupExtensions::NullSafeSetClickable(canvasGroup, !list.empty());
    CanvasGroupExtensions::NullSafeSetAlpha(canvasGroup, list.empty() ? 0 : 1);
    // The page count below needs at least one quest: `size() - 1` is unsigned and would wrap round
    // to a huge number.
    if (list.empty()) {
        return;
    }
    processedSet = std::move(list);
    // Rounds up: with 3 cells, 6 quests give 5 / 3 + 1 = 2 pages and 7 give 6 / 3 + 1 = 3.
    pageCount = static_cast<int>((processedSet.size() - 1) / cells.size()) + 1;
    if (pageCount == 1) {
        GameButton::HideAll(GameResultQuestNextButton::KEY);
        GameButton::HideAll(GameResultQuestPrevButton::KEY);
    }
    RefreshCells();
    RefreshPageNumber();
    progressedText->SetText(Format("Quest progressed:{0}", processedSet.size()));
    const auto completed = std::ranges::count_if(processedSet, IsCompleted);
    completedText->SetText(completed > 0 ? Format("Quest completed:{0}", completed) : "");
}

void GameResultQuestPanel::RefreshCells() {
    // Rows in use come first, so `cellSlots[i]` belongs to `cells[i]`. With 7 quests and 3 cells,
    // page index 2 starts at quest 6 and uses one row.
    cellSlots.clear();
    size_t index = cells.size() * pageIndex;
    for (const Ref<Quest::QuestCell>& cell : cells) {
        cell->SetParentActive(index < processedSet.size());
        if (index < processedSet.size()) {
            cellSlots.push_back(PopulateCell(*cell, processedSet[index]));
        }
        ++index;
    }
}

GameResultQuestCellSlot GameResultQuestPanel::PopulateCell(
    Quest::QuestCell& cell, const ProcessedQuestProgress& entry) const {
    const int needed = PointsNeeded(entry);
    const int before = entry.progress.points - entry.progress.growth;
    // With 12 points, 5 of them new, and 10 needed, the bar goes from 7 to 10, a growth of 3. If
    // the goal was passed before the match, `before` exceeds `after` and the growth is held at 0.
    const int after = std::max(std::min(entry.progress.points, needed), 0);
    cell.Fill(entry.progress, GetObjective(entry));
    cell.ShowProgress(static_cast<float>(isFilling ? std::min(before, after) : after),
                      static_cast<float>(needed));
    cell.ShowComplete(IsCompleted(entry));
    cell.HideChest();
    return {.pointsNeeded = needed, .points = after, .growth = std::max(after - before, 0)};
}

std::string GameResultQuestPanel::GetObjective(const ProcessedQuestProgress& entry) const {
    const QuestProgress& quest = entry.progress;
    if (entry.isMission) {
        return quest.display;
    }
    const bool isForMode = quest.categoryIndex == QuestCategory::GameMode;
    const std::string& boundTo =
        isForMode ? GameModeDataArrayExtension::Get(gameModeDataArray, quest.key).display
                  : quest.key;
    return BackendSystem::GameQuestViewer::Get(quest.typeIndex)
        .GetDesription(quest.categoryIndex, PointsNeeded(entry), boundTo);
}

void GameResultQuestPanel::RefreshPageNumber() {
    pageNumberText->SetText(pageCount > 1 ? Format("{0}/{1}", pageIndex + 1, pageCount) : "");
}

void GameResultQuestPanel::ChangePage(int offset) {
    // Cleared before the cells are redrawn, so that they show the final points.
    isFilling = false;
    animator->SetTrigger("Change");
    // Adding `pageCount` keeps the sum from going negative: a step back from page 0 of 3 gives (0
    // - 1 + 3) % 3 = 2.
    pageIndex = (pageIndex + offset + pageCount) % pageCount;
    RefreshCells();
    RefreshPageNumber();
    // A bar still filling would write the old page's points into the new rows.
    StopAllRoutines();
}

void GameResultQuestPanel::FillBarInCells() {
    for (size_t row = 0; row < cellSlots.size(); ++row) {
        StartRoutine(FillBar(cells[row], cellSlots[row]));
    }
}

// Takes both arguments by value, as the routine outlives the call and a page change empties
// `cellSlots`.
Routine GameResultQuestPanel::FillBar(Ref<Quest::QuestCell> cell,
                                      GameResultQuestCellSlot slot) const {
    const float duration = cellBarFillDuration->value;
    const float start = Time::Now();
    for (float done = 0; duration > 0 && done < 1;) {
        co_await NextFrame();
        done = std::min((Time::Now() - start) / duration, 1.0F);
        // Counts back from the end: with 10 points and a growth of 3, halfway gives 10 - 0.5 * 3 =
        // 8.5.
        const float points = static_cast<float>(slot.points) - (1 - done) * slot.growth;
        cell->ShowProgress(std::max(points, 0.0F), static_cast<float>(slot.pointsNeeded));
    }
}
