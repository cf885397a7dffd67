/*
 * Claims milestones, season tiers, chests and week chests, and checks that the player receives
 * exactly what each answer lists. Stored turns the player's state into a map of names and amounts,
 * and Claim adds the answered items to such a map and compares it with the state after the batch.
 * Some tests use the loaded tables, others replace them with small ones so that results can be
 * worked out by hand. The last test only does sums on the shop's table.
 */
#include "services/cloud/local/tables.h"
#include "services/cloud/local_backend_fixture.h"

using namespace std::chrono_literals;

namespace {

/// How much of each thing a player has, such as "Coins", "Shards Tumbo" or "Skin Chef Lick".
using Holdings = std::map<std::string, int>;

class BackendRewardTest : public LocalBackendTest {
protected:
    // The prefixes must match the item types in the answers, because Claim builds its names from
    // those. Unlocks are counted rather than set to 1, so a character stored twice shows up as 2.
    Holdings Stored() {
        Holdings has = {{"Coins", player.Coins()}, {"Gem", player.Gems()}};
        const Bundle values = player.Values();
        for (const Bundle& character : values["USER_CHARACTERS"]["characters"].AsList()) {
            ++has["Unlock " + character["key"].AsString()];
            has["Shards " + character["key"].AsString()] = character["exp"].AsInt();
        }
        for (const auto& [type, list] : {std::pair("Skin ", values["USER_SKINS"]["own"]),
                                         {"Emote ", values["USER_EMOTES"]["own"]},
                                         {"Game Mode ", values["USER_GAMEMODES"]["modes"]}}) {
            for (const Bundle& key : list.AsList()) {
                ++has[type + key.AsString()];
            }
        }
        // Zero amounts would spoil the comparison in Claim: a newly unlocked character has "Shards
        // Pip" at 0, which no answered item mentions.
        std::erase_if(has, [](const auto& holding) { return holding.second == 0; });
        return has;
    }

    /// Runs a batch, which must store exactly the items it answers and no unlock a second time.
    Bundle Claim(const std::string& batch, std::string_view arguments = "{}") {
        // Must be read before the batch runs, since it is the starting point to which the answered
        // items are added.
        Holdings expected = Stored();
        Bundle answer = player.Batch(batch, arguments);
        EXPECT_FALSE(answer["items"].AsList().empty());
        for (const Bundle& item : answer["items"].AsList()) {
            // Takes the first field that is present: the character, then the mode, then the value.
            // Shards for Tumbo become "Shards Tumbo", while coins have none of these and stay
            // "Coins".
            const std::string key =
                item["character"].AsString(item["gameMode"].AsString(item["value"].AsString()));
            const std::string name = item["type"].AsString() + (key.empty() ? "" : " " + key);
            // An item without an amount is an unlock and counts as 1. As expected grows inside the
            // loop, the same unlock twice in one answer is caught as well.
            EXPECT_TRUE(item.Has("amount") || !expected.contains(name)) << name;
            expected[name] += item["amount"].AsInt(1);
        }
        EXPECT_EQ(Stored(), expected) << batch << arguments;
        return answer;
    }

    static std::string Milestone(int pointsNeeded) {
        return Format(
            "{{'rewardType': 'Milestone', 'pointsNeeded': {0}, "
            "'selectedCharacter': 'Tumbo'}",
            pointsNeeded);
    }
    static std::string Tier(int pointsNeeded, bool isPremium) {
        return Bundle::Of({{"pointsNeeded", pointsNeeded},
                           {"isPremium", isPremium},
                           {"selectedCharacter", "Tumbo"}})
            .ToJson();
    }
    // Changes only the points of the current season, so tiers that were already collected stay
    // collected.
    void SetSeasonPoints(int points) {
        const Bundle seasons = Bundle::List{Season().Set("points", points)};
        player.SetValue("USER_SEASONS", Bundle::Of({{"seasons", seasons}}).ToJson());
    }
    // A season with three tiers, at 0, 10 and 100, and a repeating reward every 50 points. The
    // table's numbers name the tiers, but reaching them takes 1.3 times as many points: 13 and
    // 130, as the tests below show. The emote Cool is offered twice, so the second claim has to
    // give something else.
    void UseSmallSeason() {
        backend->data.gameStore.Set(
            "GAME_SEASONS",
            Json(
                "{'currentId': 1, 'skipCost': 15, 'premiumCost': 100, 'repeatingPointsNeeded': 50, "
                "'seasons': [{}, {'rewards': [{'pointsNeeded': 0, 'type': 'Shards', 'value': '5', "
                "'premiumType': 'Emote', 'premiumValue': 'Cool'}, {'pointsNeeded': 10, "
                "'type': 'Emote', 'value': 'Cool'}, {'pointsNeeded': 100}]}]}"));
    }
};

}  // namespace

TEST_F(BackendRewardTest, TheWholeRoadAndSeasonCanBeClaimedAndChestsFindEverybodyElse) {
    // Enough points for the whole road, so each row of the loaded table can be claimed in turn.
    player.SetValue("USER_MILESTONES", "{'points': 99999}");
    for (const auto& reward : Server::Read<Server::MilestoneTable>(backend->data).rewards) {
        Claim("CollectReward", Milestone(reward.pointsNeeded));
    }
    SetSeasonPoints(99999);
    // Must come before the loop, since premium tiers are refused until the pass is bought.
    player.Batch("SeasonPass_BuyPremium");
    // Kept in a variable because the loop calls a method on it; a temporary could be gone before
    // the first pass.
    const auto season = Server::Read<Server::SeasonTable>(backend->data);
    for (const auto& tier : season.CurrentTiers()) {
        Claim("SeasonPass_Collect", Tier(tier.pointsNeeded, false));
        Claim("SeasonPass_Collect", Tier(tier.pointsNeeded, true));
    }
    for (int chest = 0; chest < 30; ++chest) {
        Claim("GiveGacha", "{'tier': 'T3'}");
    }

    const Holdings has = Stored();
    const Bundle& tables = backend->data.gameStore;
    for (const Bundle& character : tables["GAME_CHARACTERS"]["characters"].AsList()) {
        EXPECT_TRUE(has.contains("Unlock " + character["key"].AsString())) << character.ToJson();
    }
    for (const auto& [owned, table] : {std::pair("USER_SKINS", tables["GAME_SKINS"]["skins"]),
                                       {"USER_EMOTES", tables["GAME_EMOTES"]["emotes"]}}) {
        const Bundle keys = player.Value(owned)["own"];
        for (const Bundle& key : keys.AsList()) {
            // Each owned skin or emote must be in its table exactly once, so no reward hands out a
            // key that the table does not know.
            EXPECT_EQ(std::ranges::count(table.AsList(), key, [](auto& row) { return row["key"]; }),
                      1)
                << key.ToJson();
        }
    }
    EXPECT_TRUE(has.contains("Game Mode RPS Mode"));
    EXPECT_EQ(Tutorials(), Json("['Milestone', 'Season']"));
}

TEST_F(BackendRewardTest, EvenLosingBringsAChestInTwoMatchesAndACharacterInFive) {
    EndMatch(2);
    ExpectRefused("CollectReward", Milestone(10));
    EndMatch(2);
    EXPECT_EQ(Claim("CollectReward", Milestone(10))["tier"], 1);
    ExpectRefused("CollectReward", Milestone(10));
    // 10 and 20 are milestones of the table and 11 is not, so this is a bad parameter rather than
    // a reward not yet reached.
    ExpectRefused("CollectReward", Milestone(11), CloudErrorCode::BadParameters);

    EndMatch(2);
    ExpectRefused("CollectReward", Milestone(20));
    EndMatch(2);
    EndMatch(2);
    EXPECT_EQ(Claim("CollectReward", Milestone(20))["items"].AsList()[0]["type"], "Unlock");
    EXPECT_EQ(player.Value("USER_MILESTONES")["collected"], Json("[10, 20]"));
}

TEST_F(BackendRewardTest, WhoBeganWithBattleRoyaleUnlocksOrbRushInstead) {
    // Battle Royale is the only mode in this player's list, and 78 points are enough for milestone
    // 60.
    player.SetValue("USER_GAMEMODES", "{'modes': ['Battle Royale']}");
    player.SetValue("USER_MILESTONES", "{'points': 78}");
    EXPECT_EQ(Claim("CollectReward", Milestone(60))["items"].AsList()[0]["gameMode"], "Orb Rush");
}

TEST_F(BackendRewardTest, ChestsKeepToTheOddsThatTheShopShows) {
    // Equal minimum and maximum take the chance out of the amounts. A T2 chest has 3 draws: 3 * 10
    // = 30 coins and 3 * 4 = 12 shards. The shards go to Tumbo, the only character owned. Blue is
    // never unlocked here, because it comes from milestones and not from chests.
    backend->data.gameStore.Set(
        "GAME_GACHA",
        Json("{'coinDrawMin': 10, 'coinDrawMax': 10, 'cardDrawMin': 4, 'cardDrawMax': 4, "
             "'drawCounts': [0, 1, 3], 'rarityChances': [0, 0, 1.5, 0, 0]}"));
    backend->data.gameStore.Set(
        "GAME_CHARACTERS",
        Json("{'characters': [{'key': 'Boo', 'rarity': 'epic', 'obtainBy': 'Gacha'}, "
             "{'key': 'Blue', 'rarity': 'rare', 'obtainBy': 'Milestone'}, "
             "{'key': 'Pip', 'rarity': 'uncommon', 'obtainBy': 'Gacha'}]}"));
    EXPECT_EQ(
        Claim("GiveGacha", "{'tier': 'T2'}"),
        Json("{'tier': 2, 'items': [{'type': 'Coins', 'amount': 30}, "
             "{'type': 'Shards', 'character': 'Tumbo', 'amount': 12}, "
             "{'type': 'Unlock', 'character': 'Pip'}, {'type': 'Unlock', 'character': 'Boo'}]}"));

    // Both characters have all the experience they can use, and no character from chests is left
    // to unlock. The chest then holds coins alone, 20 instead of the 10 of its single draw.
    player.SetValue("USER_CHARACTERS",
                    "{'characters': [{'key': 'Boo', 'exp': 4340}, "
                    "{'key': 'Pip', 'exp': 5000}]}");
    EXPECT_EQ(Claim("GiveGacha", "{'tier': 'T1'}")["items"],
              Json("[{'type': 'Coins', 'amount': 20}]"));
    ExpectRefused("GiveGacha", "{'tier': 'T9'}", CloudErrorCode::BadParameters);
}

TEST_F(BackendRewardTest, SeasonTiersAreClaimedOncePerTrack) {
    UseSmallSeason();
    // Tier 10 takes 13 points, so 12 are one short. The free tier at 0 is within reach, but its
    // premium track is closed until the pass is bought, and Boo cannot be selected without being
    // owned.
    SetSeasonPoints(12);
    ExpectRefused("SeasonPass_Collect", Tier(10, false));
    ExpectRefused("SeasonPass_Collect", Tier(0, true));
    ExpectRefused("SeasonPass_Collect", "{'pointsNeeded': 0, 'selectedCharacter': 'Boo'}");
    SetSeasonPoints(13);
    Claim("SeasonPass_Collect", Tier(10, false));
    ExpectRefused("SeasonPass_Collect", Tier(10, false));
    // Collected tiers are stored by their place in the list, where tier 10 has index 1, and not by
    // their points.
    EXPECT_EQ(Season()["collected"], Json("[1]"));

    // 99 gems are one short of the price of 100. The batch checks the balance but does not take
    // the price.
    player.Earn(0, 99 - player.Gems());
    ExpectRefused("SeasonPass_BuyPremium", "{}");
    player.Earn(0, 1);
    player.Batch("SeasonPass_BuyPremium");
    EXPECT_EQ(player.Gems(), 100) << "the game posts this price itself";
    ExpectRefused("SeasonPass_BuyPremium", "{}");
    EXPECT_EQ(Claim("SeasonPass_Collect", Tier(0, true))["items"].AsList()[0]["type"], "Coins")
        << "in place of the emote that is already owned";
}

TEST_F(BackendRewardTest, ASkipBuysTheGapToTheNextTierAndRepeatsFollowTheLast) {
    UseSmallSeason();
    // A skip adds the distance between two tiers, not just what is missing: 5 + (13 - 0) = 18. It
    // costs 15 gems, so 29 pay for one skip and leave 14, one short of the second.
    SetSeasonPoints(5);
    player.Earn(0, 29 - player.Gems());
    player.Batch("SeasonPass_Skip", "{'nextPointsNeeded': 13}");
    EXPECT_EQ(Season()["points"], 18);
    ExpectRefused("SeasonPass_Skip", "{'nextPointsNeeded': 130}");
    player.Earn(0, 100);
    // The tier at 13 is already passed, so it is no longer the next one. The skip to 130 leaves
    // 114 - 15 = 99 gems, and after the last tier nothing is left to skip to.
    ExpectRefused("SeasonPass_Skip", "{'nextPointsNeeded': 13}");
    player.Batch("SeasonPass_Skip", "{'nextPointsNeeded': 130}");
    EXPECT_EQ(player.Gems(), 99);
    ExpectRefused("SeasonPass_Skip", "{'nextPointsNeeded': 130}");

    // 229 - 130 = 99 points past the last tier hold one full step of 50, so one repeat can be
    // claimed and a second is one point short.
    SetSeasonPoints(229);
    Claim("SeasonPass_CollectRepeating");
    ExpectRefused("SeasonPass_CollectRepeating", "{}");
    EXPECT_EQ(Tutorials(), Json("['Season']"));
}

TEST_F(BackendRewardTest, TheChestWeekBeginsAtTheFirstLoginAfterTheOffer) {
    // One minute before seven days have passed, a login does not start the week yet. The next
    // login, at exactly seven days, does, and its day becomes the start day.
    now += 7 * 24h - 1min;
    player.LogIn();
    ExpectRefused("ClaimWeekChest", "{'id': 0}");
    now += 1min;
    player.LogIn();
    EXPECT_EQ(player.Value("USER_WEEKCHESTS")["startDay"], "2026-03-11");
    Claim("ClaimWeekChest", "{'id': 0}");
    ExpectRefused("ClaimWeekChest", "{'id': 0}");
    // Chest 1 belongs to the next day.
    ExpectRefused("ClaimWeekChest", "{'id': 1}");

    // Seven days after the start the last chest, 6, can still be claimed although those between
    // were missed. One day later the unclaimed chest 1 is refused.
    now += 7 * 24h;
    player.LogIn();
    EXPECT_EQ(Claim("ClaimWeekChest", "{'id': 6}")["tier"], 3);
    now += 24h;
    ExpectRefused("ClaimWeekChest", "{'id': 1}");

    // A new player on the same backend whose only character is Spider starts the week at the first
    // login, without the seven days of waiting.
    BackendPlayer other(*backend);
    other.SetValue("USER_CHARACTERS", "{'characters': [{'key': 'Spider'}]}");
    other.LogIn();
    EXPECT_EQ(other.Value("USER_WEEKCHESTS")["startDay"], "2026-03-19");
}

TEST_F(BackendRewardTest, TradingGemsAndCoinsBackAndForthLosesMoney) {
    // The first item of each kind replaces these start values. The rate is what one unit of the
    // price buys, so for gems it is turned round. If 10 gems buy 100 coins and 200 coins buy 10
    // gems, a gem brings 10 coins but costs 20, and a round trip loses.
    double mostCoinsForAGem = 0;
    double fewestCoinsToAGem = 1e9;
    for (const Bundle& item :
         backend->data.gameStore["GAME_SHOP_FIXED_ITEMS"]["shopFixedItems"].AsList()) {
        const double rate =
            std::stod(item["value"].AsString()) / std::stod(item["cost"].AsString());
        if (item["value_type"] == "Coin") {
            mostCoinsForAGem = std::max(mostCoinsForAGem, rate);
        } else if (item["value_type"] == "Gem") {
            fewestCoinsToAGem = std::min(fewestCoinsToAGem, 1 / rate);
        }
    }
    EXPECT_GT(fewestCoinsToAGem, mostCoinsForAGem);
}
