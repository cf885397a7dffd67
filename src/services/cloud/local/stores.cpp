/*
 * Answers requests that read or write the player's values, profile, balance and ledger, and those
 * for the game's shared values and the time. Writes go through the player's account, after the
 * arguments have been read and checked. Reads of both value stores share Select, which shapes
 * their answer.
 */
#include "engine/core/dates.h"
#include "services/cloud/local/operations.h"
#include "services/cloud/local/records.h"
#include "services/storage/database.h"

namespace Server {
namespace {

/// All of `values`, or the one that the argument "key" names.
Bundle Select(const Call& call, const Bundle& values) {
    if (!call.arguments.Has("key")) {
        return Bundle::Of({{"result", values}});
    }
    const std::string key = call.TextArgument("key");
    Bundle result = Bundle::EmptyObject();
    // An unknown key gives an empty result object and no error.
    if (values.Has(key)) {
        result.Set(key, values[key]);
    }
    return Bundle::Of({{"result", result}});
}

}  // namespace

Bundle ReadGameValues(Call& call) {
    return Select(call, call.data.gameStore);
}

Bundle ReadValues(Call& call) {
    return Select(call, call.player.Values());
}

Bundle WriteValue(Call& call) {
    call.player.SetValue(call.TextArgument("key"), call.arguments["value"]);
    return Done();
}

Bundle ReadProfile(Call& call) {
    return call.player.Profile();
}

Bundle WriteProfile(Call& call) {
    Bundle profile = call.player.Profile();
    for (const auto& [key, value] : call.arguments.AsObject()) {
        // The changes stay in this copy until the loop ends, so one value that is no string leaves
        // the stored profile as it was. Keys that are not named keep their values.
        RequireValid(value.IsString(), key);
        profile.Set(key, value);
    }
    call.player.SetProfile(profile);
    return profile;
}

Bundle ReadBalance(Call& call) {
    return call.player.Balance().ToBundle();
}

Bundle PostTransaction(Call& call) {
    const Bundle& amounts = call.ObjectArgument("amounts");
    for (const auto& [currency, amount] : amounts.AsObject()) {
        // Comparing with the whole number refuses a fraction such as 2.5.
        RequireValid((currency == "Coin" || currency == "Gem") && amount == amount.AsInt(),
                     currency);
    }
    call.player.Post({amounts["Coin"].AsInt(), amounts["Gem"].AsInt()},
                     call.arguments["description"].AsString(), call.now);
    return Bundle::Of({{"Balance", call.player.Balance().ToBundle()}});
}

Bundle ReadHistory(Call& call) {
    // SQLite takes OFFSET only after LIMIT, and a negative limit means all rows, so a request with
    // a limit of 0 or less can still use an offset. Limit 2 with offset 4 gives the fifth and
    // sixth entries.
    constexpr int kNoLimit = -1;
    const int limit = call.IntArgument("limit");
    Statement rows = call.database.Query(
        "SELECT coins, gems, description, posted FROM ledger WHERE account = ? "
        "ORDER BY id LIMIT ? OFFSET ?",
        call.player.Id(), limit > 0 ? limit : kNoLimit, call.IntArgument("offset"));
    Bundle history = Bundle::EmptyList();
    while (rows.Step()) {
        history.Add(Bundle::Of({
            {"TxData", Bundle::Of({{"Coin", rows.Integer(0)}, {"Gem", rows.Integer(1)}})},
            {"description", rows.Text(2)},
            {"date", Dates::ToIso(DateTime(TimeSpan(rows.Integer(3))))},
        }));
    }
    return Bundle::Of({{"history", history}});
}

Bundle GetTime(Call& call) {
    return Bundle::Of({{"date", Dates::ToIso(call.now)}});
}

Bundle SetStartVersion(Call& call) {
    const std::string version = call.TextArgument("start_version");
    Bundle records = call.player.Value(kRecordsKey);
    // The first version stays: with 1.0 stored, a call with 2.0 writes nothing and is answered
    // 1.0.
    if (!records["start_version"].IsString()) {
        call.player.SetValue(kRecordsKey, records.Set("start_version", version));
    }
    return Bundle::Of({{"start_version", records["start_version"]}});
}

}  // namespace Server
