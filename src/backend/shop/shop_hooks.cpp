#include "backend/shop/shop_hooks.h"

#include <algorithm>

#include "analytics/game/my_game_analytics_tracker.h"
#include "backend/backend_cache.h"
#include "backend/controllers/user_balance_controller.h"
#include "backend/records/chest_type.h"
#include "backend/viewers/user_balance_viewer.h"
#include "engine/core/bundle_fields.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "meta/rewards/collect_reward_page.h"
#include "services/cloud/cloud.h"
#include "services/cloud/gamer.h"

using ShopHooks = BackendSystem::ShopHooks;

namespace {

constexpr const char* kCharactersKey = UserCharacters::USER_CHARACTERS_KEY;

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

void SetHasPurchase(std::string_view itemKey) {
    std::optional<DailyDeals>& deals = BackendSystem::Cache().dailyDeals;
    if (const std::optional<size_t> index = deals ? deals->IndexOf(itemKey) : std::nullopt) {
        deals->hasPurchased[*index] = true;
        BackendSystem::WriteUserValueUntilStored(DailyDeals::KEY, deals->ToBundle());
    }
}

}  // namespace

bool BackendSystem::HasSufficientResources(std::string_view itemKey) {
    const ShopItem* item = ShopHooks::FindItem(itemKey);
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
    std::make_shared<ShopHooks>(*item, std::move(onSuccess), std::move(onError))
        ->PurchaseFromShop();
}

const ShopItem* ShopHooks::FindItem(std::string_view itemKey) {
    if (const ShopItem* fixed = FindIn(ShopFixedItems().shopFixedItems, itemKey)) {
        return fixed;
    }
    return GetDailyDeals() ? FindIn(GetDailyDeals()->shopDailyItems, itemKey) : nullptr;
}

ShopHooks::ShopHooks(ShopItem item, BackendAnswer onSuccess, BackendFailure onError)
    : item(std::move(item)), onSuccess(std::move(onSuccess)), onError(std::move(onError)) {
    isDeal = FindIn(ShopFixedItems().shopFixedItems, this->item.key) == nullptr;
    Classify();
}

template <class Argument>
Callback<const Argument&> ShopHooks::Then(void (ShopHooks::*step)(const Argument&)) {
    return {Owner::App(), [self = shared_from_this(), step](const Argument& argument) {
                ((*self).*step)(argument);
            }};
}

void ShopHooks::Classify() {
    const std::string& type = item.value_type;
    const auto takePrefix = [&](std::string_view prefix, Goods kind) {
        if (type.starts_with(prefix)) {
            goods = kind;
            subject = type.substr(prefix.size());
        }
    };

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
    if (std::optional<CloudError> refusal = isDeal ? DealRefusal() : std::nullopt) {
        return refusal;
    }
    const int owned = UserBalanceViewer::GetAmount(item.cost_type);
    if (!IsFree() && owned < item.Cost()) {
        return Refused(Format("Insufficient Resources - type: {0} owned: {1} required: {2}",
                              item.cost_type, owned, item.cost));
    }
    if (goods == Goods::Nothing || (goods == Goods::Chest && ChestType::GetTier(subject) == 0)) {
        return InvalidValueType(item);
    }
    if (goods != Goods::Currency && !IsLoggedIn()) {
        return CloudError{CloudErrorCode::NotLoggedIn, "Not logged in!"};
    }
    return std::nullopt;
}

std::optional<CloudError> ShopHooks::DealRefusal() const {
    if (GetHasPurchased(item.key)) {
        return Refused("Item has been purchased: " + item.key);
    }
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
    if (const std::optional<CloudError> refusal = Refusal()) {
        Fail(*refusal);
    } else if (goods == Goods::Currency) {
        PurchaseCurrency();
    } else if (IsFree()) {
        Grant(Bundle());
    } else {
        MakeTranscation(Bundle::Of({{item.cost_type, -item.Cost()}}), Description(),
                        Then(&ShopHooks::Grant), Then(&ShopHooks::Fail));
    }
}

void ShopHooks::PurchaseCurrency() {
    if (!IsLoggedIn()) {
        UserBalanceController::AdjustGems(-item.Cost());
        Succeed(Bundle());
        return;
    }
    Bundle transaction = IsFree() ? Bundle() : Bundle::Of({{item.cost_type, -item.Cost()}});
    transaction.Set(item.value_type, transaction[item.value_type].AsInt() + item.Value());
    MakeTranscation(transaction, Description(), Then(&ShopHooks::Grant), Then(&ShopHooks::Fail));
}

void ShopHooks::Grant(const Bundle& transactionResult) {
    receipt = transactionResult;
    if (isDeal && !IsFree()) {
        Log::Info("Transaction Result: " + transactionResult["Balance"].ToJson());
    }
    switch (goods) {
        case Goods::Currency:
            // The ledger has paid already, so the reward page that follows must only show it.
            CollectRewardPage::s_dontModifyCurrencyTrigger = true;
            return Succeed(Bundle());
        case Goods::Chest:
            return GiveGacha();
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

void ShopHooks::GiveGacha() {
    receipt = Bundle();
    if (!isDeal) {
        CollectRewardPage::coinRewardType.reason = "Purchased Shop chest: " + item.key;
    }
    const ChestEvent chest{IsFree(), "shop", ChestType::GetString(ChestType::GetTier(subject))};
    tracker().TrackTumboEvent(ChestNewGainedEvent{chest});
    tracker().TrackTumboEvent(ChestNewOpenedEvent{chest});

    gachaParameters = Bundle::Of({{"tier", subject}, {"description", Description()}});
    const auto into = [this](const char* name, const char* key) {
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
    if (--gachaReadsOpen == 0) {
        InvokeUserBatchWithParams("GiveGacha", gachaParameters, Then(&ShopHooks::StoreGacha),
                                  Then(&ShopHooks::Fail));
    }
}

void ShopHooks::StoreGacha(const Bundle& reward) {
    int tier = 0;
    const std::vector<GachaItem> items = GachaItem::GetItems(reward, tier);
    ::UserCharacters characters = UserCharacters();
    for (const GachaItem& won : items) {
        if (won.type == GachaItemType::Unlock) {
            characters.AddCharacter(won.character);
        } else if (won.type == GachaItemType::Shards) {
            characters.AddExp(won.character, won.amount);
        }
    }
    // The backend has stored the chest by now. Giving up here would keep it from the cache, and
    // the next write of the cached characters would then take it away again.
    const auto reveal = [self = shared_from_this(), tier, items] {
        self->Succeed(Bundle());
        CollectRewardPage::Show(tier, items);
    };
    WriteUserValueUntilStored(kCharactersKey, characters.ToBundle(), {Owner::App(), reveal});
}

void ShopHooks::GivePower(const Bundle& answer) {
    ::UserCharacters characters = UserCharacters();
    characters.Load(answer["result"]);
    characters.AddExp(subject, item.Value());
    Store(kCharactersKey, characters.ToBundle());
}

void ShopHooks::GiveCosmetic(const char* key, const Bundle& cached) {
    const auto addTo = [self = shared_from_this(), key](Bundle record) {
        record.Edit("own").Add(self->subject);
        self->Store(key, record);
    };
    gamer()->GetValue(
        key, [addTo, key](const Bundle& answer) { addTo(answer["result"][key]); },
        [addTo, cached](const CloudError&) { addTo(cached); });
}

void ShopHooks::Store(const char* key, const Bundle& value) {
    WriteUserValues({key, value, Then(&ShopHooks::Succeed), Then(&ShopHooks::Fail)});
}

void ShopHooks::Succeed(const Bundle&) {
    if (isDeal) {
        SetHasPurchase(item.key);
    }
    onSuccess(receipt);
    tracker().Track_SHOP_PURCHASE_SHOPITEM(item);
}

void ShopHooks::Fail(const CloudError& error) {
    // A chest's three reads can each fail.
    if (!std::exchange(hasFailed, true)) {
        onError(error);
    }
}
