#pragma once

#include <string>
#include <vector>

#include "backend/social/invitation_handler.h"
#include "engine/core/fields.h"
#include "engine/scene/component.h"
#include "foundation/widgets/scroll_aids.h"

class Bundle;
class Button;
class CanvasGroup;
class Label;
class Layout;
class Rect;
class SeasonPassCell;
class SeasonPassHUD;
class SeasonPassRepeatingReward;
class Slider;
struct BattlePassReward;

/// The arguments of a skip: the scaled threshold of the tier that it reaches.
struct SeasonPassSkipRequest {
    int nextPointsNeeded = 0;
    FIELDS(nextPointsNeeded)
};

/// The "Battle Pass" scene: the season's tiers in a row, each with a free and a premium reward.
/// It keeps no state of its own; it reads the cached season and mirrors each batch it sends.
class SeasonPassPage : public Component {
public:
    static constexpr const char* GEM = "<sprite name=\"Gem\">";

    /// Units added to the width of the panel behind the tiers already passed.
    float rightPadding = 0;
    Ref<Rect> backPanel;
    Ref<CanvasGroup> canvasGroup;
    /// Its text is the format for the season's number.
    Ref<Label> seasonText;
    Ref<Label> skipCostText;
    Ref<Label> buyPriceText;
    Ref<Entity> tutorial;
    /// Aimed at the first tier left to collect, and the one after a skip.
    ScrollRectSnapper snapper;
    ScrollRectSnapper highestSnapper;
    Ref<Button> backButton;
    Ref<Button> snapToButton;
    Ref<Button> buyButton;
    Ref<Button> skipButton;
    Ref<Button> repeatingRewardClaimButton;
    Ref<Layout> layout;
    Ref<Entity> parent;
    /// Stretched over the row by the page, so that it ends with the last tier passed.
    Ref<Slider> progress;
    Ref<SeasonPassCell> cellTemplate;
    Ref<SeasonPassRepeatingReward> repeatingReward;
    Ref<SeasonPassHUD> seasonPassHUD;
    FIELDS(rightPadding, backPanel, canvasGroup, seasonText, skipCostText, buyPriceText, tutorial,
           snapper, highestSnapper, backButton, snapToButton, buyButton, skipButton,
           repeatingRewardClaimButton, layout, parent, progress, cellTemplate, repeatingReward,
           seasonPassHUD)

    /// Points beyond the last tier, in whole repeating rewards, less those already collected.
    static int GetRepeatingCount(int points, const std::vector<BattlePassReward>& rewards,
                                 int repeatingPointsNeeded, int collected);

    void Refresh();
    void ClaimFree(int index);
    void ClaimPremium(int index);
    void ClaimRepeating();
    void TrySkip();
    void TryBuyPremium();
    void SnapBack();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;

    void BuildCells();
    Routine SnapWhenLaidOut();
    void SetClickable(bool isClickable);
    void FindHighest();
    void LayOutProgress();
    bool PopulateCells();
    void RefreshRepeatingReward();
    void RefreshTutorial();

    void Claim(int index, bool isPremium);
    void SendCollect(int index, bool isPremium, const std::string& character);
    void OnCollected(int index, bool isPremium, const Bundle& answer);
    void Reveal(const Bundle& answer);
    void AimAtFirstUncollected();
    void ShowFailure(const std::string& message);
    /// Goes on when the gems suffice, and otherwise offers the shop.
    void Afford(int cost, Callback<> onAfford);
    void Skip();
    void BuyPremium();
    /// Thanks the player, and opens the premium rewards of an open page.
    static void OnPremiumPaid();

    static inline Ref<SeasonPassPage> instance;

    bool isPremiumClicked = false;
    bool isAnyRewardUncollected = false;
    int clickedIndex = -1;
    int highest = 0;
    int smallestUncollected = 0;
    InvitationHandler invitationHandler;
    std::vector<Ref<SeasonPassCell>> cells;
};
