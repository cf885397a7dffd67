/*
 * Opens accounts: by creating one, by a guest's secret, or by the token of a linked network.
 * CreateAccount and Login first point `call.player` at the account, then both end in Enter, which
 * fills in missing records, renews what depends on the date and builds the answer. The credentials
 * table ties them together: a row leads from a network and the hash of a secret to an account, and
 * one account may have several rows. ConvertAccount adds such a row for a player who is already
 * logged in.
 */
#include "engine/core/dates.h"
#include "engine/core/format.h"
#include "services/cloud/local/operations.h"
#include "services/cloud/local/records.h"
#include "services/cloud/local/secrets.h"
#include "services/cloud/local/tables.h"
#include "services/storage/database.h"

namespace Server {
namespace {

// The network name under which guest secrets are stored. ConvertAccount refuses it, so a linked
// identity never lands among them.
constexpr const char* kAnonymous = "anonymous";
constexpr const char* kOffer = "SpiderChest";
constexpr const char* kOfferedCharacter = "Spider";

/// A value that is absent, or is not even an object, holds nothing worth keeping.
void Seed(const Account& player, std::string_view key, const Bundle& value) {
    // This runs at each login, so an object that is already there must stay untouched or the
    // player's progress would start over.
    if (!player.Value(key).IsObject()) {
        player.SetValue(key, value);
    }
}

template <class Record>
void Seed(const Account& player, const Record& record) {
    // The record type supplies its own key; the overload above decides whether anything is
    // written.
    Seed(player, Record::kKey, ToBundle(record));
}

/// Without a stored value the game keeps its placeholders: a record of no season, a rating of 94.
void SeedRecords(Call& call) {
    const Rules::NewAccount& start = call.data.rules.newAccount;
    const char* locked = Emotes::kLocked;
    const Emotes::Loadout emoteLoadout{{"Happy", locked, locked, locked},
                                       {"Happy", locked, "Very Happy", "Very Sad"}};
    Seed(call.player, Characters{start.character, {{.key = start.character}}});
    Seed(call.player, GameModes{start.gameMode, {start.gameMode}});
    Seed(call.player, Milestones{});
    Seed(call.player, WeekChests{});
    // The date is written once, at the first login, and IsOfferRunning counts from it. Later
    // logins find the record and do not move it.
    Seed(call.player, Offers{{{kOffer, Dates::ToIso(call.now)}}});
    Seed(call.player, Skins{});
    Seed(call.player, Emotes{.loadout = emoteLoadout});
    Seed(call.player, kRecordsKey, Bundle::Of({{"nameChange", 0}}));

    // Unlike the seeds above, this is loaded and stored at every login, because the current season
    // can change while the record already exists.
    auto seasons = Load<Seasons>(call.player);
    seasons.Of(Read<SeasonTable>(call.data).currentId);
    Store(call.player, seasons);
}

// Owning the character ends the offer early. Otherwise it lasts `offerDays` from the moment it was
// seen: with 3 days and a start on the 1st at 10:00, it runs until just before 10:00 on the 4th. A
// date that cannot be parsed counts as no offer.
bool IsOfferRunning(Call& call) {
    if (Load<Characters>(call.player).Find(kOfferedCharacter)) {
        return false;
    }
    const std::chrono::days length(call.data.rules.rewards.offerDays);
    return std::ranges::any_of(Load<Offers>(call.player).entries, [&](const Offers::Entry& entry) {
        const std::optional<DateTime> seen = Dates::Parse(entry.seenDate);
        return entry.key == kOffer && seen && call.now < *seen + length;
    });
}

/// The shop shows the calendar in the offer's place, so the week starts once that is free.
void StartWeekChests(Call& call) {
    auto chests = Load<WeekChests>(call.player);
    // An empty day means that the week has not begun. Once set, it is kept, so later logins do not
    // restart the calendar.
    if (chests.startDay.empty() && !IsOfferRunning(call)) {
        chests.startDay = Dates::ToIsoDay(call.now);
        Store(call.player, chests);
    }
}

void AddCredential(Call& call, std::string_view network, std::string_view networkId,
                   std::string_view secret) {
    // The values go in by column position, and the hash comes before the network id, unlike in the
    // parameter list.
    call.database.Run("INSERT INTO credentials VALUES (?, ?, ?, ?)", network, HashOf(secret),
                      networkId, call.player.Id());
}

// A guest's network id is the account's own id. This adds a row and removes none, and the returned
// text is the only plain copy, as the table gets just the hash.
std::string IssueSecret(Call& call) {
    std::string secret = NewSecret();
    AddCredential(call, kAnonymous, call.player.Id(), secret);
    return secret;
}

/// Brings the account up to today and gives the answer that every login ends with.
Bundle Enter(Call& call, const std::string& network, const std::string& secret) {
    // The seeds come first because the next steps load them: quests are dealt from the characters
    // and game modes, and the week's chests wait for the offer's date.
    SeedRecords(call);
    RenewQuests(call);
    StartWeekChests(call);
    LeaveAllMatches(call);
    call.player.SetPresence("Menu", call.now);

    Statement row =
        call.database.Query("SELECT registered FROM accounts WHERE id = ?", call.player.Id());
    row.Step();
    return Bundle::Of({{"gamer_id", call.player.Id()},
                       {"gamer_secret", secret},
                       {"network", network},
                       {"registerTime", Dates::ToIso(DateTime(TimeSpan(row.Integer(0))))},
                       {"servertime", Dates::ToIso(call.now)}});
}

/// The id of the account that the secret or token opens; empty when there is none.
std::string FindOwner(Call& call, const std::string& network, const std::string& secret) {
    Statement row = call.database.Query(
        "SELECT account FROM credentials WHERE network = ? AND hash = ?", network, HashOf(secret));
    return row.Step() ? row.Text(0) : "";
}

// The parameter is unsigned char because std::tolower is undefined for negative values, which a
// plain char can hold for bytes above 127.
std::string ToLower(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

}  // namespace

Bundle CreateAccount(Call& call) {
    const Rules::NewAccount& start = call.data.rules.newAccount;
    // Everything below, Enter included, works on `call.player`, so it has to be the new account
    // from here on.
    call.player = Account(call.database, NewId());
    call.database.Run("INSERT INTO accounts (id, registered) VALUES (?, ?)", call.player.Id(),
                      ToStored(call.now));
    const std::string name = Format("{0}{1}", start.namePrefix, call.dice.Range(1000, 10000));
    call.player.SetProfile(Bundle::Of({{"displayName", name}, {"avatar", start.avatar}}));
    call.player.Post({start.coins, start.gems}, "Welcome gift", call.now);
    return Enter(call, kAnonymous, IssueSecret(call));
}

Bundle Login(Call& call) {
    const Bundle& credentials = call.ObjectArgument("credentials");
    // The credentials tell a guest, whatever has become of the network name on the device.
    const bool isGuest = !credentials.Has("auth_token");
    // Login and ConvertAccount both lower the name, so a network linked as "Abc" is found again as
    // "aBC".
    const std::string network = isGuest ? kAnonymous : ToLower(call.TextArgument("network"));
    const std::string secret = credentials[isGuest ? "secret" : "auth_token"].AsString();

    const std::string owner = FindOwner(call, network, secret);
    // A guest has to name the account's id along with its secret; for a token, the matching row is
    // enough.
    if (owner.empty() || (isGuest && credentials["id"] != owner)) {
        Refuse(CloudErrorCode::NotLoggedIn, "These credentials fit no account");
    }
    call.player = Account(call.database, owner);
    // Only hashes are kept, so a login by token has no gamer secret to repeat and gets a new one.
    return Enter(call, network, isGuest ? secret : IssueSecret(call));
}

Bundle Logout(Call& call) {
    LeaveAllMatches(call);
    // Enter stores the current time here; the default time leaves a presence that does not look
    // recent.
    call.player.SetPresence("Menu", DateTime());
    return Done();
}

// Links a network identity to the current account. A token that already opens this account is
// answered as a success without a second row, so the request can be repeated.
Bundle ConvertAccount(Call& call) {
    const std::string network = ToLower(call.TextArgument("network"));
    const std::string networkId = call.ObjectArgument("credentials")["id"].AsString();
    const std::string token = call.ObjectArgument("credentials")["auth_token"].AsString();
    RequireValid(network != kAnonymous, "network");
    RequireValid(!networkId.empty() && !token.empty(), "credentials");

    const std::string owner = FindOwner(call, network, token);
    // The id is checked apart from the token, since a network may issue a new token for the same
    // identity and FindOwner then finds nothing. Rows of this same account do not count, so its
    // new token is simply added.
    const bool isIdTaken =
        call.database
            .Query(
                "SELECT 1 FROM credentials WHERE network = ? AND network_id = ? AND account != ?",
                network, networkId, call.player.Id())
            .Step();
    Require(!isIdTaken && (owner.empty() || owner == call.player.Id()),
            "Another account is linked to this identity");

    if (owner.empty()) {
        AddCredential(call, network, networkId, token);
    }
    return Bundle::Of({{"gamer_id", call.player.Id()}, {"network", network}});
}

}  // namespace Server
