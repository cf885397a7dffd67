/*
 * Queues rewards, shows the items of the first one tap by tap in a scene of its own, and applies
 * them when that page closes. `Show` adds to the queue, and the static `items` and `s_chestTier`
 * carry the first reward into the scene, where the page reads them. Each tap leads through
 * `OnFrame` to `ShowNext`, which goes from the items to a chest's summary and then to `Exit`.
 * `Exit` settles the first reward and opens the next. A page destroyed before its exit applies the
 * whole queue at once.
 */
#include "meta/rewards/collect_reward_page.h"

#include <deque>

#include "analytics/game/my_game_analytics_tracker.h"
#include "backend/backend_system.h"
#include "backend/records/user_characters.h"
#include "backend/records/user_game_modes.h"
#include "backend/shop/shop_hooks.h"
#include "engine/animation/animator.h"
#include "engine/content/register.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "foundation/data/character_entries.h"
#include "foundation/data/rarity_display.h"
#include "foundation/helpers/scene_manager_helper.h"
#include "foundation/progression/increment_table.h"
#include "foundation/sound/sound_so.h"
#include "meta/rewards/scatter_ui.h"
#include "meta/shop/user_coin_text.h"

REGISTER(CollectRewardPage)

const std::vector<GachaItem> CollectRewardPage::TEST_ITEMS = {
    {.type = GachaItemType::Unlock, .character = "Tumbo"},
    {.type = GachaItemType::Shards, .character = "Spider", .amount = 10},
    {.type = GachaItemType::Coins, .amount = 10},
    {.type = GachaItemType::Gems, .amount = 10},
    {.type = GachaItemType::Emote, .value = "Happy"},
    {.type = GachaItemType::Skin, .value = "Pharaoh Tumbo"},
    {.type = GachaItemType::GameMode, .gameMode = "RPS Mode"}};

// Must stay below `TEST_ITEMS`: within one source file statics are initialised in order, and this
// copies the finished list.
std::vector<GachaItem> CollectRewardPage::items = TEST_ITEMS;

namespace {

/// A purchase shows what it gave here.
[[maybe_unused]] const bool kShowsPurchases = [] {
    using Purchase = BackendSystem::ShopHooks;
    // Raises the flag that the next `Show` hands to its adjuster and clears again, so it covers
    // one reward only.
    Purchase::currencyPaid.Connect([] { CollectRewardPage::s_dontModifyCurrencyTrigger = true; });
    Purchase::chestReason.Connect(
        [](const std::string& reason) { CollectRewardPage::coinRewardType.reason = reason; });
    Purchase::chestOpened.Connect([](int tier, std::vector<GachaItem> items) {
        CollectRewardPage::Show(tier, std::move(items));
    });
    return true;
}();

/// One call of `Show`.
struct Reward {
    int chestTier = 0;
    std::vector<GachaItem> items;
    Callback<> onExit;
    bool isInCache = false;
    CollectReward::UserValueAdjuster adjuster;
};

/// The rewards that have yet to reach the cache. The first is the one on show.
std::deque<Reward> pending;

// The statics must be filled before the scene loads, because the page's `OnStart` and `ShowNext`
// read them.
void OpenFirst() {
    CollectRewardPage::s_chestTier = pending.front().chestTier;
    // Copied, not moved: `Apply` still needs the items of the queued reward when the page closes.
    CollectRewardPage::items = pending.front().items;
    SceneManagerHelper::TryLoadSceneAdditive(CollectRewardPage::S_SCENE_NAME);
}

/// A player who began with another mode gets Orb Rush in its place, which only the game knows.
void GiveCandyRushInsteadOfBattleRoyale(const std::vector<GachaItem>& items) {
    if (!items.empty() && items.front().gameMode == GameModeKeys::ORB_RUSH) {
        BackendSystem::UserGameModes().WriteToBackend();
    }
}

// Items already in the cache skip the adjuster, but the game mode step runs for them too.
void Apply(const Reward& reward) {
    if (!reward.isInCache) {
        reward.adjuster.AdjustBackend(reward.items);
    }
    GiveCandyRushInsteadOfBattleRoyale(reward.items);
}

void SettleFirst() {
    // Taken out of the queue before anything else runs, so the reward stays valid whatever happens
    // to `pending` from here on.
    const Reward reward = std::move(pending.front());
    pending.pop_front();
    Apply(reward);
    // The next page is opened before `onExit` runs. If `onExit` calls `Show` on an empty queue,
    // that call opens its own page; checking the queue afterwards would open the same reward
    // twice.
    if (!pending.empty()) {
        OpenFirst();
    }
    reward.onExit();
}

// An item that leaves the character out keeps the default of `GachaItem`, so that default counts
// as no name, just like an empty one.
bool NamesCharacter(const GachaItem& item) {
    return !item.character.empty() && item.character != GachaItem().character;
}

std::string SummaryText(const GachaItem& item) {
    if (item.type == GachaItemType::Unlock) {
        return item.character;
    }
    const bool isCosmetic = item.type == GachaItemType::Skin || item.type == GachaItemType::Emote;
    return isCosmetic ? item.value : std::to_string(item.amount);
}

}  // namespace

// Unlocks are tracked here, when the reward is queued, and not when their card appears. The loop
// has to come before `rewardItems` is moved away.
void CollectRewardPage::Show(int chestTier, std::vector<GachaItem> rewardItems, Callback<> onExit) {
    for (const GachaItem& item : rewardItems) {
        if (item.type == GachaItemType::Unlock) {
            MyGameAnalyticsTrackerResource::tracker().Track_CHARACTER_NEW_UNLOCKED(item.character);
        }
    }
    // The flags are read and reset at once, so that they belong to this reward even if it waits
    // behind others and do not leak into the next call.
    pending.push_back(
        {.chestTier = chestTier,
         .items = std::move(rewardItems),
         .onExit = std::move(onExit),
         .isInCache = std::exchange(s_dontModifyUserValues, false),
         .adjuster = {std::exchange(s_dontModifyCurrencyTrigger, false), coinRewardType}});
    coinRewardType.isFree = false;
    // A size of 1 means that nothing was waiting or on show. With more, `SettleFirst` opens this
    // reward when its turn comes.
    if (pending.size() == 1) {
        OpenFirst();
    }
}

void CollectRewardPage::OnStart() {
    HideItemPages();
    chestOpeningPage.Show(false);
    summaryPage.Show(false);
    itemsRemainingHUD.Show(false);
    if (s_chestTier != 0) {
        ShowChest();
        return;
    }
    // With a chest the state keeps its initial `WAITING`, so the first tap opens the chest.
    // Without one the first item appears at once and no tap is spent on opening.
    chestState = ChestState::NONE;
    ShowNext();
}

void CollectRewardPage::OnFrame() {
    // Taps after `Exit` are ignored, since a second `Exit` would settle the next queued reward
    // before the player has seen it.
    if (!Input::WasPointerPressed() || hasExited) {
        return;
    }
    if (chestState == ChestState::WAITING) {
        StartRoutine(OpenChest());
        return;
    }
    if (chestState == ChestState::OPENING) {
        // A tap cuts the opening short. The routine must be stopped first, or it would call
        // `ShowNext` itself later and skip an item. A tap during the fade-out, when the first item
        // is already up, moves on to the second.
        StopAllRoutines();
        FinishOpening();
    }
    ShowNext();
}

// Applies every queued reward, including those never shown, but does not call their `onExit`.
// After a regular `Exit` it does nothing, as the queue then belongs to the next page.
void CollectRewardPage::OnDestroy() {
    if (hasExited) {
        return;
    }
    // Another screen has taken over. The backend has stored these rewards, and a cache without
    // them would take them away again with its next write.
    for (const Reward& reward : std::exchange(pending, {})) {
        Apply(reward);
    }
}

void CollectRewardPage::OnQuit() {
    // The next login reads them from the backend.
    pending.clear();
}

void CollectRewardPage::ShowChest() {
    chestPage.Show(true);
    // Starts at 1 because entry 0 stands for no chest. A tier of 2 leaves only `tiers[2]` active,
    // and a tier beyond the list leaves none.
    for (int tier = 1; tier < std::ssize(chestPage.tiers); ++tier) {
        chestPage.tiers[tier]->SetActive(tier == s_chestTier);
    }
}

Routine CollectRewardPage::OpenChest() {
    chestOpeningPage.Show(true);
    chestState = ChestState::OPENING;
    co_await Seconds(fadeInDur);
    ShowNext();
    co_await Seconds(fadeOutDur);
    FinishOpening();
}

void CollectRewardPage::FinishOpening() {
    chestState = ChestState::OPENED;
    chestOpeningPage.Show(false);
}

void CollectRewardPage::ShowNext() {
    clickSound->PlaySound();
    // Counts past the items on purpose. With three items, ids 0 to 2 show them, with 2, 1 and 0
    // remaining. Id 3 shows the summary of a chest and id 4 exits; without a chest id 3 exits
    // already.
    const int id = showingId++;
    const int count = static_cast<int>(items.size());
    if (id < count) {
        ShowItem(items[id]);
        const int remaining = count - id - 1;
        itemsRemainingHUD.Show(remaining > 0);
        itemsRemainingHUD.text->SetText(std::to_string(remaining));
    } else if (id == count && s_chestTier != 0) {
        ShowSummary();
    } else {
        Exit();
    }
}

void CollectRewardPage::ShowItem(const GachaItem& item) {
    chestPage.Show(false);
    HideItemPages();
    ICollectRewardPage* page = PageOf(item.type);
    if (page == nullptr) {
        // `showingId` has already moved on, so the next tap continues with the item after this
        // one.
        Log::Warning("No page shows a reward item of unknown type");
        return;
    }
    // These three kinds use plain pages whose `Populate` does nothing, so they are filled here.
    // The other cards fill themselves in `Populate` below.
    if (item.type == GachaItemType::Coins) {
        coinPage.text->SetText(std::to_string(item.amount));
    } else if (item.type == GachaItemType::Shards) {
        FillShardPage(item);
    } else if (item.type == GachaItemType::Unlock) {
        FillUnlockPage(item);
    }
    page->Show(true);
    page->Populate(item);
}

ICollectRewardPage* CollectRewardPage::PageOf(GachaItemType type) {
    switch (type) {
        case GachaItemType::Unlock:
            return &unlockPage;
        case GachaItemType::Shards:
            return &shardPage;
        case GachaItemType::Coins:
            return &coinPage;
        case GachaItemType::GameMode:
            return gameModePage.Get();
        case GachaItemType::Skin:
            return skinPage.Get();
        case GachaItemType::Gems:
            return gemPage.Get();
        case GachaItemType::Emote:
            return emotePage.Get();
        case GachaItemType::NONE:
            break;
    }
    return nullptr;
}

void CollectRewardPage::HideItemPages() {
    using enum GachaItemType;
    // Stops a scatter that is still waiting out its delay, or its shards would start after the
    // card has gone.
    StopRoutine(scatterRoutine);
    // `NONE` must stay out of this list: `PageOf` returns null for it, and the result is used
    // unchecked.
    for (const GachaItemType type : {Unlock, Shards, Coins, GameMode, Skin, Gems, Emote}) {
        PageOf(type)->Show(false);
    }
}

void CollectRewardPage::FillUnlockPage(const GachaItem& item) {
    const CharacterEntries::Entry& entry = characterEntries->GetEntry(item.character);
    unlockPage.portrait->sprite = entry.portrait;
    unlockPage.text->SetText(Strings::ToUpper(item.character));
    ShowRarity(*unlockPage.rarityText, entry.rarity);
}

void CollectRewardPage::FillShardPage(const GachaItem& item) {
    const CharacterEntries::Entry& entry = characterEntries->GetEntry(item.character);
    shardPage.portrait->sprite = entry.orbPortrait;
    shardPage.text->SetText(std::to_string(item.amount));
    shardPage.characterText->SetText(Strings::ToUpper(item.character));
    ShowRarity(*shardPage.rarityText, entry.rarity);

    const Character* owned = BackendSystem::UserCharacters().TryGetCharacter(item.character);
    // A character the player does not own yet counts as a default record.
    const Character record = owned != nullptr ? *owned : Character();
    const float scalar = UserProgression::Controller::GetScalar();
    currIncr = IncrementTableExtenstions::GetIncrement(expToLevel, record.Level() + 1, scalar);
    // Experience is a running total, while the bar shows only the part within the present level.
    // If the level begins at 100 and the next takes 50 more, an `exp` of 130 reads 30/50.
    currLevelPoints = record.exp - expToLevel->GetValue(record.Level(), scalar);

    shardPage.scatterUI->Clear();
    // An offset of 0 draws the starting state without sound. After that each shard that lands adds
    // 1 through `FillProgressByOne`.
    FillProgress(0);
    scatterRoutine = StartRoutine(DelayedScatter(shardPage.scatterDelay, item.amount));
}

void CollectRewardPage::ShowRarity(Label& label, int rarity) const {
    const RarityDisplay display = RarityDisplayArray::GetRarityDisplay(rarityDisplayArray, rarity);
    label.SetText(display.display);
    label.color = display.color;
}

void CollectRewardPage::FillProgress(int offset) {
    if (offset != 0) {
        currLevelPoints += offset;
        shardPage.progressSound->PlaySound();
    }
    shardPage.progressText->SetText(Format("{0}/{1}", currLevelPoints, currIncr));
    shardPage.progress->SetRange(0, static_cast<float>(currIncr));
    shardPage.progress->SetValue(static_cast<float>(currLevelPoints));
}

Routine CollectRewardPage::DelayedScatter(float delay, int amount) {
    co_await Seconds(delay);
    shardPage.scatterUI->Spawn(amount, {this, &CollectRewardPage::FillProgressByOne});
}

void CollectRewardPage::ShowSummary() {
    chestPage.Show(false);
    itemsRemainingHUD.Show(false);
    HideItemPages();
    summaryPage.Show(true);
    for (const Ref<Entity>& row : summaryPage.parent->Children()) {
        row->Destroy();
    }
    std::vector<Ref<Entity>> rows;
    for (const GachaItem& item : items) {
        // Game modes get a card but no row in the summary.
        if (item.type != GachaItemType::GameMode) {
            rows.push_back(AddSummaryRow(item));
        }
    }
    // The rows are moved into the routine, which goes on using them after this method has
    // returned.
    StartRoutine(RevealRows(std::move(rows)));
}

Ref<Entity> CollectRewardPage::AddSummaryRow(const GachaItem& item) const {
    const Ref<SummaryCell> row = Instantiate(summaryPage.TemplateFor(item), summaryPage.parent);
    // Hidden until `RevealRows` reaches it, so that the rows appear one after another.
    row->GetEntity()->SetActive(false);
    row->text->SetText(SummaryText(item));
    if (row->protrait) {
        row->protrait->sprite = SummaryPicture(item);
    }
    return row->GetEntity();
}

Ref<Sprite> CollectRewardPage::SummaryPicture(const GachaItem& item) const {
    Ref<Sprite> picture;
    if (item.type == GachaItemType::Emote) {
        picture = emotePage->Picture(item);
    } else if (item.type == GachaItemType::Skin) {
        picture = skinPage->Picture(item);
    } else if (NamesCharacter(item)) {
        return characterEntries->GetEntry(item.character).orbPortrait;
    }
    return picture ? picture : gameMode_placeHolder;
}

Routine CollectRewardPage::RevealRows(std::vector<Ref<Entity>> rows) {
    for (const Ref<Entity>& row : rows) {
        row->SetActive(true);
        co_await Seconds(summaryInterval);
    }
}

void CollectRewardPage::Exit() {
    // Set before the unload, because `OnDestroy` would otherwise empty the queue and the rewards
    // still waiting would never be shown.
    hasExited = true;
    // Asked for first, so that a page which the exit action opens comes after this one has gone.
    SceneManagerHelper::TryUnloadSceneAsync(S_SCENE_NAME);
    // The queue is empty when the scene was opened by itself with the test items; there is nothing
    // to apply then.
    if (!pending.empty()) {
        SettleFirst();
    }
    UserCoinText::Refresh();
}
