#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "meta/results/module_writer.h"
#include "meta/results/rank_value.h"

class Button;
class FanfareSfx;
class GameEndHookRespond;
class Label;
class ProcessedUserGameModeProgressionValue;
class ResultPageCharacterGrowthPanel;
class TeamResultCharacterHUD;

namespace TumboFray::GameResults {

/// What every result page does: it shows the backend's answer to the match, mirrors that answer in
/// the cache, and leaves for the landing page on OK.
class GameResultPage : public Component {
public:
    static constexpr const char* IS_WIN_TRIGGER_KEY = "Victory";
    static constexpr const char* IS_NOT_WIN_TRIGGER_KEY = "Defeat";

    Ref<FanfareSfx> fanfareSfx;
    Ref<GameEndHookRespond> gameEndHookRespond;
    Ref<ProcessedUserGameModeProgressionValue> processedUserGameModeProgression;
    Ref<IncrementTable> mmrToRankTable;
    Ref<Entity> doubleCandyEventObj;
    Ref<Entity> firstWinObj;
    std::vector<Ref<Entity>> rankUpBonusObjs;
    Ref<Button> okayButton;
    Ref<Label> placementText;
    Ref<Label> mmrText;
    Ref<Label> seasonPointsText;
    /// The victory road's trophies that the match earned, which fly in on the landing page.
    OptionalRef<Label> milestonePointsText;
    Ref<ResultPageCharacterGrowthPanel> characterGrowthPanel;
    FIELDS(fanfareSfx, gameEndHookRespond, processedUserGameModeProgression, mmrToRankTable,
           doubleCandyEventObj, firstWinObj, rankUpBonusObjs, okayButton, placementText, mmrText,
           seasonPointsText, milestonePointsText, characterGrowthPanel)

    /// Moves the rating bar to the new rating. The scene's entrance animation calls it.
    void FillMMR() { StartRoutine(AnimateCharacterGrowthPanel()); }

protected:
    static bool IsWin();
    static const char* TriggerFor(bool isWin);

    void Init();
    /// Gives the player's own rating and power in another place on the page too, the rating
    /// counting along with the bar, so that the two places never disagree.
    void ShowOwnFiguresIn(const TeamResultCharacterHUD& hud);

private:
    void GetValues();
    void SetCharacterGrowthPanelValues();
    void SetupScene();
    void AddPoints() const;
    void UpdateUserRecords() const;
    void ShowEarnings() const;
    void AdjustUserCharacter() const;
    void ShowRating(int mmr);
    Routine AnimateCharacterGrowthPanel();
    static Routine FreezeFrames();

    ModuleWriter moduleWriter;
    /// The selected character as it was before the match.
    int power = 0;
    int charaMmr = 0;
    /// The rank that the panel shows.
    RankValue rankValue;
    /// The rating that the panel shows.
    int shownMmr = 0;
    OptionalRef<Label> ownRating;
};

}  // namespace TumboFray::GameResults
