/*
 * Makes random purchases for the script step "buy at random". Each turn tops up the balance, rolls
 * for a kind of purchase, tries it and compares the cache. Shop items are bought by a direct
 * backend call, the rest by opening a screen and running script steps on it; both ways collect the
 * reward page when it is open. A purchase that is refused or cannot be made is reported, logged or
 * skipped and the spree goes on, but a difference in the cache throws.
 */
#include <iostream>

#include "backend/backend_cache.h"
#include "backend/records/daily_deals.h"
#include "backend/records/user_balance.h"
#include "backend/records/user_characters.h"
#include "backend/tables/shop_tables.h"
#include "backend/viewers/user_balance_viewer.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/scene/scenes.h"
#include "foundation/scene_names.h"
#include "meta/rewards/collect_reward_page.h"
#include "meta/shop/shop_data.h"
#include "rig/account.h"
#include "rig/prepared_account.h"
#include "rig/rig.h"
#include "rig/script.h"
#include "services/cloud/gamer.h"

// Buys things of every kind, one after another, through the game's own purchase paths, and holds
// the cache against a fresh login after each. The kill test runs it to end the game in the middle
// of purchases; docs/rig.md tells how.

namespace {

/// Below these the spree is given more, as a rich player would have.
constexpr int kFewestGems = 400;
// TopUp gives these same amounts rather than filling up to them: 399 gems become 799.
constexpr int kFewestCoins = 2000;

// The backend's callbacks write to local variables of the method that made the call, so that
// method has to wait for the answer before it returns.
class Spree {
public:
    // The same seed gives the same series of rolls.
    explicit Spree(Rig& rig) : rig(rig), dice(rig.Options().seed * 7919 + 1) {}

    void BuyOne() {
        TopUp();
        // Range leaves out its upper end, as Pick needs, so a roll is 0 to 99 and the bounds below
        // cut it into percentages: 35 for fixed items, 30 for daily deals, then 7, 10, 9, 4 and 5.
        const int roll = dice.Range(0, 100);
        if (roll < 35) {
            BuyFromShop(Pick(BackendSystem::ShopFixedItems().shopFixedItems));
        } else if (roll < 65) {
            const DailyDeals* deals = BackendSystem::GetDailyDeals();
            if (deals != nullptr && !deals->shopDailyItems.empty()) {
                BuyFromShop(Pick(deals->shopDailyItems));
            }
        } else if (roll < 72) {
            OnScreen("premium pass", SceneNames::BATTLE_PASS,
                     "tap Buy\ntap Yes Button\nuntil text Thank You for Your Purchase!\ntap Okay");
        } else if (roll < 82) {
            OnScreen("season skip", SceneNames::BATTLE_PASS, "tap Skip\ntap Yes Button\nwait 1");
        } else if (roll < 91) {
            const auto& owned = BackendSystem::UserCharacters().characters;
            // The script taps the hero by its key in capitals, such as TUMBO for Tumbo.
            const std::string name =
                Strings::ToUpper(owned.at(dice.Range(0, static_cast<int>(owned.size()))).key);
            OnScreen("upgrade", "Select Character",
                     Format("tap {0}\nuntil scene Character Page\nwait 0.5\ntap Upgrade\nuntil "
                            "scene Character Stats\nwait 0.6\ntap Confirm\nuntil text POWER UP!",
                            name));
        } else if (roll < 95) {
            const bool isAuto = dice.Value() < 0.5F;
            OnScreen(
                "emote slot", "Select Character",
                Format("add scene Emote\nwait 0.5\ntap {0}/Slots/Slot {1}\ntap Unlock\nwait 0.5",
                       isAuto ? "Automatic" : "Wheel", dice.Range(1, 4)));
        } else {
            // Not a purchase, but paid and marked alike.
            OnScreen("welcome stage", "Events",
                     Format("tap Welcome Challenge\nwait 0.6\ntap Objective {0}\nwait 0.4\ntap "
                            "CLAIM\ncollect rewards",
                            dice.Range(0, 3)));
        }
        // Runs even when the turn bought nothing, for instance because there were no daily deals.
        Check();
    }

private:
    // The list must not be empty, or at() throws. The result refers into the list; BuyFromShop
    // takes its item by value, so it keeps a copy while frames run.
    template <class T>
    const T& Pick(const std::vector<T>& items) {
        return items.at(dice.Range(0, static_cast<int>(items.size())));
    }

    // Gives both currencies when either is low, and waits for the coins before it asks for the
    // gems.
    void TopUp() {
        using Balance = BackendSystem::UserBalanceViewer;
        if (Balance::GetGemCount() < kFewestGems || Balance::GetCoinCount() < kFewestCoins) {
            bool isDone = false;
            BackendSystem::TransactCoins(kFewestCoins, "Cheat: Give coins",
                                         {&owner, [&] { isDone = true; }}, {});
            rig.Until([&] { return isDone; }, "the coins");
            isDone = false;
            BackendSystem::TransactGems(kFewestGems, "Cheat: Give gems",
                                        {&owner, [&] { isDone = true; }}, {});
            rig.Until([&] { return isDone; }, "the gems");
        }
    }

    /// As the shop's cell does: the reward page shows what was bought, or the chest.
    void BuyFromShop(ShopItem item) {
        // Too dear or already bought: the turn passes without a report.
        if (!BackendSystem::HasSufficientResources(item.key) ||
            BackendSystem::GetHasPurchased(item.key)) {
            return;
        }
        // Stays empty until one of the two callbacks answers, which ends the wait below. It then
        // holds "done" or the text of the error.
        std::optional<std::string> outcome;
        const std::optional<GachaItem> shown = TumboFray::Shop::ShopData::GetGachaItem(item);
        BackendSystem::PurchaseFromShop(
            item.key,
            {&owner,
             [&](const Bundle&) {
                 outcome = "done";
                 if (shown) {
                     CollectRewardPage::coinRewardType = {
                         .isFree = item.cost_type == "Free",
                         .reason = "Purchased Shop Item: " + item.key};
                     CollectRewardPage::Show(0, {*shown});
                 }
             }},
            {&owner, [&](const CloudError& error) { outcome = error.information; }});
        rig.Until([&] { return outcome.has_value(); }, "the purchase");
        Report(item.key, *outcome);
        // The second half covers a reward page that was asked for but whose scene has not loaded
        // yet.
        if (Scenes::IsLoaded(CollectRewardPage::S_SCENE_NAME) || (shown && *outcome == "done")) {
            CollectRewards(rig);
        }
    }

    /// Buys on the screen that sells it; a screen that has nothing to sell is left as it is.
    void OnScreen(const std::string& what, const std::string& scene, const std::string& steps) {
        // Catches RigError alone. An error from the settling and collecting after this block is
        // not caught, and ends the spree.
        try {
            rig.OpenScene(scene);
            rig.Wait(1);
            RunScript(rig, steps);
            Report(what, "done");
        } catch (const RigError& error) {
            Log::Info(Format("The spree could not buy {0}: {1}", what, error.what()));
        }
        SettleBackend(rig);
        if (Scenes::IsLoaded(CollectRewardPage::S_SCENE_NAME)) {
            CollectRewards(rig);
        }
    }

    // std::endl flushes each line, so it is already out if the process is killed during the next
    // purchase.
    static void Report(const std::string& what, const std::string& outcome) {
        std::cout << "purchase: " << what << ": " << outcome << std::endl;
    }

    // Gathers the differences into one error, a line for each, so that a failed run shows them
    // together.
    void Check() {
        std::string report;
        for (const std::string& difference : CacheDifferences(rig)) {
            report += "\n" + difference;
        }
        if (!report.empty()) {
            throw RigError("after a purchase the cache differs from a fresh login:" + report);
        }
    }

    Rig& rig;
    Dice dice;
    const Object owner;
};

/// Logs in to the account that the device remembers, or prepares a rich one first.
void BuyAtRandom(Rig& rig, const std::string& count) {
    if (BackendSystem::GamerId().empty()) {
        PrepareAccount(rig, {.games = 40, .isVeteran = true});
    }
    LogIn(rig);
    // The dice start afresh with each step, so two such steps in one run make the same rolls.
    Spree spree(rig);
    for (int purchase = 0; purchase < static_cast<int>(ScriptNumber(count)); ++purchase) {
        spree.BuyOne();
    }
}

const ScriptStep kSpreeStep("buy at random", BuyAtRandom);

}  // namespace
