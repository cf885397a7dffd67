/*
 * Runs shop purchases and reward claims as parameters of one fixture, first undisturbed, then with
 * one backend request stopped, a later one on each try, until a run ends before the stop is
 * reached. A try sets the stored records back, logs in, makes the offer, starts the purchase, and
 * then judges it by the stored data, not by the cache. After a refusal the cache has to agree with
 * the store as well; after a kill the game logs in again first, so whatever that login completes
 * counts too. A last test covers a deal whose day is over.
 */
#include "backend/backend_cache.h"
#include "backend/tables/rewards.h"
#include "backend/tables/shop_tables.h"
#include "engine/core/format.h"
#include "foundation/gacha_item.h"
#include "meta/modules/victory_challenge_module.h"
#include "meta/modules/welcome_challenge_module.h"
#include "meta/rewards/collect_reward_page.h"
#include "support/account_test.h"

// Every purchase either takes its price and gives what it buys, or does neither, and every claim
// either pays and marks itself paid, or does neither: whichever of its calls the backend refuses,
// and wherever the game is killed between them.

namespace {

/// The balance, and how many lines the ledger had.
struct Money {
    int coins = 0;
    int gems = 0;
    // Doubles as the index of the first line posted after this balance was taken.
    std::size_t rows = 0;
};

/// What the backend has stored of one purchase. A whole purchase has all of them or none.
using Parts = std::vector<std::pair<std::string, bool>>;

/// Hears "ok", or the reason for refusing.
using Outcome = std::function<void(const std::string&)>;

struct Purchase {
    std::string name;
    /// The stored records it touches, set back before each try.
    std::vector<std::string> records;
    /// Makes it possible, for a deal by offering it; may be empty.
    std::function<void(Rig&)> offer;
    /// Starts it, with a callback for its outcome: "ok" or the reason for refusing it.
    std::function<void(const Outcome&)> start;
    // The first part is the one that the reported outcome is compared with, so it has to be one
    // that "ok" promises.
    std::function<Parts(BackendPlayer& stored, const Money& before)> parts;
    /// What the shop's reward page shows, and adds to the cache as it closes, once it is bought.
    std::optional<GachaItem> shown;
};

// GoogleTest finds this by argument type and prints the name in its messages; without it, a
// failure would show the parameter's raw bytes.
void PrintTo(const Purchase& purchase, std::ostream* stream) {
    *stream << purchase.name;
}

constexpr const char* kDealKey = "deal";

// Prepare keeps the size of this list, and HasPosted searches from there on.
Bundle::List History(BackendPlayer& stored) {
    return stored.Ask("ledger.history", "{'limit': 0, 'offset': 0}")["history"].AsList();
}

/// Whether the ledger has a line of that description since `before` that `isWanted` accepts.
bool HasPosted(
    BackendPlayer& stored, const Money& before, const std::string& description,
    bool (*isWanted)(const Bundle&) = [](const Bundle&) { return true; }) {
    const Bundle::List history = History(stored);
    // The ledger runs from old to new. With 12 lines before the purchase the search starts at
    // index 12, so an equal line from an earlier try does not count.
    return std::any_of(history.begin() + static_cast<std::ptrdiff_t>(before.rows), history.end(),
                       [&](const Bundle& row) {
                           return row["description"] == description && isWanted(row["TxData"]);
                       });
}

// Compared for equality, so it has to match the posted description letter for letter.
std::string ShopLine(const std::string& item) {
    return "Purchase item " + item + " from shop";
}

/// A chest's coins are posted in its own name.
bool HasOpenedChest(BackendPlayer& stored, const Money& before, const std::string& item) {
    // The test does not know how many coins a chest holds, so any positive amount will do; a line
    // that only takes a price does not.
    return HasPosted(stored, before, ShopLine(item),
                     [](const Bundle& amounts) { return amounts["Coin"].AsInt() > 0; });
}

bool IsDealBought(BackendPlayer& stored) {
    const Bundle deals = stored.Value(DailyDeals::KEY);
    const Bundle::List& items = deals["shopDailyItems"].AsList();
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i]["key"] == kDealKey) {
            // The two lists run in parallel: the flag at an index belongs to the deal at the same
            // index.
            return deals["hasPurchased"].AsList().at(i).AsBool();
        }
    }
    return false;
}

bool Holds(const Bundle& list, const std::string& item) {
    return std::ranges::count(list.AsList(), Bundle(item)) > 0;
}

// Reads the first character of the stored list, which has to be Tumbo for the deals and claims
// that give him shards.
int TumboExp(BackendPlayer& stored) {
    return stored.Value("USER_CHARACTERS")["characters"].AsList().at(0)["exp"].AsInt();
}

bool IsPremium(BackendPlayer& stored) {
    const Bundle seasons = stored.Value(UserSeason::KEY)["seasons"];
    for (const Bundle& season : seasons.AsList()) {
        // Only the current season counts; an account without an entry for it is not premium.
        if (season["id"] == BackendSystem::GameSeason().currentId) {
            return season["isPremium"].AsBool();
        }
    }
    return false;
}

// Brings both endings into one callback. It is copied into each of them, because the answer comes
// after this function has returned.
void StartShopPurchase(const std::string& key, const Outcome& outcome) {
    BackendSystem::PurchaseFromShop(
        key, {Owner::App(), [outcome](const Bundle&) { outcome("ok"); }},
        {Owner::App(), [outcome](const CloudError& error) { outcome(error.information); }});
}

/// Makes this today's only deal, in the cache and the store alike.
std::function<void(Rig&)> Offering(const char* valueType, const char* costType) {
    // Keeps the two pointers, not their text, so the strings have to outlive the returned
    // function, as literals do.
    return [=](Rig&) {
        DailyDeals& deals = *BackendSystem::Cache().dailyDeals;
        const bool isFree = std::string_view(costType) == "Free";
        // Named as the shop's roll names it: by the character, skin or emote that it gives.
        const std::string_view type = valueType;
        // The name is what follows the underscore: "Power_Tumbo" gives "Tumbo". "Coin" has none,
        // so find returns npos, adding 1 wraps it to 0, and the whole word is the name. The amount
        // 25 and the cost 40 are the numbers that the checks of the deals expect.
        deals.shopDailyItems = {{.key = kDealKey,
                                 .name = std::string(type.substr(type.find('_') + 1)),
                                 .cost = isFree ? "0" : "40",
                                 .cost_type = costType,
                                 .value = "25",
                                 .value_type = valueType}};
        // One flag for each deal, in the same order.
        deals.hasPurchased = {false};
        // Only starts the write, so the caller has to settle before it buys the deal.
        BackendSystem::gamer()->SetValue(DailyDeals::KEY, deals.ToBundle(), {}, {});
    };
}

/// The price of an item of the fixed catalogue.
int PriceOf(std::string_view key) {
    const std::vector<::ShopItem>& items = BackendSystem::ShopFixedItems().shopFixedItems;
    // The key has to be in the catalogue, as the result of the search is used directly.
    return std::ranges::find(items, key, &::ShopItem::key)->Cost();
}

Purchase ShopItem(const std::string& key,
                  std::function<Parts(BackendPlayer&, const Money&)> parts) {
    // Neither records nor an offer are needed: the fixed catalogue is on sale at any time, and the
    // checks compare with the balance and the ledger from just before.
    return {key, {}, {}, std::bind_front(StartShopPurchase, key), std::move(parts)};
}

Purchase Deal(const char* valueType, const char* costType, std::vector<std::string> records,
              const std::function<bool(BackendPlayer&, const Money&)>& isGiven,
              std::optional<GachaItem> shown = {}) {
    // A deal also changes the list of deals, so that record is set back along with the caller's
    // own.
    records.emplace_back(DailyDeals::KEY);
    const bool isFree = std::string_view(costType) == "Free";
    // Becomes part of the test's name, so each pair of types may be used only once.
    return {Format("{0} for {1}", valueType, costType),
            std::move(records),
            Offering(valueType, costType),
            std::bind_front(StartShopPurchase, kDealKey),
            [isFree, isGiven](BackendPlayer& stored, const Money& before) {
                // "given" comes first, as the part that the outcome has to agree with.
                Parts parts = {{"given", isGiven(stored, before)},
                               {"marked bought", IsDealBought(stored)}};
                // A free deal has no payment to check, and a part that could never be true would
                // make a finished purchase look half done.
                if (!isFree) {
                    parts.emplace_back("paid", stored.Coins() == before.coins - 40);
                }
                return parts;
            },
            std::move(shown)};
}

// Called while the tests are being registered, before any fixture has set up a backend. Prices are
// therefore looked up inside the checks and not here.
std::vector<Purchase> AllPurchases() {
    return {
        ShopItem("Coin600",
                 [](BackendPlayer& stored, const Money& before) {
                     return Parts{{"paid", stored.Gems() == before.gems - PriceOf("Coin600")},
                                  {"given", stored.Coins() == before.coins + 600}};
                 }),
        ShopItem("ChestT3",
                 [](BackendPlayer& stored, const Money& before) {
                     return Parts{{"paid", stored.Gems() == before.gems - PriceOf("ChestT3")},
                                  {"given", HasOpenedChest(stored, before, "ChestT3")}};
                 }),
        Deal(
            "Power_Tumbo", "Coin", {"USER_CHARACTERS"},
            [](BackendPlayer& stored, const Money&) { return TumboExp(stored) == 25; },
            GachaItem{.type = GachaItemType::Shards, .character = "Tumbo", .amount = 25}),
        Deal(
            "Skin_Pharaoh Tumbo", "Coin", {"USER_SKINS"},
            [](BackendPlayer& stored, const Money&) {
                return Holds(stored.Value("USER_SKINS")["own"], "Pharaoh Tumbo");
            },
            GachaItem{.type = GachaItemType::Skin, .value = "Pharaoh Tumbo"}),
        Deal(
            "Emote_Cool", "Coin", {"USER_EMOTES"},
            [](BackendPlayer& stored, const Money&) {
                return Holds(stored.Value("USER_EMOTES")["own"], "Cool");
            },
            GachaItem{.type = GachaItemType::Emote, .value = "Cool"}),
        Deal("Coin", "Free", {},
             [](BackendPlayer& stored, const Money& before) {
                 // Looks for a ledger line of exactly 25 coins instead of comparing balances.
                 return HasPosted(stored, before, ShopLine(kDealKey),
                                  [](const Bundle& amounts) { return amounts["Coin"] == 25; });
             }),
        Deal("ChestT1", "Free", {"USER_CHARACTERS"},
             [](BackendPlayer& stored, const Money& before) {
                 // The line carries the key that was bought, here the deal's, and not the type of
                 // the chest.
                 return HasOpenedChest(stored, before, kDealKey);
             }),
        {"the premium pass",
         {UserSeason::KEY},
         {},
         [](const Outcome& outcome) {
             // The pass has its own call instead of a key in the shop, so its callbacks are turned
             // into an outcome here.
             BackendSystem::BuyPremiumPass({Owner::App(), [outcome] { outcome("ok"); }},
                                           {Owner::App(), [outcome](const CloudError& error) {
                                                outcome(error.information);
                                            }});
         },
         [](BackendPlayer& stored, const Money& before) {
             const int price = BackendSystem::GameSeason().premiumCost;
             return Parts{{"paid", stored.Gems() == before.gems - price},
                          {"given", IsPremium(stored)}};
         }},
    };
}

// The claims are given no callback for a failure, so "ok" is the only outcome they can report, and
// the payment has to be stored whenever they do.
std::vector<Purchase> AllClaims() {
    using VictoryChallenge::UserVictoryChallengeValue;
    using VictoryChallenge::VictoryChallengeModule;
    using WelcomeChallenge::WelcomeChallengeModule;
    const auto stage = [](BackendPlayer& stored) {
        const Bundle progresses =
            stored.Value(WelcomeChallenge::UserWelcomeChallengeValue::KEY)["progresses"];
        // Zero when no progress is stored; the first collected stage makes it 1.
        int highest = 0;
        for (const Bundle& progress : progresses.AsList()) {
            highest = std::max(highest, progress["stage"].AsInt());
        }
        return highest;
    };
    return {
        {"a welcome stage",
         {WelcomeChallenge::UserWelcomeChallengeValue::KEY},
         [](Rig& rig) {
             // One stage with the goal 0, so that it can be claimed without playing a match. The
             // table is set before the login below, because Prepare's own login came too early to
             // see it.
             rig.Backend().data.gameStore.Set(
                 "WELCOME_CHALLENGE",
                 Json("{'categories': [{'type': 2, 'stages': [{'goal': 0, 'gems': 3}]}]}"));
             LogIn(rig);
             WelcomeChallengeModule::Instance()->Unlock();
             WelcomeChallengeModule::Instance()->RetrievePoints();
         },
         [](const Outcome& outcome) {
             WelcomeChallengeModule::Instance()->CollectReward(
                 WelcomeChallenge::WelcomeChallengeRequirementType::Win_X_Games,
                 {Owner::App(), [outcome] { outcome("ok"); }});
         },
         [stage](BackendPlayer& stored, const Money& before) {
             return Parts{{"paid", stored.Gems() == before.gems + 3},
                          {"marked", stage(stored) == 1}};
         }},
        {"a victory day",
         {UserVictoryChallengeValue::KEY, "USER_CHARACTERS", "USER_SKINS"},
         [](Rig& rig) {
             // A single day that asks for one win, which Win below supplies. It pays in three
             // ways, gems, shards and a skin, so a claim that stops halfway shows up as a mixture
             // of parts.
             rig.Backend().data.gameStore.Set("VICTORY_CHALLENGE",
                                              Json("{'entries': [{'wins': 1, 'gems': 5, 'shards': "
                                                   "20, 'skin': 'Pharaoh Tumbo'}]}"));
             LogIn(rig);
             VictoryChallengeModule::Instance()->Win({});
         },
         [](const Outcome& outcome) {
             VictoryChallengeModule::Instance()->Collect(
                 {Owner::App(), [outcome] { outcome("ok"); }});
         },
         [](BackendPlayer& stored, const Money& before) {
             const Bundle days = stored.Value(UserVictoryChallengeValue::KEY)["entries"];
             // A day counts as collected once it has a date. The empty list is ruled out first,
             // because the next test reads its first entry.
             const bool isMarked =
                 !days.AsList().empty() && !days.AsList()[0]["dateCollected"].AsString().empty();
             return Parts{{"paid", stored.Gems() == before.gems + 5},
                          {"marked", isMarked},
                          {"shards", TumboExp(stored) == 20},
                          {"skin", Holds(stored.Value("USER_SKINS")["own"], "Pharaoh Tumbo")}};
         }},
    };
}

// Gives a line such as "paid: yes, given: no" for a failed check.
std::string Describe(const Parts& parts) {
    std::string text;
    for (const auto& [part, isStored] : parts) {
        text += Format("{0}{1}: {2}", text.empty() ? "" : ", ", part, isStored ? "yes" : "no");
    }
    return text;
}

// Yes and yes passes, and so does no and no; yes and no fails.
bool IsWhole(const Parts& parts) {
    return std::ranges::all_of(parts, [](const auto& part) { return part.second; }) ||
           std::ranges::none_of(parts, [](const auto& part) { return part.second; });
}

class Purchases : public AccountTest, public testing::WithParamInterface<Purchase> {
protected:
    void SetUp() override {
        AccountTest::SetUp();
        // Enough to buy with. Prepare does not top it up between tries, so it has to last for a
        // whole test: at 40 coins for a deal, 900 pay for 22 of them.
        BackendSystem::MakeTranscation(Json("{'Coin': 900, 'Gem': 900}"), "", {}, {});
        Settle();
        // Taken once the payment has settled. Balances are not set back from it, which is why each
        // check compares with the Money from just before its try.
        initial = Stored().Values();
    }

    /// The records as they were at first, the cache as a login reads them, and the purchase
    /// offered. Gives the balance before the purchase.
    Money Prepare() {
        // Whatever the last try left in place would also stop the requests that follow here.
        Backend().intercept = nullptr;
        Backend().HoldAnswers(false);
        for (const std::string& key : GetParam().records) {
            Stored().SetValue(key, initial[key].ToJson());
        }
        // Comes after the records, so that the cache is filled from them, and before the offer,
        // which changes that cache.
        LogIn(*rig);
        if (GetParam().offer) {
            GetParam().offer(*rig);
            Settle();
        }
        BackendPlayer& player = stored();
        // Measured last, so that nothing the offer did is taken for a part of the purchase.
        return {player.Coins(), player.Gems(), History(player).size()};
    }

    /// Lets the purchase's first `calls` requests through, and ends the game at the next one,
    /// before it is served; `isKilled` false refuses that one instead and plays on. False once
    /// the purchase has made fewer requests than that.
    bool TryWith(int calls, bool isKilled) {
        SCOPED_TRACE(Format("{0}, {1} at request {2}", GetParam().name,
                            isKilled ? "killed" : "refused", calls));
        const Money before = Prepare();
        int seen = 0;
        bool isReached = false;
        Backend().intercept = [&](const CloudRequest& request) -> std::optional<CloudError> {
            // With `calls` at 2, requests 0 and 1 pass and the third is stopped. In a refused try
            // the later ones pass again, so the game can still undo or repeat its work.
            if (seen++ != calls) {
                return std::nullopt;
            }
            isReached = true;
            if (isKilled) {
                // Answers to requests already served are kept back too, since a killed game no
                // longer hears them. From here on every further request fails, as that game sends
                // none.
                Backend().HoldAnswers(true);
                Backend().intercept = [](const CloudRequest&) {
                    return std::optional(CloudError{CloudErrorCode::Unreachable, "killed"});
                };
            }
            Log::Info("The test stops " + request.operation);
            return CloudError{CloudErrorCode::Unreachable, "The backend did not answer"};
        };
        std::vector<std::string> outcomes;
        GetParam().start([&](const std::string& outcome) { outcomes.push_back(outcome); });
        if (isKilled) {
            rig->Step(30);
            // The order matters: held answers are dropped before the hold ends, or the dead game
            // would still get them, and the interceptor goes before the login, which it would
            // refuse.
            Backend().DropAnswers();
            Backend().HoldAnswers(false);
            Backend().intercept = nullptr;
            LogIn(*rig);
        } else {
            Finish(outcomes);
            // The game plays on without a new login, so its cache has to be right by itself.
            EXPECT_THAT(CacheDifferences(*rig), testing::IsEmpty());
        }
        Backend().intercept = nullptr;
        const Parts parts = GetParam().parts(stored(), before);
        EXPECT_TRUE(IsWhole(parts)) << Describe(parts);
        // A killed game may have been told nothing, so only a refused one is held to its word:
        // "ok" needs the first part stored, and any other text needs it absent.
        if (!isKilled && isReached && !outcomes.empty()) {
            EXPECT_EQ(outcomes[0] == "ok", parts.at(0).second) << Describe(parts);
        }
        return isReached;
    }

    /// Waits for the outcome; a claim has it once its reward page is closed.
    void Finish(const std::vector<std::string>& outcomes) {
        Settle();
        // The requests that closing a reward page makes are let through.
        Backend().intercept = nullptr;
        if (outcomes.empty() && Scenes::IsLoaded(CollectRewardPage::S_SCENE_NAME)) {
            CollectRewards(*rig);
        }
        // Neither silence nor a second report is accepted.
        EXPECT_EQ(outcomes.size(), 1U);
        if (outcomes == std::vector<std::string>{"ok"}) {
            Reveal();
        }
    }

    /// Shows what was bought as the shop does, and closes the page, which adds it to the cache.
    void Reveal() {
        if (GetParam().shown) {
            CollectRewardPage::Show(0, {*GetParam().shown});
        }
        // Also closes a page that the purchase opened by itself.
        if (GetParam().shown || Scenes::IsLoaded(CollectRewardPage::S_SCENE_NAME)) {
            CollectRewards(*rig);
        }
    }

    LocalBackend& Backend() { return rig->Backend(); }
    // Replaces the kept player on each call, so a reference from an earlier call then shows the
    // new one.
    BackendPlayer& stored() { return player.emplace(Stored()); }

    Bundle initial;
    std::optional<BackendPlayer> player;
};

TEST_P(Purchases, AreWholeWhicheverCallIsRefused) {
    // The undisturbed run has to store every part. IsWhole alone would also accept a purchase that
    // never does anything.
    const Money before = Prepare();
    std::vector<std::string> outcomes;
    GetParam().start([&](const std::string& outcome) { outcomes.push_back(outcome); });
    Finish(outcomes);
    ASSERT_THAT(outcomes, testing::ElementsAre("ok"));
    ExpectCacheEqualsFreshLogin();
    const Parts parts = GetParam().parts(stored(), before);
    ASSERT_TRUE(std::ranges::all_of(parts, [](const auto& part) { return part.second; }))
        << Describe(parts);

    // For a purchase of three requests the tries 0, 1 and 2 are stopped; try 3 runs to its end,
    // gives false, and closes the loop.
    for (int calls = 0; TryWith(calls, false); ++calls) {
    }
}

TEST_P(Purchases, AreWholeWhereverTheGameIsKilled) {
    for (int calls = 0; TryWith(calls, true); ++calls) {
    }
}

/// The shop turns its deals over a moment after midnight, and a box opened before it can still
/// be confirmed in that moment.
class DealsOfADayGoneBy : public AccountTest {};

TEST_F(DealsOfADayGoneBy, AreNoLongerSoldAndLeaveTheStoredDealsAlone) {
    BackendSystem::MakeTranscation(Json("{'Coin': 900}"), "", {}, {});
    Settle();
    Offering("Power_Tumbo", "Coin")(*rig);
    Settle();
    // Compared as a whole at the end, so a refused purchase may neither mark the old deal nor
    // replace the list.
    const Bundle shown = Stored().Value(DailyDeals::KEY);
    const int coins = Stored().Coins();
    rig->SkipTime(std::chrono::hours(24));

    std::vector<std::string> outcomes;
    StartShopPurchase(kDealKey, [&](const std::string& outcome) { outcomes.push_back(outcome); });
    Settle();
    // The reason names the deal by the name that Offering cut from "Power_Tumbo".
    EXPECT_THAT(outcomes, testing::ElementsAre("This deal has ended: Tumbo"));
    BackendPlayer stored = Stored();
    EXPECT_EQ(stored.Coins(), coins);
    EXPECT_EQ(stored.Value(DailyDeals::KEY), shown);
}

std::string NameOf(const testing::TestParamInfo<Purchase>& info) {
    std::string name;
    for (const char letter : info.param.name) {
        // GoogleTest takes only letters, digits and underscores, so "Emote_Cool for Coin" becomes
        // "Emote_Cool_for_Coin". The cast is needed because isalnum is undefined for negative
        // values.
        name += std::isalnum(static_cast<unsigned char>(letter)) != 0 ? letter : '_';
    }
    return name;
}

// Each of the two lists goes through both tests of the fixture.
INSTANTIATE_TEST_SUITE_P(Shop, Purchases, testing::ValuesIn(AllPurchases()), NameOf);
INSTANTIATE_TEST_SUITE_P(Claims, Purchases, testing::ValuesIn(AllClaims()), NameOf);

}  // namespace
