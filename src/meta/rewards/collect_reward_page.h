#pragma once

#include <vector>

#include "foundation/gacha_item.h"
#include "meta/rewards/reward_pages.h"
#include "meta/rewards/user_value_adjuster.h"

class CharacterEntries;
class IncrementTable;
class RarityDisplayArray;
class Sprite;

/// The page through which every reward reaches the player, and the cache. It opens over the present
/// screen and shows one item for each tap; closing it, or losing its scene, applies them all.
class CollectRewardPage : public Component {
public:
    static constexpr const char* S_SCENE_NAME = "Collect Reward";

    enum class ChestState { NONE, WAITING, OPENING, OPENED };

    /// Set just before `Show` by a caller that has already put the items, or only the coins and
    /// gems among them, into the cache. `Show` uses both up, and `coinRewardType.isFree` too.
    static inline bool s_dontModifyUserValues = false;
    static inline bool s_dontModifyCurrencyTrigger = false;
    static inline CollectReward::CoinRewardType coinRewardType;

    /// One item of each kind, which the scene shows when it is opened by itself.
    static const std::vector<GachaItem> TEST_ITEMS;
    /// What is being shown, or was shown last. A tier of 0 means no chest.
    static std::vector<GachaItem> items;
    static inline int s_chestTier = 1;

    /// A reward that comes while another is on show waits its turn.
    static void Show(int chestTier, std::vector<GachaItem> rewardItems, Callback<> onExit = {});

    /// Seconds from the tap on the chest to the first item, and from there until the flash is gone.
    float fadeInDur = 2.7F;
    float fadeOutDur = 0.3F;
    float summaryInterval = 0.15F;
    /// For summary rows that belong to no character.
    Ref<Sprite> gameMode_placeHolder;
    Ref<CharacterEntries> characterEntries;
    Ref<IncrementTable> expToLevel;
    Ref<RarityDisplayArray> rarityDisplayArray;
    Ref<SfxSO> clickSound;
    CollectReward::ItemsRemainingHUD itemsRemainingHUD;
    CollectReward::Page chestOpeningPage;
    CollectReward::CoinPage coinPage;
    CollectReward::ShardPage shardPage;
    CollectReward::ChestPage chestPage;
    CollectReward::UnlockPage unlockPage;
    CollectReward::SummaryPage summaryPage;
    Ref<CollectRewardSkin> skinPage;
    Ref<CollectRewardCurrency> gemPage;
    Ref<CollectRewardEmote> emotePage;
    Ref<CollectRewardGameMode> gameModePage;
    FIELDS(fadeInDur, fadeOutDur, summaryInterval, gameMode_placeHolder, characterEntries,
           expToLevel, rarityDisplayArray, clickSound, itemsRemainingHUD, chestOpeningPage,
           coinPage, shardPage, chestPage, unlockPage, summaryPage, skinPage, gemPage, emotePage,
           gameModePage)

    void FillProgressByOne() { FillProgress(1); }

private:
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;
    void OnQuit() override;

    void ShowChest();
    Routine OpenChest();
    void FinishOpening();

    void ShowNext();
    void ShowItem(const GachaItem& item);
    /// Null for an item of unknown type.
    ICollectRewardPage* PageOf(GachaItemType type);
    void HideItemPages();
    void FillUnlockPage(const GachaItem& item);
    void FillShardPage(const GachaItem& item);
    void ShowRarity(Label& label, int rarity) const;
    void FillProgress(int offset);
    Routine DelayedScatter(float delay, int amount);

    void ShowSummary();
    Ref<Entity> AddSummaryRow(const GachaItem& item) const;
    /// What the item's row shows: the emote, the skin or the character won; the placeholder for
    /// anything else.
    Ref<Sprite> SummaryPicture(const GachaItem& item) const;
    Routine RevealRows(std::vector<Ref<Entity>> rows);

    void Exit();

    ChestState chestState = ChestState::WAITING;
    /// The index of the next item to show.
    int showingId = 0;
    int currLevelPoints = 0;
    int currIncr = 0;
    RoutineId scatterRoutine = 0;
    bool hasExited = false;
};
