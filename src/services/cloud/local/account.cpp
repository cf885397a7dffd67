/*
 * Reads and writes one player's rows, found by the account id. Profiles, values and messages are
 * stored as JSON text, and `ParseStored` turns the first two back into bundles. The balance is not
 * stored but summed from the ledger, so money changes by adding a line through `Post`, which first
 * checks the new total. A failed check throws a `Refusal` out of the method.
 */
#include "services/cloud/local/account.h"

#include <limits>
#include <unordered_map>

#include "engine/core/format.h"
#include "services/cloud/local/call.h"
#include "services/storage/database.h"

namespace Server {
namespace {

// Takes the first column of the first row. No row gives an empty text, so callers cannot tell a
// missing row from an empty one.
std::string FirstText(Statement rows) {
    return rows.Step() ? rows.Text(0) : "";
}

// Adds in 64 bits, so the sum cannot overflow before it is checked. Owning 20 with a change of -30
// gives -10 and is refused as owned 20, required 30; owning 30 gives 0 and passes.
void RequireRoom(std::string_view currency, int owned, int change) {
    const std::int64_t after = std::int64_t{owned} + change;
    Require(after >= 0, Format("Insufficient Resources - type: {0} owned: {1} required: {2}",
                               currency, owned, -std::int64_t{change}));
    Require(after <= std::numeric_limits<int>::max(), Format("Too many of: {0}", currency));
}

// Coins are checked first, so a player short of both is told about the coins.
void RequireRoom(Money balance, Money change) {
    RequireRoom("Coin", balance.coins, change.coins);
    RequireRoom("Gem", balance.gems, change.gems);
}

}  // namespace

Bundle Money::ToBundle() const {
    return Bundle::Of({{"Coin", coins}, {"Gem", gems}});
}

bool Account::Exists() const {
    return database->Query("SELECT 1 FROM accounts WHERE id = ?", id).Step();
}

Bundle Account::Profile() const {
    return ParseStored(FirstText(database->Query("SELECT profile FROM accounts WHERE id = ?", id)));
}

// Replaces the whole profile, so a caller that changes one member must pass the others too.
void Account::SetProfile(const Bundle& profile) const {
    database->Run("UPDATE accounts SET profile = ? WHERE id = ?", profile.ToJson(), id);
}

Bundle Account::Card() const {
    return Bundle::Of({{"gamer_id", id}, {"profile", Profile()}});
}

Bundle Account::Value(std::string_view key) const {
    return ParseStored(FirstText(
        database->Query("SELECT value FROM player_values WHERE account = ? AND key = ?", id, key)));
}

Bundle Account::Values() const {
    Bundle values = Bundle::EmptyObject();
    Statement rows =
        database->Query("SELECT key, value FROM player_values WHERE account = ? ORDER BY key", id);
    while (rows.Step()) {
        values.Set(rows.Text(0), ParseStored(rows.Text(1)));
    }
    return values;
}

// The values are bound by position, so their order must match the table's columns. REPLACE
// overwrites the old row only by a unique key over account and key.
void Account::SetValue(std::string_view key, const Bundle& value) const {
    database->Run("REPLACE INTO player_values VALUES (?, ?, ?)", id, key, value.ToJson());
}

std::string Account::Note(std::string_view key) const {
    return FirstText(
        database->Query("SELECT text FROM notes WHERE account = ? AND key = ?", id, key));
}

void Account::SetNote(std::string_view key, std::string_view text) const {
    database->Run("REPLACE INTO notes VALUES (?, ?, ?)", id, key, text);
}

Money Account::Balance() const {
    Statement sums =
        database->Query("SELECT SUM(coins), SUM(gems) FROM ledger WHERE account = ?", id);
    // A sum without GROUP BY gives one row even when the ledger has none for the player, so the
    // result of the step is not needed.
    sums.Step();
    return {static_cast<int>(sums.Integer(0)), static_cast<int>(sums.Integer(1))};
}

// Checks the price as a negative change and writes nothing: a price of 30 gems is tested as -30.
void Account::RequireFunds(Money price) const {
    RequireRoom(Balance(), {-price.coins, -price.gems});
}

void Account::Post(Money change, std::string_view description, DateTime now) const {
    // Must come before the insert: afterwards the balance would already hold the change, and it
    // would count twice.
    RequireRoom(Balance(), change);
    database->Run(
        "INSERT INTO ledger (account, coins, gems, description, posted) VALUES (?, ?, ?, ?, ?)", id,
        change.coins, change.gems, description, ToStored(now));
}

void Account::SetPresence(std::string_view status, DateTime seen) const {
    database->Run("UPDATE accounts SET status = ?, last_seen = ? WHERE id = ?", status,
                  ToStored(seen), id);
}

std::string Account::Status() const {
    return FirstText(database->Query("SELECT status FROM accounts WHERE id = ?", id));
}

DateTime Account::LastSeen() const {
    Statement row = database->Query("SELECT last_seen FROM accounts WHERE id = ?", id);
    // An account without a row reads as the zero point of `DateTime`, long ago.
    return DateTime(TimeSpan(row.Step() ? row.Integer(0) : 0));
}

void Account::Notify(const Bundle& message) const {
    database->Run("INSERT INTO messages (account, body) VALUES (?, ?)", id, message.ToJson());
}

Bundle ParseStored(const std::string& json) {
    // A login reads the same few stored values several times over, and reading JSON costs many
    // times what copying the value read does; the texts last read are kept with their values.
    constexpr std::size_t kMostKept = 64;
    // Each thread has its own map, so no lock is needed. The key is the text itself, so a changed
    // value is simply another key and nothing kept goes stale.
    thread_local std::unordered_map<std::string, Bundle> lastRead;
    if (const auto known = lastRead.find(json); known != lastRead.end()) {
        return known->second;
    }
    // The 65th different text empties the whole map first, which bounds its size without tracking
    // which entry is oldest.
    if (lastRead.size() >= kMostKept) {
        lastRead.clear();
    }
    Bundle value = Bundle::Parse(json).value_or(Bundle());
    lastRead.emplace(json, value);
    return value;
}

std::int64_t ToStored(DateTime moment) {
    return moment.time_since_epoch().count();
}

}  // namespace Server
