#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/backend_system.h"
#include "backend/records/daily_deals.h"
#include "backend/tables/shop_tables.h"
#include "foundation/gacha_item.h"
#include "foundation/objects/upward_link.h"
#include "services/cloud/gamer.h"

/// One purchase, from its checks through the charge to the grant. It keeps itself alive until the
/// backend has answered, so leaving the shop cannot lose what was paid for.
///
/// The price and what it buys go to the backend as one group of calls, which is stored whole or
/// not at all, together with the deal's mark where it is a deal. The cache changes only once the
/// group is stored: the balance, the mark and a chest's characters here, the rest on the reward
/// page.
class BackendSystem::ShopHooks : public std::enable_shared_from_this<ShopHooks> {
public:
    // What a purchase shows of what it gave, on the reward page that follows it. The page stands
    // above the account and connects these as the program starts.
    /// The ledger has paid the currency already, so the page must only show it.
    static inline constinit UpwardLink<void (*)()> currencyPaid{
        "the currency that a purchase paid, in a program without the reward page"};
    /// Why the chest's coins were given, which the page reports.
    static inline constinit UpwardLink<void (*)(const std::string& reason)> chestReason{
        "a chest's reason, in a program without the reward page"};
    /// Opens the chest of this tier on the page.
    static inline constinit UpwardLink<void (*)(int tier, std::vector<GachaItem> items)>
        chestOpened{"a chest opened, in a program without the reward page"};

    /// The fixed item or today's deal with exactly this key, or null.
    static const ShopItem* FindItem(std::string_view itemKey);

    ShopHooks(ShopItem item, BackendAnswer onSuccess, BackendFailure onError);
    void PurchaseFromShop();

private:
    enum class Goods { Nothing, Currency, Chest, Power, Skin, Emote };

    /// Sets `goods` and `subject` from the item's value type.
    void Classify();
    /// Why the item must not be bought, found out before anything is charged.
    std::optional<CloudError> Refusal() const;
    std::optional<CloudError> DealRefusal() const;
    bool IsFree() const;
    std::string Description() const;

    void PurchaseOffline();
    void ReadGachaTables();
    void AddGachaParameter(const char* name, const Bundle& value);
    void GivePower(const Bundle& answer);
    /// Adds the skin or emote to a fresh read of its record, or to the cached one if that fails.
    void GiveCosmetic(const char* key, const Bundle& cached);

    /// The group that begins with the price, where there is one.
    CloudGroup Charge();
    /// Adds the deal's mark, and sends the whole purchase.
    void Send(CloudGroup purchase);
    void OnStored(const Bundle& answers);
    void StoreGacha(const Bundle& reward);

    void Succeed();
    void Fail(const CloudError& error);
    /// The callback that goes on with `step`.
    template <class Argument>
    Callback<const Argument&> Then(void (ShopHooks::*step)(const Argument&));

    ShopItem item;
    bool isDeal = false;
    Goods goods = Goods::Nothing;
    /// The chest's tier, or the key of the character, skin or emote.
    std::string subject;
    BackendAnswer onSuccess;
    BackendFailure onError;
    bool hasFailed = false;
    /// Where the ledger's and the chest's answers are in the group's, if anywhere.
    std::optional<int> chargeIndex;
    std::optional<int> gachaIndex;
    /// Today's deals with this one marked bought, as the purchase stores them.
    std::optional<DailyDeals> dealsBought;
    /// The ledger's answer, where the caller is told it.
    Bundle receipt;
    Bundle gachaParameters;
    int gachaReadsOpen = 0;
};
