/*
 * Sends several requests to the backend as one "group" operation and checks that they are stored
 * together or not at all. Group builds the request text, player.Ask gives the answers of a group
 * that succeeds, and player.Try gives the error of one that is refused. The refusal test compares
 * everything the player has before and after each group, so a write left over from a half-done
 * group shows up as a difference.
 */
#include "services/cloud/local_backend_fixture.h"

using enum CloudErrorCode;

namespace {

/// A group as JSON, of requests given as "operation", "arguments" pairs.
std::string Group(std::initializer_list<std::pair<const char*, const char*>> requests) {
    // In these patterns an opening brace is doubled and a closing brace is written once. The first
    // request gets no separator, and no requests at all give an empty list, which the refusal test
    // uses.
    std::string list;
    for (const auto& [operation, arguments] : requests) {
        list += Format("{0}{{'operation': '{1}', 'arguments': {2}}", list.empty() ? "" : ", ",
                       operation, arguments);
    }
    return "{'requests': [" + list + "]}";
}

constexpr const char* kPrice = "{'amounts': {'Gem': -30}, 'description': 'Purchase'}";
constexpr const char* kWrite = "{'key': 'USER_OFFERS', 'value': {'entries': []}}";

}  // namespace

TEST_F(LocalBackendTest, AGroupIsStoredWholeAndAnswersEachOfItsRequests) {
    // Brings the gems to exactly 100, whatever a new player starts with, so that the price of 30
    // leaves 70.
    player.Earn(0, 100 - player.Gems());
    const Bundle answer = player.Ask(
        "group", Group({{"ledger.post", kPrice},
                        {"values.write", kWrite},
                        {"batch.GiveGacha", "{'tier': 'T1', 'description': 'Purchase'}"}}));

    const Bundle::List& answers = answer["answers"].AsList();
    ASSERT_EQ(answers.size(), 3);
    EXPECT_EQ(answers[0]["Balance"]["Gem"], 70) << "the price, before the chest's coins";
    EXPECT_EQ(answers[1], Json("{'done': true}"));
    EXPECT_EQ(answers[2]["tier"], 1);
    EXPECT_EQ(player.Gems(), 70);
    EXPECT_EQ(player.Value("USER_OFFERS"), Json("{'entries': []}"));
}

TEST_F(LocalBackendTest, AGroupWithARefusedRequestStoresNothingAndGivesThatRefusal) {
    // With 20 gems the price of 30 cannot be paid, which makes the first group below fail at its
    // second request.
    player.Earn(0, 20 - player.Gems());
    // Returning nullopt lets a request go on as usual; only a request with the key REFUSED gets
    // this error.
    backend->intercept = [](const CloudRequest& request) -> std::optional<CloudError> {
        if (request.arguments["key"] == "REFUSED") {
            return CloudError{Unreachable, "The backend did not answer"};
        }
        return std::nullopt;
    };
    // Each group but the empty one begins with a write that is valid by itself, so the unchanged
    // state shows that this write was undone.
    const std::tuple<std::string, CloudErrorCode, std::string> groups[] = {
        {Group({{"values.write", kWrite}, {"ledger.post", kPrice}}), LogicError,
         "Insufficient Resources - type: Gem owned: 20 required: 30"},
        {Group({{"values.write", kWrite}, {"values.write", "{'key': 'REFUSED', 'value': 1}"}}),
         Unreachable, "The backend did not answer"},
        {Group({{"values.write", kWrite}, {"batch.NoSuchBatch", "{}"}}), BadParameters,
         "Unknown operation batch.NoSuchBatch"},
        {Group({{"values.write", kWrite}, {"account.logout", "{}"}}), BadParameters,
         "Missing or invalid \"account.logout\""},
        {Group({{"values.write", kWrite}, {"group", "{'requests': []}"}}), BadParameters,
         "Unknown operation group"},
        {Group({}), BadParameters, "Missing or invalid \"requests\""},
    };
    for (const auto& [group, code, reason] : groups) {
        const Bundle before = Everything(player);
        const std::optional<CloudError> error = player.Try("group", group);
        ASSERT_TRUE(error) << group;
        EXPECT_EQ(ToString(error->code), ToString(code)) << group;
        EXPECT_EQ(error->information, reason) << group;
        EXPECT_EQ(Everything(player), before) << group;
    }

    // Without the intercept only FailNext decides: the first group fails, and the same group sent
    // again succeeds because the failure is used up.
    backend->intercept = nullptr;
    backend->FailNext("values.write");
    EXPECT_EQ(player.Try("group", Group({{"values.write", kWrite}})).value().code, Unreachable);
    EXPECT_FALSE(player.Try("group", Group({{"values.write", kWrite}})));
}
