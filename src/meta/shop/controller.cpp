/*
 * Runs the shop page. OnStart wires up the offer panel, draws it, builds the sections and then
 * scrolls to the packs that the caller asked for through the static _snapTo, which outlives the
 * scene change. Two things go on while the page is open: a routine redraws the offer as time
 * passes, and an expired section of daily deals has the sections rebuilt. Claiming a week chest
 * goes from ClaimWeekChest through the loading overlay to the backend, and isClaiming blocks a
 * second claim until the first has failed or its reward page has reported back.
 */
#include "meta/shop/controller.h"

#include <cmath>
#include <sstream>

#include "backend/backend_system.h"
#include "backend/loading/loading_overlay.h"
#include "backend/records/daily_deals.h"
#include "backend/records/user_characters.h"
#include "backend/records/user_week_chests.h"
#include "backend/viewers/date_and_time_viewer.h"
#include "backend/viewers/game_characters_viewer.h"
#include "backend/viewers/game_gacha_viewer.h"
#include "backend/viewers/user_characters_viewer.h"
#include "engine/content/register.h"
#include "engine/core/dates.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "engine/ui/scroll_view.h"
#include "foundation/gacha_item.h"
#include "foundation/helpers/scene_manager_helper.h"
#include "foundation/helpers/string_extensions.h"
#include "foundation/scene_names.h"
#include "foundation/widgets/message_boxes.h"
#include "meta/rewards/collect_reward_page.h"
#include "meta/shop/category_controller.h"
#include "meta/shop/loot_box_info.h"
#include "meta/shop/purchase_message_boxes.h"
#include "meta/shop/shop_data.h"
#include "services/cloud/cloud_error.h"

namespace TumboFray::Shop {

REGISTER(Controller)

namespace {

constexpr const char* kSpider = "Spider";
constexpr int kWeekLength = 7;

/// The week starts once the offer is over. A login starts it too, but the offer may run out, or
/// Spider be won, while the player is in the shop, and its panel would stay empty until the next
/// launch. The record is stored whole, as the cache holds it.
void BeginWeekChestsIfNotBegun(UserWeekChests& chests) {
    // A start day already on record means that the week has begun, so calling this on a later
    // redraw does not restart it.
    if (!chests.startDay.empty() || !BackendSystem::IsLoggedIn()) {
        return;
    }
    // The bundle below copies the record's fields, so the record must have begun first.
    chests.Begin();
    const Bundle::List collected(chests.collected.begin(), chests.collected.end());
    BackendSystem::WriteUserValueUntilStored(
        UserWeekChests::KEY, Bundle::Of({{"startDay", chests.startDay}, {"collected", collected}}));
}
/// The chest shown when the backend has answered with nothing.
constexpr int kTierOfNoAnswer = 3;

/// The deals' "dd/MM/yyyy", as the midnight of that day on the device's wall clock.
std::optional<DateTime> ParseDealDate(const std::string& text) {
    unsigned day = 0;
    unsigned month = 0;
    int year = 0;
    char slash1 = 0;
    char slash2 = 0;
    std::istringstream in(text);
    // "05/03/2024" reads as day 5, month 3, year 2024; a missing number or another separator gives
    // no date.
    if (!(in >> day >> slash1 >> month >> slash2 >> year) || slash1 != '/' || slash2 != '/') {
        return std::nullopt;
    }
    const std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(month),
                                           std::chrono::day(day)};
    // Catches dates that parse but do not exist, such as 31/02/2024.
    if (!date.ok()) {
        return std::nullopt;
    }
    return std::chrono::time_point_cast<TimeSpan>(std::chrono::sys_days(date));
}

bool AreDealsOfToday(const DailyDeals* deals) {
    return deals != nullptr && deals->Date == Dates::ToDayFirst(Clock::LocalNow());
}

std::string Percent(float share) {
    // Cuts off the fraction instead of rounding: a share of 0.125 shows as 12%.
    return Format("{0}%", static_cast<int>(std::trunc(share * 100)));
}

}  // namespace

void Controller::GoToShopSnap(int snapTo) {
    if (isPresent) {
        return;
    }
    _snapTo = snapTo;
    SceneManagerHelper::TryLoadScene(SCENE_NAME);
}

void Controller::OnEnable() {
    isPresent = true;
    BackendSystem::OnReceivedInvitation.Add(&invitationHandler, &InvitationHandler::ShowInvitation);
    ShowLootBoxInfoButton::OnClick({this, &Controller::ShowLootBoxInfo});
}

void Controller::OnDisable() {
    isPresent = false;
    BackendSystem::OnReceivedInvitation.Remove(&invitationHandler);
    ShowLootBoxInfoButton::RemoveOnClick(this);
}

void Controller::OnStart() {
    BackendSystem::Instance();
    limitedTimeOffer.Init({this, &Controller::ClaimWeekChest});
    Refresh();
    invitationHandler.Start();
    StartRoutine(limitedTimeOffer.Tick());
    StartRoutine(RefreshOfferOnTime());
    // Must come before Snap, which picks its target from the packs found while building.
    TryInitShopItems();
    StartRoutine(Snap());
}

void Controller::Refresh() {
    RefreshOffer();
    LoadingOverlay::Close();
    // Refresh runs again after a claimed chest, and without the clearing each run would add one
    // more handler.
    backButton->OnClick.Clear();
    backButton->OnClick.Add(this,
                            [] { SceneManagerHelper::TryLoadScene(SceneNames::LANDING_PAGE); });
}

void Controller::RefreshOffer() {
    const DateTime deadline = LimitedTimeOffer::GetSpiderChestDeadLine();
    const bool hasSpider = BackendSystem::UserCharactersViewer::HasCharacter(kSpider);
    UserWeekChests& chests = BackendSystem::userWeekChests();
    const DateTime now = BackendSystem::DateAndTimeViewer::GetUtcNow();
    offerDay = Dates::DayOf(now);
    // A missing or unreadable offer date gives the default DateTime as deadline, which counts as
    // over.
    if (deadline > now && !hasSpider) {
        mode = Mode::Available;
    } else {
        BeginWeekChestsIfNotBegun(chests);
        // The week must have begun before its days are counted. A count of 7 still shows the panel
        // of chests, and 8 hides it.
        mode = chests.GetDaysSinceStarted() > kWeekLength ? Mode::Expired : Mode::Purchased;
    }
    limitedTimeOffer.Refresh(mode, chests.GetChestStates());
}

Routine Controller::RefreshOfferOnTime() {
    // The offer runs out, and the next chest comes, while the shop may well be open.
    while (true) {
        co_await RealSeconds(1);
        const DateTime now = BackendSystem::DateAndTimeViewer::GetUtcNow();
        // Does not repeat each second: RefreshOffer finds the deadline behind it and leaves
        // Mode::Available.
        const bool isOfferOver =
            mode == Mode::Available && LimitedTimeOffer::GetSpiderChestDeadLine() <= now;
        // RefreshOffer also stores the new day, so a change of day redraws once.
        if (isOfferOver || Dates::DayOf(now) != offerDay) {
            RefreshOffer();
        }
    }
}

void Controller::TryInitShopItems() {
    // Deals of another day set off a request and a second build once today's have arrived; until
    // then the build at the end shows the shop without them.
    if (!AreDealsOfToday(BackendSystem::GetDailyDeals()) && BackendSystem::IsLoggedIn()) {
        // The deals turn over at the device's midnight, which may have passed since the login.
        BackendSystem::UpdateDailyDeals({this, [](const CloudError& error) {
                                             Log::Warning("The daily deals could not be read: " +
                                                          error.WithInformation());
                                         }});
        StartRoutine([](Controller* self) -> Routine {
            co_await Until([] { return AreDealsOfToday(BackendSystem::GetDailyDeals()); });
            // InitShopItems only adds sections, so the old ones have to go first.
            self->RemoveCategories();
            self->InitShopItems();
        }(this));
    }
    RemoveCategories();
    InitShopItems();
}

void Controller::InitShopItems() {
    try {
        // A rebuild would otherwise append the same items to the lists again.
        categoryToItemsTable.clear();
        for (const ShopItem& item : BackendSystem::ShopFixedItems().shopFixedItems) {
            categoryToItemsTable[item.category].push_back(item);
        }
        // Yesterday's deals are no longer for sale, and today's may still be on their way.
        dailyDeals = AreDealsOfToday(BackendSystem::GetDailyDeals())
                         ? BackendSystem::GetDailyDeals()
                         : nullptr;
        std::optional<DateTime> dealDate;
        if (dailyDeals != nullptr) {
            if (!dailyDeals->Date.empty()) {
                // An unreadable date stays empty; the deals are then still listed, but without a
                // countdown.
                dealDate = ParseDealDate(dailyDeals->Date);
            }
            for (const ShopItem& item : dailyDeals->shopDailyItems) {
                categoryToItemsTable[item.category].push_back(item);
            }
        }
        data->SetMessageBoxes(confirmMessageBox, insufficientMessageBox);
        // This list sets both the choice and the order of the sections: a category with items that
        // it does not name is not shown.
        for (const std::string& name : BackendSystem::ShopCategoryOrder().order) {
            const auto items = categoryToItemsTable.find(name);
            if (items == categoryToItemsTable.end()) {
                Log::Warning("categoryToItemsTable doesnt contain key " + name);
                continue;
            }
            const Ref<CategoryController> category =
                data->CreateCategory(name, items->second, dealDate, contentParent);
            category->GetEntity()->name = name;
            category->GetEntity()->SetLocalScale(Vec3(1));
            // Kept for Snap, which scrolls to one of these two.
            if (StringExtensions::IsSameKeyWhiteSpace(name, "Gem Packs")) {
                gemPacks = category;
            } else if (StringExtensions::IsSameKeyWhiteSpace(name, "Coin Packs")) {
                coinPacks = category;
            }
            // By then the deals on hand are of yesterday, so this call asks for new ones if the
            // player is logged in.
            category->onExpired.Add(this, [this] { TryInitShopItems(); });
        }
    } catch (const std::exception& error) {
        // A failure partway keeps the sections made so far and leaves the rest of the page
        // running.
        Log::Warning(std::string("The shop could not be built: ") + error.what());
    }
}

void Controller::RemoveCategories() {
    for (const Ref<Entity>& child : contentParent->Children()) {
        // The offer and week chest panels share this parent and must stay.
        if (child->Get<CategoryController>()) {
            child->SetActive(false);
            child->Destroy();
        }
    }
}

void Controller::DoSnapDelayed() {
    StartRoutine(Snap());
}

Routine Controller::Snap() {
    // Any other value, such as the initial 0, gives no target, and the page stays where it is.
    const Ref<CategoryController> target =
        _snapTo == SNAP_TO_COINS ? coinPacks : (_snapTo == SNAP_TO_GEMS ? gemPacks : nullptr);
    co_await NextFrame();
    co_await NextFrame();
    if (!snapper.scrollRect) {
        Log::Warning("null == snapper");
        co_return;
    }
    if (target) {
        snapper.SetTarget(target->Get<Rect>());
        snapper.Snap();
    }
}

void Controller::ShowLootBoxInfo(int buyGachaTier) {
    using Gacha = BackendSystem::GameGachaViewer;
    _buyGachaTier = buyGachaTier;
    int uncommonLeft = 0;
    int rareLeft = 0;
    int epicLeft = 0;
    BackendSystem::GameCharactersViewer::GetUnownedGaraCharacterCount(uncommonLeft, rareLeft,
                                                                      epicLeft);
    // With all characters maxed, the experience range reads 0 and the coins count double: a draw
    // of 50 to 100 shows as 100 - 200.
    const bool isMaxed = BackendSystem::UserCharactersViewer::IsAllCharactersMaxedExp();
    const std::string exp = isMaxed ? "0"
                                    : Format("{0} - {1}", Gacha::GetCardDrawMin(_buyGachaTier),
                                             Gacha::GetCardDrawMax(_buyGachaTier));
    const int coinFactor = isMaxed ? 2 : 1;
    const std::string coins = Format("{0} - {1}", Gacha::GetCoinDrawMin(_buyGachaTier) * coinFactor,
                                     Gacha::GetCoinDrawMax(_buyGachaTier) * coinFactor);
    // The flags say whether a rarity still has an unowned character; the odds shown are the
    // shifted ones, not the raw chances.
    const RarityOdds odds =
        ShiftedOdds({.uncommon = Gacha::GetUncommonCharacterChance(_buyGachaTier),
                     .rare = Gacha::GetRareCharacterChance(_buyGachaTier),
                     .epic = Gacha::GetEpicCharacterChance(_buyGachaTier)},
                    uncommonLeft > 0, rareLeft > 0, epicLeft > 0);
    lootBoxInfo->Show(exp, coins, Percent(odds.uncommon), Percent(odds.rare), Percent(odds.epic));
}

void Controller::ClaimWeekChest(int id) {
    // A second click during a claim stops here, so weekChestId keeps the day of the running one.
    if (std::exchange(isClaiming, true)) {
        return;
    }
    weekChestId = id;
    LoadingOverlay::ShowScene({this, &Controller::InvokeClaimWeekChestHook});
}

void Controller::InvokeClaimWeekChestHook() {
    // The chest is the player's once the backend has stored it, whether or not the shop is still
    // open to hear of it.
    const int id = weekChestId;
    const Callback<const Bundle&> refresh{this, &Controller::HandleClaimWeekChestSuccess};
    // Owned by the app, this may outlast the page, so it copies the id and reaches the page only
    // through refresh, which tests empty once the page is gone.
    const auto succeed = [id, refresh](const Bundle& answer) {
        // Marked before the page is refreshed, because the cells are redrawn from this record.
        BackendSystem::userWeekChests().collected.at(id) = 1;
        if (refresh) {
            refresh(answer);
            return;
        }
        LoadingOverlay::Close();
        int tier = kTierOfNoAnswer;
        const std::vector<GachaItem> items = GachaItem::GetItems(answer, tier);
        CollectRewardPage::Show(tier, items);
    };
    BackendSystem::InvokeUserBatchWithParams("ClaimWeekChest", Bundle::Of({{"id", id}}),
                                             {Owner::App(), succeed},
                                             {this, &Controller::OnClaimWeekChestFail});
}

void Controller::HandleClaimWeekChestSuccess(const Bundle& answer) {
    LoadingOverlay::Close();
    int tier = kTierOfNoAnswer;
    std::vector<GachaItem> items = GachaItem::GetItems(answer, tier);
    // The claim ends when the reward page calls back, and then Refresh redraws the cell as
    // claimed.
    CollectRewardPage::Show(tier, std::move(items), {this, [this] {
                                                         isClaiming = false;
                                                         Refresh();
                                                     }});
}

void Controller::OnClaimWeekChestFail(const CloudError& error) {
    Log::Warning("ClaimWeekChest failed: " + error.WithInformation());
    LoadingOverlay::Close();
    // Lets the player try again; nothing was marked as collected.
    isClaiming = false;
    AlertMessageBox::ShowScene(Format("Failed to claim week chest day {0}", weekChestId), {}, "OK");
}

}  // namespace TumboFray::Shop
