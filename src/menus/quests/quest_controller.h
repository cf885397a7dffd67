#pragma once

#include <string>
#include <vector>

#include "backend/records/quest_types.h"
#include "backend/social/invitation_handler.h"
#include "engine/core/clock.h"
#include "engine/scene/component.h"

class Bundle;
class Button;
class CanvasGroup;
class GameModeDataArray;
class Label;
class SeasonPassHUD;
class SfxSO;
struct CloudError;
struct QuestProgress;
struct QuestProgressGroup;

namespace TumboFray::UI::Scatter {
class ScatterUI;
}

namespace Quest {

class QuestCell;

/// The rows of one group of quests, and the time until the group is dealt again.
struct QuestCellGroup {
    OptionalRef<Label> deadline;
    std::vector<Ref<QuestCell>> cells;
    FIELDS(deadline, cells)
};

/// The "Quests" scene: the daily and weekly quests and, at weekends, the special one's ladder.
class QuestController : public Component {
public:
    /// Season points per icon that flies into the bar.
    static constexpr int POINTS_PER_SCATTER_OBJ = 5;

    Ref<GameModeDataArray> gameModeDataArray;
    Ref<SfxSO> fillSound;
    Ref<Button> backButton;
    Ref<TumboFray::UI::Scatter::ScatterUI> scatterUI;
    Ref<SeasonPassHUD> seasonPassHUD;
    Ref<Entity> specialQuestPanel;
    QuestCellGroup special;
    QuestCellGroup daily;
    QuestCellGroup weekly;
    FIELDS(gameModeDataArray, fillSound, backButton, scatterUI, seasonPassHUD, specialQuestPanel,
           special, daily, weekly)

    /// "New Quest in 05:04:03": the daily quests come at every UTC midnight.
    static std::string DailyCountdown(DateTime today, DateTime now);
    /// "New Quest in 01:05:04:03": the weekly ones on Wednesday, Saturday and Sunday.
    static std::string WeeklyCountdown(DateTime today, DateTime now);

    void PopulateEverything();
    void Claim(int index, QuestProgressType type);
    void Reroll(int index, QuestProgressType type);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;

    CanvasGroup& Group();
    void SetInteractable(bool isInteractable);
    void PopulateGroup(const QuestCellGroup& group, const QuestProgressGroup& quests,
                       QuestProgressType type);
    void FillRow(QuestCell& cell, const QuestProgress& quest, QuestProgressType type,
                 int rerollsLeft);
    void PopulateSpecial();
    std::string DisplayOf(const QuestProgress& quest) const;
    void BindRows(const QuestCellGroup& group, QuestProgressType type);
    void OnCollected(int points);
    void ShowFailure(const std::string& heading, const CloudError& error);
    Routine CountDown();

    QuestProgressType lastType = QuestProgressType::Daily;
    int seasonPoints = 0;
    int rerollIndex = 0;
    QuestProgressType rerollType = QuestProgressType::Daily;
    InvitationHandler invitationHandler;
    Ref<CanvasGroup> canvasGroup;
};

}  // namespace Quest
