#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "backend/social/invitation_handler.h"
#include "backend/tables/shop_tables.h"
#include "foundation/objects/scene_singleton.h"
#include "foundation/widgets/scroll_aids.h"
#include "meta/shop/limited_time_offer.h"

class Button;
class PurchaseConfirmMessageBox;
class PurchaseInsufficientMessageBox;
struct CloudError;
struct DailyDeals;

namespace TumboFray::Shop {

class CategoryController;
class LootBoxInfo;
class ShopData;

/// The shop: the week chests, then a scrolling row of sections, each a grid of items bought with
/// coins or gems, or free.
class Controller : public SceneSingleton<Controller> {
public:
    static constexpr const char* SCENE_NAME = "Shop";
    static constexpr int SNAP_TO_GEMS = 1;
    static constexpr int SNAP_TO_COINS = 2;

    static inline bool isPresent = false;

    ScrollRectSnapper snapper;
    Ref<Button> backButton;
    Ref<LootBoxInfo> lootBoxInfo;
    LimitedTimeOffer limitedTimeOffer;
    Ref<ShopData> data;
    /// Holds the sections, after the panels of the offer and of the week chests.
    Ref<Entity> contentParent;
    Ref<PurchaseConfirmMessageBox> confirmMessageBox;
    Ref<PurchaseInsufficientMessageBox> insufficientMessageBox;
    FIELDS(snapper, backButton, lootBoxInfo, limitedTimeOffer, data, contentParent,
           confirmMessageBox, insufficientMessageBox)

    static void GoToShopGem() { GoToShopSnap(SNAP_TO_GEMS); }
    static void GoToShopCoin() { GoToShopSnap(SNAP_TO_COINS); }
    /// Opens the shop scrolled to some of its packs, unless it is open already.
    static void GoToShopSnap(int snapTo);

    /// Redraws the offer panel and the week chests, and gives the screen back its input.
    void Refresh();
    void DoSnapDelayed();
    void ShowLootBoxInfo(int buyGachaTier);
    /// Claims the week chest of day `id`, counted from 0.
    void ClaimWeekChest(int id);

private:
    void OnCreate() override { BecomeInstanceOrDestroy(this); }
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;

    /// Reads today's deals first when those on hand are of another day.
    void TryInitShopItems();
    void InitShopItems();
    void RemoveCategories();
    Routine Snap();
    /// Redraws the offer panel and the week chests.
    void RefreshOffer();
    /// Redraws them when the offer runs out, and at midnight, while the shop is open.
    Routine RefreshOfferOnTime();

    void InvokeClaimWeekChestHook();
    void HandleClaimWeekChestSuccess(const Bundle& answer);
    void OnClaimWeekChestFail(const CloudError& error);

    static inline int _snapTo = 0;

    std::map<std::string, std::vector<ShopItem>> categoryToItemsTable;
    const DailyDeals* dailyDeals = nullptr;
    Ref<CategoryController> gemPacks;
    Ref<CategoryController> coinPacks;
    InvitationHandler invitationHandler;
    int _buyGachaTier = 3;
    Mode mode = Mode::Purchased;
    /// The server's day when the offer panel was last drawn.
    DateTime offerDay;
    int weekChestId = 0;
    bool isClaiming = false;
};

}  // namespace TumboFray::Shop
