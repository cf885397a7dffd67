/*
 * Runs the quest screen: it fills the rows from the cached quests, counts down to the next deal,
 * and sends claims and rerolls to the backend. OnStart fills the rows, binds their buttons by
 * position and starts the countdown. Claim and Reroll turn input off while a request runs, and
 * PopulateEverything or ShowFailure turns it on again. Collected season points go to the season
 * record at once, while the bar on this screen grows as icons reach it.
 */
#include "menus/quests/quest_controller.h"

#include <algorithm>

#include "backend/controllers/user_quest_controller.h"
#include "backend/controllers/user_season_controller.h"
#include "backend/records/user_quest.h"
#include "backend/tables/game_quests.h"
#include "backend/viewers/date_and_time_viewer.h"
#include "backend/viewers/game_quest_viewer.h"
#include "backend/viewers/user_quest_viewer.h"
#include "backend/viewers/user_season_viewer.h"
#include "engine/content/register.h"
#include "engine/core/dates.h"
#include "engine/core/enum_names.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "foundation/data/game_mode_data.h"
#include "foundation/game_debug.h"
#include "foundation/helpers/scene_manager_helper.h"
#include "foundation/scene_names.h"
#include "foundation/sound/sound_so.h"
#include "foundation/widgets/message_boxes.h"
#include "foundation/widgets/null_safe.h"
#include "menus/season_pass/season_pass_hud.h"
#include "menus/widgets/journey_side_board.h"
#include "meta/quests/quest_cell.h"
#include "meta/rewards/collect_reward_page.h"
#include "meta/rewards/scatter_ui.h"
#include "meta/shop/user_coin_text.h"

REGISTER(Quest::QuestController)

namespace Quest {
namespace {

using std::chrono::days;
using Quests = BackendSystem::UserQuestViewer;

/// The special quest is a ladder of this many steps.
constexpr int kSpecialSteps = 3;

/// "05:04:03", or with days "01:05:04:03"; never below zero.
std::string Countdown(TimeSpan left, bool withDays) {
    // A deadline already passed gives a negative span, which is held at zero so that the clock
    // reads 00:00:00.
    const auto seconds =
        std::max<std::int64_t>(0, std::chrono::duration_cast<std::chrono::seconds>(left).count());
    // With days shown, the hours wrap at 24: 104643 seconds are 29 hours, shown as 05 after a day
    // part of 01, giving "01:05:04:03". Without days the hours are left unwrapped.
    const std::int64_t hours = withDays ? seconds / 3600 % 24 : seconds / 3600;
    const std::string clock =
        Format("{0:00}:{1:00}:{2:00}", hours, seconds / 60 % 60, seconds % 60);
    return "New Quest in " + (withDays ? Format("{0:00}:", seconds / 86400) + clock : clock);
}

/// Days from `today` to the next weekly deal: Wednesday, Saturday or Sunday.
int DaysToWeeklyDeal(DateTime today) {
    // The result is never 0, so on a deal day the count already runs to the next one: Wednesday
    // gives 3, for Saturday, and Saturday gives 1, for Sunday. Tuesday and Friday also fall to the
    // default of 1.
    switch (Dates::WeekdayOf(today).c_encoding()) {
        case 0:  // Sunday
        case 3:  // Wednesday
            return 3;
        case 1:
        case 4:
            return 2;
        default:
            return 1;
    }
}

Bundle StandInAnswer(QuestProgressType type) {
    const bool isSpecial = type == QuestProgressType::Special;
    return Bundle::Of({
        {"type", isSpecial ? "Chest" : "SeasonPoints"},
        {"tier", Quests::GetSpecialQuestProgressCompletedCount()},
        {"seasonPoints", 150},
    });
}

}  // namespace

std::string QuestController::DailyCountdown(DateTime today, DateTime now) {
    return Countdown(today + days(1) - now, false);
}

std::string QuestController::WeeklyCountdown(DateTime today, DateTime now) {
    return Countdown(today + days(DaysToWeeklyDeal(today)) - now, true);
}

void QuestController::OnCreate() {
    Journey::JourneySideBoard::SetKey(SceneNames::QUESTS);
}

void QuestController::OnEnable() {
    BackendSystem::OnReceivedInvitation.Add(&invitationHandler, &InvitationHandler::ShowInvitation);
}

void QuestController::OnDisable() {
    BackendSystem::OnReceivedInvitation.Remove(&invitationHandler);
}

void QuestController::OnStart() {
    // If the weekend cannot be told, the panel stays as the scene has it, and the rest of the page
    // still starts.
    try {
        specialQuestPanel->SetActive(BackendSystem::DateAndTimeViewer::GetIsWeekend());
    } catch (const std::exception& error) {
        Log::Warning(error.what());
    }
    invitationHandler.Start();
    PopulateEverything();
    BindRows(daily, QuestProgressType::Daily);
    BindRows(weekly, QuestProgressType::Weekly);
    BindRows(special, QuestProgressType::Special);
    backButton->OnClick.Add(this,
                            [] { SceneManagerHelper::TryLoadScene(SceneNames::LANDING_PAGE); });
    // This is the total the bar shows. It is read once here and then grows with each icon, so the
    // bar moves in step with them.
    seasonPoints = BackendSystem::UserSeasonViewer::GetCurrentUserSeasonPoints();
    seasonPassHUD->Fill(seasonPoints);
    StartRoutine(CountDown());
}

CanvasGroup& QuestController::Group() {
    // The group is looked up on first use and kept, so callers need not care about the order of
    // start-up.
    if (!canvasGroup) {
        canvasGroup = Get<CanvasGroup>();
    }
    return *canvasGroup;
}

void QuestController::SetInteractable(bool isInteractable) {
    Group().interactable = isInteractable;
}

void QuestController::BindRows(const QuestCellGroup& group, QuestProgressType type) {
    for (int i = 0; i < std::ssize(group.cells); ++i) {
        // Each listener captures its row's position, which is later sent to the backend. Rows must
        // therefore stay at the index of their quest.
        group.cells[i]->AddButtonListeners({this, [this, i, type] { Reroll(i, type); }},
                                           {this, [this, i, type] { Claim(i, type); }});
    }
}

void QuestController::PopulateEverything() {
    // Input comes back here, so a successful claim or reroll needs no separate step to end its
    // lock.
    SetInteractable(true);
    PopulateGroup(daily, BackendSystem::userQuest().daily, QuestProgressType::Daily);
    PopulateGroup(weekly, BackendSystem::userQuest().weekly, QuestProgressType::Weekly);
    PopulateSpecial();
    UserCoinText::Refresh();
}

std::string QuestController::DisplayOf(const QuestProgress& quest) const {
    if (quest.categoryIndex == QuestCategory::GameMode) {
        return GameModeDataArrayExtension::Get(gameModeDataArray, quest.key).display;
    }
    return quest.key;
}

void QuestController::PopulateGroup(const QuestCellGroup& group, const QuestProgressGroup& quests,
                                    QuestProgressType type) {
    for (int i = 0; i < std::ssize(group.cells); ++i) {
        QuestCell& cell = *group.cells[i];
        // A row without a quest and a row already collected are both hidden in place, without
        // moving later rows up. With three cells and two quests, the first of them collected, only
        // the middle row shows.
        if (i < std::ssize(quests.progresses) && !quests.progresses[i].isCollected) {
            FillRow(cell, quests.progresses[i], type, quests.rerollsLeft);
        } else {
            cell.SetContentActive(false);
        }
    }
}

void QuestController::FillRow(QuestCell& cell, const QuestProgress& quest, QuestProgressType type,
                              int rerollsLeft) {
    const Entry& entry = BackendSystem::GameQuestViewer::Get(quest.typeIndex);
    const int needed = QuestPointsNeededExtensions::Get(entry.pointsNeeded, type, 0);
    const bool isCompleted = quest.points >= needed;
    cell.SetParentActive(true);
    cell.Fill(quest, entry.GetDesription(quest.categoryIndex, type, 0, DisplayOf(quest)));
    cell.ShowReward(BackendSystem::GameQuestViewer::GetSeasonPoints(type));
    cell.ShowSpecialEventProgress(false);
    // The two flags are never both true: the second needs an unfinished quest and a reroll left.
    // At 10 of 10 points only the first is set.
    cell.ShowButtons(isCompleted, !isCompleted && rerollsLeft > 0);
    cell.SetContentActive(true);
    if (isCompleted) {
        cell.HideProgress();
    } else {
        cell.ShowProgress(static_cast<float>(quest.points), static_cast<float>(needed));
    }
}

void QuestController::PopulateSpecial() {
    if (special.cells.empty()) {
        return;
    }
    QuestCell& cell = *special.cells.front();
    const int count = Quests::GetSpecialQuestProgressCompletedCount();
    // The count of collected steps is also the index of the current one. At 3 there is no next
    // step, so the clamp keeps 2 and the last quest is still there to describe.
    const int step = std::clamp(count, 0, kSpecialSteps - 1);
    const QuestProgress& quest = Quests::GetSpecialQuestProgress(step);
    const Entry& entry = BackendSystem::GameQuestViewer::Get(quest.typeIndex);
    const int target = entry.pointsNeeded.GetSpecial(step);
    const bool isDone = quest.points >= target;

    // A finished step counts before it is collected: with one collected and the second done, this
    // gives 2. With all three collected, the cap keeps it at 3 instead of 4.
    const int completed = std::max(0, std::min(count + (isDone ? 1 : 0), kSpecialSteps));
    const auto steps = static_cast<int>(entry.pointsNeeded.special.size());
    cell.SetContentActive(true);
    cell.Fill(quest, entry.GetDesription(quest.categoryIndex, QuestProgressType::Special, step,
                                         DisplayOf(quest)));
    cell.ShowSpecialEventProgress(true, Format("Completed: {0}/{1}", completed, steps), completed);
    cell.ShowButtons(count < kSpecialSteps && isDone, false);
    // Past the last step there is nothing left to earn, so progress and chest are both hidden, and
    // the button above is already off.
    if (count >= kSpecialSteps) {
        cell.HideProgress();
        cell.HideChest();
        return;
    }
    if (isDone) {
        cell.HideProgress();
    } else {
        cell.ShowProgress(static_cast<float>(quest.points), static_cast<float>(target));
    }
    // Chest numbers start at 1, so step 0 shows chest 1. It glows only while its reward is
    // waiting.
    cell.ShowChest(isDone && !quest.isCollected ? "Glow" : "Normal", step + 1);
}

void QuestController::Claim(int index, QuestProgressType type) {
    // A second press before the answer arrives ends here, so one reward is not requested twice.
    if (!Group().interactable) {
        return;
    }
    SetInteractable(false);
    const QuestCellGroup& group = type == QuestProgressType::Daily    ? daily
                                  : type == QuestProgressType::Weekly ? weekly
                                                                      : special;
    if (index < std::ssize(group.cells)) {
        // The season points burst out of the button that was pressed.
        scatterUI->GetEntity()->SetPosition(group.cells[index]->claimButton->Position());
    }
    lastType = type;
    // The backend has paid once it answers, so the cache takes it whichever screen is open.
    const Ref<QuestController> self = this;
    BackendSystem::UserQuestController::Collect(
        index, type,
        {Owner::App(),
         [self, type](const Bundle& answer) {
             const Bundle b = answer.IsNull() ? StandInAnswer(type) : answer;
             if (b.Has("Gacha")) {
                 int tier = 0;
                 std::vector<GachaItem> items = GachaItem::GetItems(b["Gacha"], tier);
                 CollectRewardPage::coinRewardType = {.isFree = true,
                                                      .reason = "Special Quest Chest Reward"};
                 CollectRewardPage::Show(tier, std::move(items));
             } else {
                 GameDebug::Log("No Gacha from Quest reward");
             }
             const int points = b["seasonPoints"].AsInt();
             BackendSystem::UserSeasonController::AddPoints(points);
             // The points are already recorded by now, so a closed page loses only the animation
             // and the refresh.
             if (self) {
                 self->OnCollected(points);
             }
         }},
        {this, [this](const CloudError& error) { ShowFailure("Failed to Collect!\n", error); }});
}

void QuestController::OnCollected(int points) {
    // Each icon carries five points, so 150 points send 30 icons. The callback adds those five to
    // the bar's total and refills it with a sound.
    scatterUI->Spawn(points / POINTS_PER_SCATTER_OBJ, {this, [this] {
                                                           seasonPoints += POINTS_PER_SCATTER_OBJ;
                                                           seasonPassHUD->Fill(seasonPoints);
                                                           fillSound->PlaySound();
                                                       }});
    Journey::JourneySideBoard::RefreshNotification();
    PopulateEverything();
}

void QuestController::Reroll(int index, QuestProgressType type) {
    if (!Group().interactable) {
        return;
    }
    // The choice is kept in members because the request is only sent once the player agrees.
    rerollIndex = index;
    rerollType = type;
    ConfirmationMessageBox::Show({
        .onYes = {this,
                  [this] {
                      // Input is locked only on yes, so declining leaves nothing to undo.
                      SetInteractable(false);
                      BackendSystem::UserQuestController::Reroll(
                          rerollIndex, rerollType,
                          {this, [this](const Bundle&) { PopulateEverything(); }},
                          {this, [this](const CloudError& error) {
                               ShowFailure("Failed to Reroll!\n", error);
                           }});
                  }},
        .message = Format("Refresh {0} Quest?", EnumName(type)),
    });
}

void QuestController::ShowFailure(const std::string& heading, const CloudError& error) {
    // The quests are unchanged after a failure, so input is restored without filling the rows
    // again.
    SetInteractable(true);
    AlertMessageBox::ShowScene(heading + error.information);
}

Routine QuestController::CountDown() {
    const DateTime today = Dates::DayOf(Clock::UtcNow());
    while (true) {
        const DateTime now = Clock::UtcNow();
        // Either label may be absent from the scene, so each is tested before it is written.
        if (daily.deadline) {
            daily.deadline->SetText(DailyCountdown(today, now));
        }
        if (weekly.deadline) {
            weekly.deadline->SetText(WeeklyCountdown(today, now));
        }
        co_await RealSeconds(1);
    }
}

}  // namespace Quest
