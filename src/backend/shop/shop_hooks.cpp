/*
 * Carries one shop purchase from an item key to its stored result. The item is found, sorted into
 * a kind of goods and checked for refusals; then the records or tables it needs are read, and
 * price and goods go to the cloud as one group through Send. OnStored copies the outcome into the
 * cache and ends in Succeed, for chests by way of StoreGacha, while failures meet in Fail. Pending
 * callbacks share ownership of the purchase, which is what keeps it alive between steps.
 */
#include "backend/shop/shop_hooks.h"

#include <algorithm>
#include <tuple>

#include "backend/backend_cache.h"
#include "backend/controllers/user_balance_controller.h"
#include "backend/records/chest_type.h"
#include "backend/viewers/user_balance_viewer.h"
#include "engine/core/bundle_fields.h"
#include "engine/core/clock.h"
#include "engine/core/dates.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "foundation/reports/game_reports.h"
#include "services/cloud/cloud.h"
#include "services/cloud/gamer.h"

using ShopHooks = BackendSystem::ShopHooks;

namespace {

constexpr const char* kCharactersKey = UserCharacters::USER_CHARACTERS_KEY;

// The result points into `items` and is good only until that list changes, so a purchase copies
// the item instead of keeping the pointer.
const ShopItem* FindIn(const std::vector<ShopItem>& items, std::string_view key) {
    const auto found = std::ranges::find(items, key, &ShopItem::key);
    return found == items.end() ? nullptr : &*found;
}

CloudError Refused(std::string reason) {
    return {CloudErrorCode::LogicError, std::move(reason)};
}

CloudError InvalidValueType(const ShopItem& item) {
    return {CloudErrorCode::BadParameters, "Invalid Value Type " + item.value_type};
}

/// Whether the deals held are today's and offer this very item. Yesterday's are no longer for sale,
/// even from a box opened before midnight, and storing them would put yesterday's record over the
/// one that the deals' turn over may have stored already.
bool IsOnSaleToday(const ShopItem& item) {
    const std::optional<DailyDeals>& deals = BackendSystem::Cache().dailyDeals;
    // The day is the player's local one, so deals end at local midnight. Both sides are day-first
    // text and must be formatted alike to match.
    if (!deals || deals->Date != Dates::ToDayFirst(Clock::LocalNow())) {
        return false;
    }
    const std::optional<size_t> index = deals->IndexOf(item.key);
    // The key alone would not do: it is a template's key plus a number, so another day's deal can
    // bear the same key with different goods or another price.
    const auto fields = [](const ShopItem& deal) {
        return std::tie(deal.cost, deal.cost_type, deal.value, deal.value_type);
    };
    return index && fields(deals->shopDailyItems[*index]) == fields(item);
}

/// Today's deals with this one bought, or null when it is not one of them.
std::optional<DailyDeals> DealsBought(std::string_view itemKey) {
    // This is a copy. The cache is not marked until OnStored, so a purchase that fails leaves the
    // deal unbought.
    std::optional<DailyDeals> deals = BackendSystem::Cache().dailyDeals;
    const std::optional<size_t> index = deals ? deals->IndexOf(itemKey) : std::nullopt;
    if (!index) {
        return std::nullopt;
    }
    deals->hasPurchased[*index] = true;
    return deals;
}

}  // namespace

bool BackendSystem::HasSufficientResources(std::string_view itemKey) {
    const ShopItem* item = ShopHooks::FindItem(itemKey);
    // An unknown key counts as unaffordable.
    return item != nullptr && UserBalanceViewer::GetAmount(item->cost_type) >= item->Cost();
}

void BackendSystem::PurchaseFromShop(const std::string& itemKey, BackendAnswer onSuccess,
                                     BackendFailure onError) {
    const ShopItem* item = ShopHooks::FindItem(itemKey);
    if (item == nullptr) {
        Log::Error("itemsByKey does not contain: " + itemKey);
        onError({CloudErrorCode::BadParameters, "No such item: " + itemKey});
        return;
    }
    // The object must be owned by a shared pointer, because its steps call shared_from_this. The
    // pointer made here is gone after this statement, and only the callbacks' copies keep the
    // purchase going.
    std::make_shared<ShopHooks>(*item, std::move(onSuccess), std::move(onError))
        ->PurchaseFromShop();
}

const ShopItem* ShopHooks::FindItem(std::string_view itemKey) {
    // Fixed items come first, so a deal with the same key would be hidden. The constructor tells
    // deals apart by the same lookup.
    if (const ShopItem* fixed = FindIn(ShopFixedItems().shopFixedItems, itemKey)) {
        return fixed;
    }
    return GetDailyDeals() ? FindIn(GetDailyDeals()->shopDailyItems, itemKey) : nullptr;
}

ShopHooks::ShopHooks(ShopItem item, BackendAnswer onSuccess, BackendFailure onError)
    : item(std::move(item)), onSuccess(std::move(onSuccess)), onError(std::move(onError)) {
    // The parameter `item` has been moved from and hides the member, so `this->item` is needed.
    // Classify depends on isDeal and has to follow.
    isDeal = FindIn(ShopFixedItems().shopFixedItems, this->item.key) == nullptr;
    Classify();
}

template <class Argument>
Callback<const Argument&> ShopHooks::Then(void (ShopHooks::*step)(const Argument&)) {
    // The captured pointer keeps the purchase alive for as long as the cloud call holds the
    // callback.
    return {Owner::App(), [self = shared_from_this(), step](const Argument& argument) {
                ((*self).*step)(argument);
            }};
}

void ShopHooks::Classify() {
    const std::string& type = item.value_type;
    const auto takePrefix = [&](std::string_view prefix, Goods kind) {
        if (type.starts_with(prefix)) {
            goods = kind;
            // "ChestT1" becomes a chest with subject "T1", and "Skin_Princess Velka" a skin with
            // subject "Princess Velka".
            subject = type.substr(prefix.size());
        }
    };

    // Hard currency counts as currency only in a fixed item; a deal for it goes on to the prefix
    // tests, none of which it matches.
    if (type == Currency::SOFT_CURRENCY || (!isDeal && type == Currency::HARD_CURRENCY)) {
        goods = Goods::Currency;
    } else if (isDeal) {
        takePrefix("Chest", Goods::Chest);
        takePrefix("Power_", Goods::Power);
        takePrefix("Skin_", Goods::Skin);
        takePrefix("Emote_", Goods::Emote);
    } else if (type == "T2" || type == "T3") {
        goods = Goods::Chest;
        subject = type;
    }
}

bool ShopHooks::IsFree() const {
    return item.cost_type == "Free";
}

std::string ShopHooks::Description() const {
    return "Purchase item " + item.key + " from shop";
}

std::optional<CloudError> ShopHooks::Refusal() const {
    // The deal's own checks come first, so a player short of money is still told that a deal has
    // ended rather than that the balance is too low.
    if (std::optional<CloudError> refusal = isDeal ? DealRefusal() : std::nullopt) {
        return refusal;
    }
    const int owned = UserBalanceViewer::GetAmount(item.cost_type);
    if (!IsFree() && owned < item.Cost()) {
        return Refused(Format("Insufficient Resources - type: {0} owned: {1} required: {2}",
                              item.cost_type, owned, item.cost));
    }
    // Tier 0 marks a chest name that ChestType does not know. Catching it here keeps the price
    // from being charged for it.
    if (goods == Goods::Nothing || (goods == Goods::Chest && ChestType::GetTier(subject) == 0)) {
        return InvalidValueType(item);
    }
    // Other goods need records read from and written to the cloud, so only currency can be bought
    // without a login.
    if (goods != Goods::Currency && !IsLoggedIn()) {
        return CloudError{CloudErrorCode::NotLoggedIn, "Not logged in!"};
    }
    return std::nullopt;
}

std::optional<CloudError> ShopHooks::DealRefusal() const {
    if (!IsOnSaleToday(item)) {
        return Refused("This deal has ended: " + item.ShownName());
    }
    if (GetHasPurchased(item.key)) {
        return Refused("Item has been purchased: " + item.ShownName());
    }
    // Power is experience for one character, so without that character there is nothing to add it
    // to.
    if (goods == Goods::Power && !UserCharacters().HasCharacter(subject)) {
        return Refused("You do not have " + subject + " yet");
    }
    // Deals are rolled once a day, and the player may have won the same thing since.
    if ((goods == Goods::Skin && UserSkins().IsOwn(subject)) ||
        (goods == Goods::Emote && std::ranges::count(userEmotes().own, subject) > 0)) {
        return Refused("You already have " + subject);
    }
    return std::nullopt;
}

void ShopHooks::PurchaseFromShop() {
    // All these checks run before the first request, so a purchase refused here has changed
    // nothing.
    if (const std::optional<CloudError> refusal = Refusal()) {
        return Fail(*refusal);
    }
    if (!IsLoggedIn()) {
        return PurchaseOffline();
    }
    // Currency needs nothing but the ledger and is sent directly. The other kinds read first,
    // because they build on what the cloud holds.
    switch (goods) {
        case Goods::Currency:
            return Send(Charge());
        case Goods::Chest:
            return ReadGachaTables();
        case Goods::Power:
            return gamer()->GetValue(kCharactersKey, Then(&ShopHooks::GivePower),
                                     Then(&ShopHooks::Fail));
        case Goods::Skin:
            return GiveCosmetic(UserSkins::KEY, UserSkins().ToBundle());
        case Goods::Emote:
            return GiveCosmetic(UserEmotes::KEY, ToBundle(userEmotes()));
        case Goods::Nothing:
            return Fail(InvalidValueType(item));
    }
}

void ShopHooks::PurchaseOffline() {
    // Only currency passes the checks offline. The price comes off the gems, and the reward page
    // that follows adds what was bought.
    UserBalanceController::AdjustGems(-item.Cost());
    Succeed();
}

CloudGroup ShopHooks::Charge() {
    // Price and purchased currency share one transaction: 500 coins for 80 gems become -80 gems
    // and +500 coins.
    Bundle amounts =
        IsFree() ? Bundle::EmptyObject() : Bundle::Of({{item.cost_type, -item.Cost()}});
    if (goods == Goods::Currency) {
        // Adding to the present amount matters when price and goods are the same currency; plain
        // assignment would wipe out the price.
        amounts.Set(item.value_type, amounts[item.value_type].AsInt() + item.Value());
    }
    CloudGroup group;
    // A free item that is not currency has nothing to post. chargeIndex then stays unset, which
    // tells OnStored to leave the balance alone.
    if (!amounts.AsObject().empty()) {
        // The size before adding is the index that the new request will have in the answers.
        chargeIndex = group.Size();
        group.PostTransaction(amounts, Description());
    }
    return group;
}

void ShopHooks::ReadGachaTables() {
    gachaParameters = Bundle::Of({{"tier", subject}, {"description", Description()}});
    const auto into = [this](const char* name, const char* key) {
        // The count rises with each handler made and falls with each answer in AddGachaParameter,
        // so the three reads may finish in any order.
        ++gachaReadsOpen;
        return [self = shared_from_this(), name, key](const Bundle& answer) {
            self->AddGachaParameter(name, answer["result"][key]);
        };
    };
    const BackendFailure fail = Then(&ShopHooks::Fail);
    gamer()->GetValue(kCharactersKey, into("userCharacters", kCharactersKey), fail);
    cloud()->GetGameValue("GAME_CHARACTERS", into("gameCharacters", "GAME_CHARACTERS"), fail);
    cloud()->GetGameValue("GAME_GACHA", into("gameGacha", "GAME_GACHA"), fail);
}

void ShopHooks::AddGachaParameter(const char* name, const Bundle& value) {
    gachaParameters.Set(name, value);
    // Only the last answer goes on to the purchase. After a failed read the others are merely
    // recorded, and nothing is charged.
    if (--gachaReadsOpen > 0 || hasFailed) {
        return;
    }
    CloudGroup purchase = Charge();
    // The index depends on the charge: a paid chest has its payment at 0 and the batch at 1, a
    // free one has the batch at 0.
    gachaIndex = purchase.Size();
    purchase.RunBatch("GiveGacha", gachaParameters);
    Send(std::move(purchase));
}

void ShopHooks::GivePower(const Bundle& answer) {
    ::UserCharacters characters = UserCharacters();
    // Loading the answer over the cached copy makes the experience add to what the cloud holds,
    // not to a cache that may be behind.
    characters.Load(answer["result"]);
    characters.AddExp(subject, item.Value());
    CloudGroup purchase = Charge();
    purchase.SetValue(kCharactersKey, characters.ToBundle());
    Send(std::move(purchase));
}

void ShopHooks::GiveCosmetic(const char* key, const Bundle& cached) {
    const auto addTo = [self = shared_from_this(), key](Bundle record) {
        // The record is edited as a bundle rather than through its struct, so its other fields go
        // back just as they were read.
        record.Edit("own").Add(self->subject);
        CloudGroup purchase = self->Charge();
        purchase.SetValue(key, record);
        self->Send(std::move(purchase));
    };
    // When the read fails, the purchase continues with the cached record taken at the start.
    // GivePower, by contrast, gives up in that case.
    gamer()->GetValue(
        key, [addTo, key](const Bundle& answer) { addTo(answer["result"][key]); },
        [addTo, cached](const CloudError&) { addTo(cached); });
}

void ShopHooks::Send(CloudGroup purchase) {
    // The deals may have turned over while what the purchase needs was read.
    if (isDeal && !IsOnSaleToday(item)) {
        return Fail(Refused("This deal has ended: " + item.ShownName()));
    }
    // The mark is made now rather than at the start, so it builds on the deals as they stand after
    // the reads.
    dealsBought = isDeal ? DealsBought(item.key) : std::nullopt;
    if (dealsBought) {
        // Marking the deal in the same group ties it to the payment. It is appended last, so the
        // indices already taken for the charge and the chest still hold.
        purchase.SetValue(DailyDeals::KEY, dealsBought->ToBundle());
    }
    gamer()->SendGroup(purchase, Then(&ShopHooks::OnStored), Then(&ShopHooks::Fail));
}

void ShopHooks::OnStored(const Bundle& answers) {
    if (chargeIndex) {
        // The receipt is what onSuccess will be given. Its balance holds totals, so the local
        // amounts are set and not adjusted.
        receipt = CloudGroup::AnswerOf(answers, *chargeIndex);
        UserBalanceController::SetGems(receipt["Balance"][Currency::HARD_CURRENCY].AsInt());
        UserBalanceController::SetCoins(receipt["Balance"][Currency::SOFT_CURRENCY].AsInt());
        if (isDeal && !IsFree()) {
            Log::Info("Transaction Result: " + receipt["Balance"].ToJson());
        }
    }
    // Unless the deals have turned over meanwhile, the cache takes the record that was stored.
    std::optional<DailyDeals>& cached = Cache().dailyDeals;
    if (dealsBought && cached && cached->Date == dealsBought->Date) {
        cached = dealsBought;
    }
    switch (goods) {
        case Goods::Currency:
            // The ledger has paid already, so the reward page that follows must only show it.
            currencyPaid();
            return Succeed();
        case Goods::Chest:
            return StoreGacha(CloudGroup::AnswerOf(answers, gachaIndex.value_or(0)));
        case Goods::Power:
        case Goods::Skin:
        case Goods::Emote:
        case Goods::Nothing:
            return Succeed();
    }
}

void ShopHooks::StoreGacha(const Bundle& reward) {
    if (!isDeal) {
        chestReason("Purchased Shop chest: " + item.key);
    }
    // The chest's tier is turned back into its standard name, so reports do not depend on how the
    // item spelled it.
    const ChestEvent chest{IsFree(), "shop", ChestType::GetString(ChestType::GetTier(subject))};
    GameReports::Send(ChestNewGainedEvent{chest});
    GameReports::Send(ChestNewOpenedEvent{chest});

    int tier = 0;
    const std::vector<GachaItem> items = GachaItem::GetItems(reward, tier);
    ::UserCharacters characters = UserCharacters();
    // The cached characters are brought up to date with the winnings: an unlock adds a character
    // and shards add experience, while other item types change nothing here.
    for (const GachaItem& won : items) {
        if (won.type == GachaItemType::Unlock) {
            characters.AddCharacter(won.character);
        } else if (won.type == GachaItemType::Shards) {
            characters.AddExp(won.character, won.amount);
        }
    }
    // The chest is stored with its price already; this write only repeats what it stored, so it
    // is sent until it goes through, and the reward page waits for it.
    receipt = Bundle();
    // The buyer's callback runs before the chest is shown. The receipt has been emptied by then,
    // so for a chest onSuccess gets an empty bundle, not the ledger's answer.
    const auto reveal = [self = shared_from_this(), tier, items] {
        self->Succeed();
        chestOpened(tier, items);
    };
    WriteUserValueUntilStored(kCharactersKey, characters.ToBundle(), {Owner::App(), reveal});
}

void ShopHooks::Succeed() {
    // Without a charge the receipt holds no balance, so callers cannot count on finding one. The
    // report goes out after the callback.
    onSuccess(receipt);
    GameReports::SendKeyed("SHOP_PURCHASE_SHOPITEM", {{"category", item.category},
                                                      {"name", item.name},
                                                      {"cost", item.cost},
                                                      {"cost_type", item.cost_type},
                                                      {"value", item.value},
                                                      {"value_type", item.value_type}});
}

void ShopHooks::Fail(const CloudError& error) {
    // A chest's three reads can each fail.
    if (!std::exchange(hasFailed, true)) {
        Log::Warning(Format("Could not buy {0}: {1}", item.key, error.WithInformation()));
        onError(error);
    }
}
