#pragma once

#include <vector>

#include "backend/records/user_quest.h"
#include "foundation/widgets/game_button.h"

class Animator;
class GameModeDataArray;
class Label;
class ProcessedUserGameModeProgressionValue;

namespace Quest {
class QuestCell;
}

class GameResultQuestNextButton : public GameButton {
public:
    static constexpr const char* KEY = "Next";
    GameResultQuestNextButton() { GameButton::SetKey(KEY); }
};

class GameResultQuestPrevButton : public GameButton {
public:
    static constexpr const char* KEY = "Prev";
    GameResultQuestPrevButton() { GameButton::SetKey(KEY); }
};

/// Where a row's bar is headed.
struct GameResultQuestCellSlot {
    int pointsNeeded = 0;
    /// After the match, and no more than are needed.
    int points = 0;
    /// How many of them the bar fills in.
    int growth = 0;
};

/// The quests that the match advanced, a page of rows at a time. Unseen when there are none.
/// It needs a `CanvasGroup` beside it.
class GameResultQuestPanel : public Component {
public:
    Ref<ProcessedQuestProgressSet> processedQuestProgressSet;
    Ref<ProcessedUserGameModeProgressionValue> processedUserGameModeProgression;
    Ref<GameModeDataArray> gameModeDataArray;
    Ref<FloatValue> cellBarFillDuration;
    Ref<Label> pageNumberText;
    Ref<Label> progressedText;
    Ref<Label> completedText;
    /// Takes the trigger "Change".
    Ref<Animator> animator;
    std::vector<Ref<Quest::QuestCell>> cells;
    FIELDS(processedQuestProgressSet, processedUserGameModeProgression, gameModeDataArray,
           cellBarFillDuration, pageNumberText, progressedText, completedText, animator, cells)

    void Validate() const override;

    /// The panel's entrance animation calls it.
    void FillBarInCells();
    void ToNextPage(int /*index*/) { ChangePage(1); }
    void ToPrevPage(int /*index*/) { ChangePage(-1); }

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    void Setup(std::vector<ProcessedQuestProgress> list);
    void RefreshCells();
    GameResultQuestCellSlot PopulateCell(Quest::QuestCell& cell,
                                         const ProcessedQuestProgress& entry) const;
    std::string GetObjective(const ProcessedQuestProgress& entry) const;
    void RefreshPageNumber();
    void ChangePage(int offset);
    Routine FillBar(Ref<Quest::QuestCell> cell, GameResultQuestCellSlot slot) const;

    std::vector<ProcessedQuestProgress> processedSet;
    /// One for each row in use.
    std::vector<GameResultQuestCellSlot> cellSlots;
    int pageCount = 2;
    int pageIndex = 0;
    /// Rows start from the points before the match.
    bool isFilling = true;
};
