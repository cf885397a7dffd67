/*
 * Runs the battle pass screen: it builds one cell per season reward, marks what can be claimed,
 * and sends claims, skips and the premium purchase to the backend. Refresh derives the whole view
 * from the cached season, finding the highest tier reached before anything that depends on it. A
 * request locks the canvas group, and its success and failure paths unlock it again. Success
 * handlers belong to the app and update the cache even if the page has closed, so they check for
 * the page before touching it; failure handlers belong to the page.
 */
#include "menus/season_pass/season_pass_page.h"

#include <algorithm>
#include <charconv>
#include <climits>

#include "analytics/game/my_game_analytics_tracker.h"
#include "backend/controllers/user_balance_controller.h"
#include "backend/controllers/user_season_controller.h"
#include "backend/loading/loading_overlay.h"
#include "backend/records/chest_type.h"
#include "backend/records/user_balance.h"
#include "backend/records/user_records.h"
#include "backend/viewers/user_balance_viewer.h"
#include "backend/viewers/user_season_viewer.h"
#include "engine/content/register.h"
#include "engine/core/bundle_fields.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect.h"
#include "engine/ui/scroll_view.h"
#include "foundation/helpers/array_extensions.h"
#include "foundation/helpers/scene_manager_helper.h"
#include "foundation/scene_names.h"
#include "foundation/widgets/message_boxes.h"
#include "foundation/widgets/null_safe.h"
#include "menus/characters/power_balls_controller.h"
#include "menus/season_pass/season_pass_cell.h"
#include "menus/season_pass/season_pass_hud.h"
#include "menus/widgets/journey_side_board.h"
#include "meta/rewards/collect_reward_page.h"
#include "meta/shop/controller.h"
#include "meta/shop/user_coin_text.h"

REGISTER(SeasonPassPage)

namespace {

using Season = BackendSystem::UserSeasonViewer;
using RewardExtensions::GetPointsNeededScaled;

constexpr const char* kTutorialKey = "Season";
constexpr const char* kGenericError = "An Error has occured";

// The index is clamped, so asking for the tier after the last one gives the last threshold again,
// and a season without rewards gives 0.
int Threshold(const std::vector<BattlePassReward>& rewards, int tier) {
    return rewards.empty() ? 0 : GetPointsNeededScaled(ArrayExtensions::GetClamped(rewards, tier));
}

// Chests are told apart by their value: type "Gacha" with value "3" becomes "Chest 3", while
// "Shards" stays "Shards" whatever its value.
std::string RewardKey(const std::string& type, const std::string& value) {
    return type == "Gacha" ? "Chest " + value : type;
}

/// A whole number of shards; anything else offers none.
int ShardCount(const std::string& value) {
    int count = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), count);
    // from_chars stops at the first character it can't use without reporting an error, so the end
    // is compared too: "12" gives 12, but "12x" gives 0.
    return error == std::errc() && end == value.data() + value.size() ? count : 0;
}

}  // namespace

// Whole steps beyond the last scaled threshold, less those collected. With a last threshold of
// 1000, a step of 200, 1450 points and 1 collected, 450 / 200 gives 2 and the result is 1. Below
// the last tier the result can be negative, which hides the claim button just as 0 does.
int SeasonPassPage::GetRepeatingCount(int points, const std::vector<BattlePassReward>& rewards,
                                      int repeatingPointsNeeded, int collected) {
    // Guards the division by the step and the call to back(), which is undefined on an empty
    // vector.
    if (repeatingPointsNeeded == 0 || rewards.empty()) {
        return 0;
    }
    const int beyond = points - GetPointsNeededScaled(rewards.back());
    return beyond / repeatingPointsNeeded - collected;
}

void SeasonPassPage::OnCreate() {
    // OnPremiumPaid is static and can run after the page has closed, so it looks the page up here
    // instead of holding one.
    instance = this;
    Journey::JourneySideBoard::SetKey(SceneNames::BATTLE_PASS);
}

void SeasonPassPage::OnEnable() {
    BackendSystem::OnReceivedInvitation.Add(&invitationHandler, &InvitationHandler::ShowInvitation);
}

void SeasonPassPage::OnDisable() {
    // The event was given a pointer to a member of this page, so it has to be withdrawn here or it
    // could outlast the page.
    BackendSystem::OnReceivedInvitation.Remove(&invitationHandler);
}

void SeasonPassPage::OnStart() {
    skipCostText->SetText(std::to_string(BackendSystem::GameSeason().skipCost));
    invitationHandler.Start();
    backButton->OnClick.Add(this,
                            [] { SceneManagerHelper::TryLoadScene(SceneNames::LANDING_PAGE); });
    snapToButton->OnClick.Add(this, &SeasonPassPage::SnapBack);
    buyButton->OnClick.Add(this, &SeasonPassPage::TryBuyPremium);
    skipButton->OnClick.Add(this, &SeasonPassPage::TrySkip);
    repeatingRewardClaimButton->OnClick.Add(this, &SeasonPassPage::ClaimRepeating);

    // The cells must exist before Refresh, which fills them and aims the snappers at them. Refresh
    // in turn sets the flag that the tracker call below reports.
    BuildCells();
    Refresh();
    MyGameAnalyticsTrackerResource::tracker().Track_BATTLEPASS_SCREEN_SHOWN(isAnyRewardUncollected);
    // Input stays locked until the opening scroll started by SnapWhenLaidOut has finished.
    SetClickable(false);
    repeatingReward->SetRepeatPoints(BackendSystem::GameSeason().repeatingPointsNeeded);
    StartRoutine(SnapWhenLaidOut());
}

// Empties the row and adds one cell per reward. It is run once, from OnStart: cells is appended to
// and not cleared, so a second run would keep references to the destroyed ones.
void SeasonPassPage::BuildCells() {
    for (const Ref<Entity>& child : parent->Children()) {
        // The bar, the panel behind it and the repeating reward share the parent with the cells
        // and are still used afterwards, so they are spared.
        if (child != progress->GetEntity() && child != backPanel->GetEntity() &&
            child != repeatingReward->GetEntity()) {
            child->Destroy();
        }
    }
    const auto count = static_cast<int>(Season::seasonRewards().size());
    for (int i = 0; i < count; ++i) {
        const Ref<SeasonPassCell> cell = Instantiate(cellTemplate, parent);
        cell->freeClickEventHandler = {this, &SeasonPassPage::ClaimFree};
        cell->premiumClickEventHandler = {this, &SeasonPassPage::ClaimPremium};
        cells.push_back(cell);
    }
    // The repeating reward closes the row.
    repeatingReward->GetEntity()->SetSiblingIndex(parent->ChildCount() - 1);
}

Routine SeasonPassPage::SnapWhenLaidOut() {
    // The cells were created in this frame; the wait lets the layout place them before the snapper
    // scrolls to one.
    co_await NextFrame();
    snapper.Snap({this, [this] { SetClickable(true); }});
}

void SeasonPassPage::SetClickable(bool isClickable) {
    CanvasGroupExtensions::NullSafeSetClickable(canvasGroup, isClickable);
}

void SeasonPassPage::Refresh() {
    const GameSeason& table = BackendSystem::GameSeason();
    const std::vector<BattlePassReward>& rewards = Season::seasonRewards();
    const int points = Season::GetCurrentUserSeasonPoints();
    seasonPassHUD->Fill(points);
    // LayOutProgress and PopulateCells both read highest, so it is found before them.
    FindHighest();

    // Against the unscaled points, so that the skip hides a little before the last tier is reached.
    skipButton->GetEntity()->SetActive(!rewards.empty() && points < rewards.back().pointsNeeded);
    buyButton->GetEntity()->SetActive(!Season::IsPremiumBattlePass());
    buyPriceText->SetText(Format("{0}{1}", table.premiumCost, GEM));
    seasonText->SetFormatted(table.currentId);
    LayOutProgress();
    // RefreshTutorial reads this flag and the claimable state of the cells, so the cells are
    // populated before it runs.
    isAnyRewardUncollected = PopulateCells();
    RefreshRepeatingReward();
    RefreshTutorial();
}

void SeasonPassPage::FindHighest() {
    // Stays 0 both when no tier is reached and when just the first is, so code that needs the
    // difference has to compare the points as well.
    highest = 0;
    // If no tier is reached, this value matches no cell index and PopulateCells leaves the
    // snapper's target as it was.
    smallestUncollected = INT_MAX;
    const int points = Season::GetCurrentUserSeasonPoints();
    const std::vector<BattlePassReward>& rewards = Season::seasonRewards();
    for (int i = 0; i < std::ssize(rewards); ++i) {
        if (points >= GetPointsNeededScaled(rewards[i])) {
            smallestUncollected = Season::IsCollected(i) ? i : std::min(smallestUncollected, i);
            highest = i;
        }
    }
}

// One unit of the bar is one cell wide, and the bar stops half a cell short of the row's end. With
// 10 tiers of width 100 it covers 0 to 9.5 over a width of 950; if highest is 3, the value is 4
// and the fill reaches 400, the width of four cells.
void SeasonPassPage::LayOutProgress() {
    const auto count = static_cast<float>(Season::seasonRewards().size());
    const float cellWidth = cellTemplate->Get<Rect>()->Width();
    progress->SetRange(0, count - 0.5F);
    progress->SetValue(static_cast<float>(highest + 1));
    progress->Get<Rect>()->SetWidth(cellWidth * (count - 0.5F));
    backPanel->SetWidth(rightPadding +
                        (cellWidth * static_cast<float>(highest + 1) + layout->padding.left));
}

bool SeasonPassPage::PopulateCells() {
    const std::vector<BattlePassReward>& rewards = Season::seasonRewards();
    const bool isPremium = Season::IsPremiumBattlePass();
    bool isAnyClaimable = false;
    // The cells are fixed when the page starts while the rewards are read afresh, so the loop is
    // bounded by both sizes.
    for (int i = 0; i < std::ssize(cells) && i < std::ssize(rewards); ++i) {
        SeasonPassCell& cell = *cells[i];
        const BattlePassReward& reward = rewards[i];
        // The points are compared again because highest is 0 even when the first tier has not been
        // reached.
        const bool isPassed =
            i <= highest && Season::GetCurrentUserSeasonPoints() >= GetPointsNeededScaled(reward);
        cell.GetEntity()->SetActive(true);
        cell.SetIndex(i, isPassed);

        const bool isFreeClaimable = isPassed && !Season::IsCollected(i);
        cell.freeRewards.SetReward(RewardKey(reward.type, reward.value));
        cell.freeRewards.SetText(reward.GetFreeDisplay());
        cell.freeRewards.SetAsClaimable(isFreeClaimable);
        cell.freeRewards.SetCheckMarkActive(Season::IsCollected(i));

        cell.premiumRewards.SetReward(RewardKey(reward.premiumType, reward.premiumValue));
        cell.premiumRewards.SetText(reward.GetPremiumDisplay());
        // The premium side needs the pass as well as the tier, and has its own record of what was
        // collected.
        cell.premiumRewards.SetAsClaimable(isPassed && isPremium && !Season::IsPremiumCollected(i));
        cell.premiumRewards.SetCheckMarkActive(Season::IsPremiumCollected(i));

        cell.GetEntity()->name = Format("{0} {1}", cellTemplate->Name(), i);
        if (i == smallestUncollected) {
            snapper.SetTarget(cell.Get<Rect>());
        }
        // Set on each refresh, so that after a skip the highest snapper scrolls to the tier just
        // reached.
        if (i == highest) {
            highestSnapper.SetTarget(cell.Get<Rect>());
        }
        // Just the free reward counts here, so a waiting premium reward alone does not bring up
        // the tutorial hint.
        isAnyClaimable = isAnyClaimable || isFreeClaimable;
    }
    return isAnyClaimable;
}

void SeasonPassPage::RefreshRepeatingReward() {
    const int count = GetRepeatingCount(
        Season::GetCurrentUserSeasonPoints(), Season::seasonRewards(),
        BackendSystem::GameSeason().repeatingPointsNeeded, Season::GetRepeatingCollected());
    repeatingReward->SetCount(count);
    repeatingRewardClaimButton->GetEntity()->SetActive(count > 0);
}

void SeasonPassPage::RefreshTutorial() {
    // Without a claimable free reward the flag is false and the hint is hidden, so it doesn't
    // matter that the loop below then leaves its parent unchanged.
    tutorial->SetActive(
        !UserRecordsExtensions::IsTutorialDone(BackendSystem::UserRecords(), kTutorialKey) &&
        isAnyRewardUncollected);
    // The hint rides along with the first reward to claim, and scrolls with it.
    for (const Ref<SeasonPassCell>& cell : cells) {
        if (cell->freeRewards.IsClaimable()) {
            tutorial->SetParent(cell->GetEntity(), false);
            return;
        }
    }
}

void SeasonPassPage::ClaimFree(int index) {
    Claim(index, false);
}

void SeasonPassPage::ClaimPremium(int index) {
    Claim(index, true);
}

// Checks the click, locks the page and sends the request, by way of a character choice for shards.
// Clicks that arrive while the page is locked are dropped, which keeps a double click from sending
// two requests.
void SeasonPassPage::Claim(int index, bool isPremium) {
    const std::vector<BattlePassReward>& rewards = Season::seasonRewards();
    if (!canvasGroup->interactable || index < 0 || index >= std::ssize(rewards)) {
        return;
    }
    const BattlePassReward& reward = rewards[index];
    const std::string& type = isPremium ? reward.premiumType : reward.type;
    const std::string& value = isPremium ? reward.premiumValue : reward.value;
    SetClickable(false);
    clickedIndex = index;
    // Shards go to a character that the player picks first, so their request is sent from the
    // picker's callback. Other rewards go out at once with an empty character.
    if (type != "Shards") {
        SendCollect(index, isPremium, {});
        return;
    }
    PowerBalls::PowerBallsController::Show({
        .OnExit = {this, [this] { SetClickable(true); }},
        .OnShard = {this,
                    [this, index, isPremium](const std::string& character) {
                        SendCollect(index, isPremium, character);
                    }},
        .PowerBalls = ShardCount(value),
    });
}

void SeasonPassPage::SendCollect(int index, bool isPremium, const std::string& character) {
    // Reveal receives just the answer, so the kind of reward is kept here for the reason it
    // reports.
    isPremiumClicked = isPremium;
    const Bundle parameters = Bundle::Of({
        {"pointsNeeded", Season::seasonRewards().at(index).pointsNeeded},
        {"selectedCharacter", character.empty() ? Bundle() : Bundle(character)},
        {"isPremium", isPremium},
    });
    // The backend has stored the reward once it answers, so the cache takes it in whichever
    // screen is open by then.
    const Ref<SeasonPassPage> self = this;
    BackendSystem::InvokeUserBatchWithParams(
        "SeasonPass_Collect", parameters,
        {Owner::App(),
         [self, index, isPremium](const Bundle& answer) {
             // The cache is updated before OnCollected, because choosing the next snap target asks
             // the season which tiers are collected.
             if (isPremium) {
                 BackendSystem::UserSeasonController::AddPremiumCollected(index);
             } else {
                 BackendSystem::UserSeasonController::AddFreeCollected(index);
             }
             UserRecordsExtensions::AddUniqueTutorialDone(BackendSystem::UserRecords(),
                                                          kTutorialKey);
             // If the page has closed, the reward is still shown, but without the callback that
             // would unlock the page.
             if (self) {
                 self->OnCollected(index, isPremium, answer);
             } else {
                 int tier = 0;
                 CollectRewardPage::Show(tier, GachaItem::GetItems(answer, tier));
             }
         }},
        {this, [this](const CloudError& error) { ShowFailure(error.information); }});
}

// Updates the one cell that was claimed instead of refreshing the whole page, then recomputes the
// flag and the hint that depend on it.
void SeasonPassPage::OnCollected(int index, bool isPremium, const Bundle& answer) {
    if (index < std::ssize(cells)) {
        SeasonPassCellRewardGroup& group =
            isPremium ? cells[index]->premiumRewards : cells[index]->freeRewards;
        group.SetCheckMarkActive(true);
        group.SetAsClaimable(false);
    }
    Reveal(answer);
    // Has to follow SetAsClaimable(false) above, or the reward just collected would still count as
    // waiting.
    isAnyRewardUncollected = std::ranges::any_of(
        cells, [](const Ref<SeasonPassCell>& cell) { return cell->freeRewards.IsClaimable(); });
    RefreshTutorial();
}

void SeasonPassPage::Reveal(const Bundle& answer) {
    Journey::JourneySideBoard::RefreshNotification();
    AimAtFirstUncollected();
    int tier = 0;
    // GetItems also fills in the tier, so it runs as its own statement before Show and the check
    // below read it.
    std::vector<GachaItem> items = GachaItem::GetItems(answer, tier);
    UserRecordsExtensions::AddUniqueTutorialDone(BackendSystem::UserRecords(), kTutorialKey);
    CollectRewardPage::coinRewardType = {
        .isFree = !isPremiumClicked,
        .reason = Format("Season Pass {0} Chest Reward", isPremiumClicked ? "Premium" : "Free"),
    };
    // The lock taken by the claim lasts until this callback runs.
    CollectRewardPage::Show(tier, std::move(items), {this, [this] {
                                                         SetClickable(true);
                                                         UserCoinText::Refresh();
                                                     }});
    if (tier > 0) {
        // The reward is already on its way to the player, so a tracking error is logged and goes
        // no further.
        try {
            MyGameAnalyticsTrackerResource::tracker().TrackTumboEvent(ChestNewOpenedEvent{{
                .isFree = true,
                .reason = "battle_pass_free",
                .chest_type = ChestType::GetString(tier),
            }});
        } catch (const std::exception& error) {
            Log::Warning(error.what());
        }
    }
}

// Looks at free rewards and includes tiers not yet reached: with tiers 0 and 1 collected the
// target is tier 2, reached or not. If all are collected, the old target stays. It sets the target
// without scrolling.
void SeasonPassPage::AimAtFirstUncollected() {
    for (const Ref<SeasonPassCell>& cell : cells) {
        if (!Season::IsCollected(cell->Index())) {
            snapper.SetTarget(cell->Get<Rect>());
            return;
        }
    }
}

void SeasonPassPage::ShowFailure(const std::string& message) {
    SetClickable(true);
    // A failed premium purchase arrives here with the overlay from BuyPremium still open.
    LoadingOverlay::Close();
    AlertMessageBox::ShowScene(message, {this, [this] {
                                             SetClickable(true);
                                             UserCoinText::Refresh();
                                         }});
}

void SeasonPassPage::ClaimRepeating() {
    if (!canvasGroup->interactable) {
        return;
    }
    SetClickable(false);
    const Ref<SeasonPassPage> self = this;
    BackendSystem::InvokeUserBatch(
        "SeasonPass_CollectRepeating",
        {Owner::App(),
         [self](const Bundle& answer) {
             // Must come before RefreshRepeatingReward, which subtracts the collected count to
             // decide whether the claim button stays.
             BackendSystem::UserSeasonController::AddRepeatingCollected();
             UserRecordsExtensions::AddUniqueTutorialDone(BackendSystem::UserRecords(),
                                                          kTutorialKey);
             if (!self) {
                 int tier = 0;
                 CollectRewardPage::Show(tier, GachaItem::GetItems(answer, tier));
                 return;
             }
             self->RefreshRepeatingReward();
             self->Reveal(answer);
         }},
        {this, [this] { ShowFailure(kGenericError); }});
}

void SeasonPassPage::Afford(int cost, Callback<> onAfford) {
    // An exact balance is enough: 50 gems cover a cost of 50. The count comes from the cached
    // balance, and onAfford runs straight away, before this method returns.
    if (BackendSystem::UserBalanceViewer::GetGemCount() >= cost) {
        onAfford();
        return;
    }
    ConfirmationMessageBox::Show({
        .onYes = {Owner::App(),
                  [] {
                      SceneManagerHelper::TryLoadScene(TumboFray::Shop::Controller::SCENE_NAME);
                  }},
        .onNo = {this,
                 [this] {
                     SetClickable(true);
                     UserCoinText::Refresh();
                 }},
        .yes = "To Shop",
        .no = "Cancel",
        .message = "Not enough gems <sprite name=\"Gem\"> !",
    });
}

void SeasonPassPage::TrySkip() {
    if (!canvasGroup->interactable) {
        return;
    }
    // Read once, so the price on the button and the amount checked by Afford are the same number.
    const int cost = BackendSystem::GameSeason().skipCost;
    ConfirmationMessageBox::Show({
        .onYes = {this,
                  [this, cost] {
                      Afford(cost, {this, &SeasonPassPage::Skip});
                  }},
        .yes = Format("{0} {1}", GEM, cost),
        .no = "Cancel",
        .message = "Skip Tier?",
    });
}

void SeasonPassPage::Skip() {
    SetClickable(false);
    const std::vector<BattlePassReward>& rewards = Season::seasonRewards();
    // With scaled thresholds 0, 100 and 250 and a current tier of 1, the request carries 250.
    const SeasonPassSkipRequest request{Threshold(rewards, Season::GetTier() + 1)};
    const Ref<SeasonPassPage> self = this;
    BackendSystem::InvokeUserBatchWithParams(
        "SeasonPass_Skip", ToBundle(request),
        {Owner::App(),
         [self](const Bundle&) {
             const std::vector<BattlePassReward>& tiers = Season::seasonRewards();
             // Read before the points are added, since both thresholds below must be taken from
             // the tier being left.
             const int tier = Season::GetTier();
             BackendSystem::UserBalanceController::AdjustGems(
                 -BackendSystem::GameSeason().skipCost);
             // Adds the gap between the two tiers, so progress within the tier is kept: with
             // thresholds 100 and 250, 130 points become 280.
             BackendSystem::UserSeasonController::AddPoints(Threshold(tiers, tier + 1) -
                                                            Threshold(tiers, tier));
             if (self) {
                 // Refresh moves the highest snapper's target to the new tier, so it has to run
                 // before the snap.
                 self->Refresh();
                 self->highestSnapper.Snap({self, [self] { self->SetClickable(true); }});
             }
         }},
        {this, [this](const CloudError& error) { ShowFailure(error.information); }});
}

void SeasonPassPage::TryBuyPremium() {
    if (!canvasGroup->interactable) {
        return;
    }
    const int cost = BackendSystem::GameSeason().premiumCost;
    ConfirmationMessageBox::Show({
        .onYes = {this,
                  [this, cost] {
                      Afford(cost, {this, &SeasonPassPage::BuyPremium});
                  }},
        .yes = Format("{0} {1}", GEM, cost),
        .no = "Cancel",
        .message = "Buy Premium Battle Pass?",
    });
}

void SeasonPassPage::BuyPremium() {
    SetClickable(false);
    // The purchase is sent from the overlay's callback, so the overlay is up before the request
    // starts.
    LoadingOverlay::ShowScene(
        {this, [this] {
             BackendSystem::BuyPremiumPass(
                 {Owner::App(), &SeasonPassPage::OnPremiumPaid},
                 {this, [this](const CloudError&) { ShowFailure(kGenericError); }});
         }});
}

void SeasonPassPage::OnPremiumPaid() {
    LoadingOverlay::Close();
    // A warning's heading would not fit a thanks: the title names what the gems bought.
    AlertMessageBox::ShowScene(
        "Thank You for Your Purchase!\nYou now have access to premium rewards in this season's "
        "Battle Pass!",
        {}, "OK", "PREMIUM PASS");
    const Ref<SeasonPassPage> page = instance;
    if (!page) {
        return;
    }
    page->SetClickable(true);
    page->buyButton->GetEntity()->SetActive(false);
    for (const Ref<SeasonPassCell>& cell : page->cells) {
        const int index = cell->Index();
        // The cell is asked whether it is ready because highest is 0 even before the first tier is
        // reached.
        cell->premiumRewards.SetAsClaimable(index <= page->highest && cell->IsReady() &&
                                            !Season::IsPremiumCollected(index));
    }
    Journey::JourneySideBoard::RefreshNotification();
}

void SeasonPassPage::SnapBack() {
    // Locked while the row scrolls, so that no claim can start until the snap is done.
    SetClickable(false);
    snapper.Snap({this, [this] { SetClickable(true); }});
}
