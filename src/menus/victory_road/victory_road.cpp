/*
 * Builds the road of milestone rewards, shows how far the player has come and lets them claim what
 * they have reached. OnStart makes the cells from templates, fills the bar behind them and scrolls
 * to the first uncollected reward. A press goes from the cell through Claim and Send to the
 * backend, and the answer marks the reward as collected and opens the reward page. The canvas
 * group's input is off during a scroll and a claim, which keeps claims from overlapping. Rewards
 * are identified to the backend by their raw pointsNeeded, while the player's points are compared
 * with the scaled need.
 */
#include "menus/victory_road/victory_road.h"

#include <charconv>

#include "analytics/game/my_game_analytics_tracker.h"
#include "backend/controllers/user_milestones_controller.h"
#include "backend/records/chest_type.h"
#include "backend/records/user_milestones.h"
#include "backend/records/user_records.h"
#include "backend/split_tests/split_test.h"
#include "backend/tables/rewards.h"
#include "backend/viewers/user_milestones_viewer.h"
#include "engine/content/register.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "engine/ui/scroll_view.h"
#include "foundation/data/game_mode_data.h"
#include "foundation/game_mode_keys.h"
#include "foundation/helpers/array_extensions.h"
#include "foundation/helpers/character_art.h"
#include "foundation/helpers/scene_manager_helper.h"
#include "foundation/helpers/string_extensions.h"
#include "foundation/progression/increment_table.h"
#include "foundation/scene_names.h"
#include "foundation/values/sprite_array.h"
#include "foundation/widgets/null_safe.h"
#include "menus/characters/power_balls_controller.h"
#include "menus/widgets/journey_side_board.h"
#include "meta/rewards/collect_reward_page.h"
#include "meta/shop/user_coin_text.h"

REGISTER(RankObject)
REGISTER(VictoryRoadProgressMark)
REGISTER(MilestoneCell)
REGISTER(VictoryRoad)

namespace {

using Milestones = BackendSystem::UserMilestonesViewer;
using RewardExtensions::GetPointsNeededScaled;

constexpr const char* kTutorialKey = "Milestone";

const std::vector<Reward>& Rewards() {
    return BackendSystem::Milestones().rewards;
}

// FillProgress asks for one id past the last reward it found, so the id is held to the table's
// range: past the end, the last threshold comes back again. An empty table gives 0.
int Threshold(int id) {
    const std::vector<Reward>& rewards = Rewards();
    return rewards.empty() ? 0 : GetPointsNeededScaled(ArrayExtensions::GetClamped(rewards, id));
}

/// Players who began with Battle Royale own it already, so its reward stands for Orb Rush.
bool IsBattleRoyaleFirst() {
    return SplitTest::GetValue(SplitTest::FIRST_GAME_MODE, GameModeKeys::ORB_RUSH) ==
           GameModeKeys::BATTLE_ROYALE;
}

/// A whole number of shards; anything else offers none.
int ShardCount(const std::string& value) {
    int count = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), count);
    // Parsing must use up the whole text: "12" gives 12, but "12a" stops before the end and gives
    // 0. Empty text and numbers too large for an int come back as an error and also give 0.
    return error == std::errc() && end == value.data() + value.size() ? count : 0;
}

}  // namespace

// Works without a sprite array too: the override is cleared, so that no picture of an earlier rank
// stays, and the number is still shown.
void RankObject::Show(int rank) {
    if (spriteArray) {
        image->overrideSprite = ArrayExtensions::Get(spriteArray->sprites, rank);
    } else {
        Log::Warning("null == spriteArray");
        image->overrideSprite = nullptr;
    }
    text->SetText(std::to_string(rank));
    entity->SetActive(true);
}

void RankObject::Hide() {
    entity->SetActive(false);
}

// A negative mmr leaves the label empty. The number is put into the authored text and not into
// what the label shows now, so that Show can be called again with another value. The spacing is
// the horizontal anchor, from 0 at the parent's left edge to 1 at its right.
void VictoryRoadProgressMark::Show(int rank, int mmr, float spacing) {
    text->SetText(mmr >= 0 ? Format(text->AuthoredText(), mmr) : std::string());
    entity->SetActive(true);
    rankObject->Show(rank);
    Get<Rect>()->SetAnchor({spacing, 0.5F});
}

void VictoryRoadProgressMark::Hide() {
    entity->SetActive(false);
}

void MilestoneCell::OnCreate() {
    button->OnClick.Add(this, [this] { StartRoutine(ClickSoon()); });
}

Routine MilestoneCell::ClickSoon() {
    // The press has let go of the button before the claim switches the screen's input off.
    co_await NextFrame();
    co_await NextFrame();
    call();
}

void MilestoneCell::SetIsReady(bool ready) {
    isReady = ready;
    RefreshElements();
}

void MilestoneCell::SetIsCollected(bool collected) {
    isCollected = collected;
    checkmark->SetActive(collected);
    RefreshElements();
}

// Called by both setters, so they can run in either order. A cell that is not ready shows the
// lock, a ready one shows the button until it is collected, and a ready and collected one shows
// neither.
void MilestoneCell::RefreshElements() {
    button->GetEntity()->SetActive(isReady && !isCollected);
    lockedObject->SetActive(!isReady);
}

void MilestoneCell::SetPoints(int points) {
    pointsText->SetFormatted(points);
}

// Templates may lack the image or the text, and each is filled only if present. A sprite listed
// for the value goes before the character portrait, which takes the value as a character's key.
void MilestoneCell::SetValue(const std::string& value) {
    if (image) {
        const auto keyed = std::ranges::find_if(keyedSprite, [&](const KeyedSprite& pair) {
            return StringExtensions::IsSameKey(pair.key, value);
        });
        image->sprite = keyed == keyedSprite.end() ? CharacterArt::Portrait(value) : keyed->sprite;
    }
    if (valueText) {
        valueText->SetText(Strings::ToUpper(value));
    }
}

// A rank of -1 means that no rank begins at exactly this reward's points, and the mmr is then
// ignored. Otherwise the mark sits at the cell's right edge.
void MilestoneCell::SetRankAndMmr(int rank, int mmr) {
    if (rank == -1) {
        mark->Hide();
    } else {
        mark->Show(rank, mmr, 1);
    }
}

void MilestoneCell::SetRankSpaces(const std::vector<ProgressMarkValue>& values) {
    const auto count = static_cast<float>(values.size());
    for (int k = 0; k < std::ssize(spaceMarks); ++k) {
        if (k < std::ssize(values)) {
            spaceMarks[k]->Show(values[k].rank, values[k].mmr,
                                static_cast<float>(k + 1) / (count + 1));
        } else {
            spaceMarks[k]->Hide();
        }
    }
}

std::string VictoryRoad::GetValue(const Reward& reward) const {
    // Only game modes are shown under a display name; other rewards keep their raw value. A mode
    // whose lookup throws costs a warning and its name, and the rest of the road is still built.
    if (!StringExtensions::IsSameKeyWhiteSpace(reward.type, "Game Mode")) {
        return reward.value;
    }
    try {
        const bool isStandIn = reward.value == GameModeKeys::BATTLE_ROYALE && IsBattleRoyaleFirst();
        const std::string key = isStandIn ? GameModeKeys::ORB_RUSH : reward.value;
        return GameModeDataArrayExtension::Get(gameModeDataArray, key).display;
    } catch (const std::exception& error) {
        Log::Warning(error.what());
        return reward.value;
    }
}

// Collects the ranks that begin strictly between the previous reward and this one. Both ends are
// left out, because a rank on a reward's own points is shown by SetRankAndMmr. With rewards at 100
// and 150 and a rank at 120, the loop tries 101 to 149 and finds the one at 120; under a scalar of
// 1.5 its label says 180. The first reward has none before it and gets an empty list.
std::vector<ProgressMarkValue> VictoryRoad::GetRankSpaces(int id) const {
    std::vector<ProgressMarkValue> values;
    const std::vector<Reward>& rewards = Rewards();
    if (id <= 0 || id >= std::ssize(rewards)) {
        return values;
    }
    for (int p = rewards[id - 1].pointsNeeded + 1; p < rewards[id].pointsNeeded; ++p) {
        const int rank = mmrToRank->GetExactIndex(p);
        if (rank != -1) {
            values.push_back({rank, static_cast<int>(static_cast<float>(p) *
                                                     UserProgression::Controller::GetScalar())});
        }
    }
    return values;
}

// The first uncollected reward counts even if the player's points do not reach it yet. The result
// is also 0 when everything is collected or the table is empty, so a caller that cares has to
// check the reward itself.
int VictoryRoad::GetScrollTarget() {
    const std::vector<Reward>& rewards = Rewards();
    for (int id = 0; id < std::ssize(rewards); ++id) {
        if (!Milestones::IsCollected(rewards[id].pointsNeeded)) {
            return id;
        }
    }
    return 0;
}

void VictoryRoad::OnCreate() {
    Journey::JourneySideBoard::SetKey(SceneNames::VICTORY_ROAD);
}

// What is added here is taken off in OnDisable, so that enabling the screen again does not make
// one press act twice.
void VictoryRoad::OnEnable() {
    BackendSystem::OnReceivedInvitation.Add(&invitationHandler, &InvitationHandler::ShowInvitation);
    backButton->OnClick.Add(this, &VictoryRoad::Leave);
    snapToButton->OnClick.Add(this, &VictoryRoad::SnapBack);
}

void VictoryRoad::OnDisable() {
    BackendSystem::OnReceivedInvitation.Remove(&invitationHandler);
    backButton->OnClick.Remove(this, &VictoryRoad::Leave);
    snapToButton->OnClick.Remove(this, &VictoryRoad::SnapBack);
}

void VictoryRoad::Leave() {
    SceneManagerHelper::TryLoadScene(SceneNames::LANDING_PAGE);
}

void VictoryRoad::OnStart() {
    // Clears out the cells that came with the scene before the real ones are made. The progress
    // bar shares their parent and has to be spared.
    for (const Ref<Entity>& child : milestonesParent->Children()) {
        if (child != progress->GetEntity()) {
            child->Destroy();
        }
    }
    milestonePointsText->SetText(std::to_string(Milestones::GetPoints()));
    const bool isRewardAvailable = PopulateCells();
    MyGameAnalyticsTrackerResource::tracker().Track_TROPHYROAD_SCREEN_SHOWN(isRewardAvailable);
    // Comes after PopulateCells, because the bar takes its width from the first cell.
    FillProgress();
    invitationHandler.Start();
    SetClickable(false);
    StartRoutine(SnapWhenLaidOut());
}

Routine VictoryRoad::SnapWhenLaidOut() {
    // The cells were made in this frame, and the snap needs their places, so the layout gets a
    // frame to settle. Input stays off from OnStart until the snap reports that it is done.
    co_await NextFrame();
    snapper.Snap({this, [this] { SetClickable(true); }});
}

void VictoryRoad::SetClickable(bool isClickable) {
    CanvasGroupExtensions::NullSafeSetClickable(canvasGroup, isClickable);
}

void VictoryRoad::SnapBack() {
    SetClickable(false);
    snapper.Snap({this, [this] { SetClickable(true); }});
}

// Null if no template has this type; PopulateCells then warns and leaves the reward out.
Ref<MilestoneCell> VictoryRoad::TemplateOf(const std::string& type) const {
    const auto found = std::ranges::find_if(templates, [&](const Ref<MilestoneCell>& cell) {
        return StringExtensions::IsSameKey(cell->type, type);
    });
    return found == templates.end() ? nullptr : *found;
}

bool VictoryRoad::PopulateCells() {
    const std::vector<Reward>& rewards = Rewards();
    const int points = Milestones::GetPoints();
    const int target = GetScrollTarget();
    bool isAnyReady = false;
    for (int id = 0; id < std::ssize(rewards); ++id) {
        const Reward& reward = rewards[id];
        const Ref<MilestoneCell> model = TemplateOf(reward.type);
        if (!model) {
            Log::Warning(Format("The road has no cell for rewards of type '{0}'", reward.type));
            continue;
        }
        const Ref<MilestoneCell> cell = Instantiate(model, milestonesParent);
        cell->GetEntity()->name = Format("{0}_{1}", model->Name(), id);
        cell->SetValue(GetValue(reward));
        const int rank = mmrToRank->GetExactIndex(reward.pointsNeeded);
        cell->SetRankAndMmr(rank, IncrementTableExtenstions::GetValueScaled(mmrToRank, rank));
        cell->SetRankSpaces(GetRankSpaces(id));
        cell->SetPoints(GetPointsNeededScaled(reward));
        // Readiness goes by the scaled need, but the collected list is kept by the raw
        // pointsNeeded, the same number that Send adds to it after a claim. Mixing the two would
        // lose track of claimed rewards wherever the scaling changes the number.
        cell->SetIsReady(points >= GetPointsNeededScaled(reward));
        cell->SetIsCollected(Milestones::IsCollected(reward.pointsNeeded));
        // The lambda keeps the id and not the reward, so that Claim reads the table as it is at
        // the time of the press.
        cell->SetOnClick({this, [this, id] { Claim(id); }});
        if (id == target) {
            snapper.SetTarget(cell->Get<Rect>());
        }
        cells.push_back(cell);
        isAnyReady = isAnyReady || (cell->IsReady() && !cell->IsCollected());
    }
    // The bar lies behind the cells.
    progress->GetEntity()->SetSiblingIndex(0);
    return isAnyReady;
}

// Each reward takes up one unit of the bar. With scaled needs of 100, 200 and 300 and 250 points,
// the last reward reached is id 1, half of the way to the next is done, and the bar stands at 2 +
// 0.5 in a range of 0 to 3.
void VictoryRoad::FillProgress() {
    const std::vector<Reward>& rewards = Rewards();
    const int points = Milestones::GetPoints();
    int reached = 0;
    for (int id = 0; id < std::ssize(rewards); ++id) {
        reached = points >= GetPointsNeededScaled(rewards[id]) ? id : reached;
    }
    const auto from = static_cast<float>(Threshold(reached));
    const auto to = static_cast<float>(Threshold(reached + 1));
    const auto count = static_cast<float>(rewards.size());
    const float share = to == from ? 0 : (static_cast<float>(points) - from) / (to - from);
    progress->SetRange(0, count);
    // Past the last reward both thresholds are the same. The bar is then full, and the share above
    // is not divided by zero.
    progress->SetValue(to == from ? count : static_cast<float>(reached + 1) + share);
    if (!cells.empty()) {
        // One cell's width for each reward, so that a unit of the bar is as long as a cell: three
        // cells of 200 make 600, and a value of 2.5 ends at 500. The first cell stands for the
        // width of the others.
        progress->Get<Rect>()->SetWidth(cells.front()->Get<Rect>()->Width() * count);
    }
}

void VictoryRoad::Claim(int id) {
    const std::vector<Reward>& rewards = Rewards();
    // A press arrives here two frames late, so another cell's claim may have switched the input
    // off in the meantime; the later one is then dropped.
    if (!canvasGroup->interactable || id < 0 || id >= std::ssize(rewards)) {
        return;
    }
    clicked = id;
    const Reward& reward = rewards[id];
    // Shards go to a character the player has yet to choose, so their claim is sent from the
    // chooser's OnShard. Leaving the chooser through OnExit sends nothing and gives the input
    // back. Other rewards need no choice and are sent at once.
    if (reward.type != "Shards") {
        Send(id, {});
        return;
    }
    SetClickable(false);
    PowerBalls::PowerBallsController::Show({
        .OnExit = {this, [this] { SetClickable(true); }},
        .OnShard = {this, [this, id](const std::string& character) { Send(id, character); }},
        .PowerBalls = ShardCount(reward.value),
    });
}

// An empty character is sent as an empty Bundle. If the backend refuses, nothing has been recorded
// here and the input comes back, so the player can try the claim again.
void VictoryRoad::Send(int id, const std::string& character) {
    rewardID = id;
    SetClickable(false);
    const int pointsNeeded = Rewards().at(id).pointsNeeded;
    const Bundle parameters = Bundle::Of({
        {"pointsNeeded", pointsNeeded},
        {"rewardType", "Milestone"},
        {"selectedCharacter", character.empty() ? Bundle() : Bundle(character)},
    });
    // The backend has stored the reward once it answers, so the cache takes it in whichever
    // screen is open by then.
    const Ref<VictoryRoad> self = this;
    BackendSystem::InvokeUserBatchWithParams(
        "CollectReward", parameters,
        {Owner::App(),
         [self, id, pointsNeeded](const Bundle& answer) {
             // Recorded before OnCollected runs, whose search for the next scroll target has to
             // pass over this reward.
             BackendSystem::UserMilestonesController::AddCollected(pointsNeeded);
             UserRecordsExtensions::AddUniqueTutorialDone(BackendSystem::UserRecords(),
                                                          kTutorialKey);
             if (self) {
                 self->OnCollected(id, answer);
             } else {
                 int tier = 0;
                 CollectRewardPage::Show(tier, GachaItem::GetItems(answer, tier));
             }
         }},
        {this, [this](const CloudError&) { SetClickable(true); }});
}

void VictoryRoad::OnCollected(int id, const Bundle& answer) {
    if (clicked >= 0 && clicked < std::ssize(cells)) {
        cells[clicked]->SetIsCollected(true);
    }
    Journey::JourneySideBoard::RefreshNotification();
    const int target = GetScrollTarget();
    // With everything collected the target is 0, which is collected too, and the snapper keeps the
    // target it has.
    if (target < std::ssize(cells) && !Milestones::IsCollected(Rewards().at(target).pointsNeeded)) {
        snapper.SetTarget(cells[target]->Get<Rect>());
    }

    int tier = 0;
    // GetItems also fills in the tier, so it has to run before the tier is handed on and tested
    // below.
    std::vector<GachaItem> items = GachaItem::GetItems(answer, tier);
    // The same swap as in GetValue, so that the page presents the mode that the cell promised.
    if (!items.empty() && items.front().gameMode == GameModeKeys::BATTLE_ROYALE &&
        IsBattleRoyaleFirst()) {
        items.front().gameMode = GameModeKeys::ORB_RUSH;
    }
    // Handed over through a static member and not as an argument, so it is set before the page
    // opens.
    CollectRewardPage::coinRewardType = {
        .isFree = true,
        .reason = Format("Victory Road Reward, ID: {0}", id),
    };
    CollectRewardPage::Show(tier, std::move(items), {this, [this] {
                                                         SetClickable(true);
                                                         UserCoinText::Refresh();
                                                     }});
    // The tier starts at 0, so the chest event is sent only if GetItems raised it. The items have
    // been moved away by now and must not be read here.
    if (tier > 0) {
        MyGameAnalyticsTrackerResource::tracker().TrackTumboEvent(ChestNewOpenedEvent{{
            .isFree = true,
            .reason = "trophy_road",
            .chest_type = ChestType::GetString(tier),
        }});
    }
}
