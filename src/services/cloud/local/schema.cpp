#include "services/cloud/local/schema.h"

#include <fmt/format.h>

#include <array>
#include <cstring>

#include "engine/core/cache_folder.h"
#include "engine/core/format.h"

namespace Server {
namespace {

/// Step i takes a database from version i to i + 1. Add steps; never change one that has shipped.
/// Times are milliseconds since 1970; profiles, values, states, moves and bodies are JSON.
constexpr std::array kUpgrades = {R"sql(
    CREATE TABLE accounts (
        id TEXT PRIMARY KEY,
        registered INTEGER NOT NULL,
        profile TEXT NOT NULL DEFAULT '{}',
        status TEXT NOT NULL DEFAULT '',
        last_seen INTEGER NOT NULL DEFAULT 0);
    CREATE TABLE credentials (
        network TEXT NOT NULL,
        hash TEXT NOT NULL,
        network_id TEXT NOT NULL,
        account TEXT NOT NULL REFERENCES accounts,
        PRIMARY KEY (network, hash));
    CREATE TABLE player_values (
        account TEXT NOT NULL REFERENCES accounts,
        key TEXT NOT NULL,
        value TEXT NOT NULL,
        PRIMARY KEY (account, key));
    CREATE TABLE notes (
        account TEXT NOT NULL REFERENCES accounts,
        key TEXT NOT NULL,
        text TEXT NOT NULL,
        PRIMARY KEY (account, key));
    CREATE TABLE ledger (
        id INTEGER PRIMARY KEY,
        account TEXT NOT NULL REFERENCES accounts,
        coins INTEGER NOT NULL,
        gems INTEGER NOT NULL,
        description TEXT NOT NULL,
        posted INTEGER NOT NULL);
    CREATE INDEX ledger_by_account ON ledger (account);
    CREATE TABLE friends (
        account TEXT NOT NULL REFERENCES accounts,
        friend TEXT NOT NULL REFERENCES accounts,
        PRIMARY KEY (account, friend));
    CREATE TABLE matches (
        id TEXT PRIMARY KEY,
        creator TEXT NOT NULL REFERENCES accounts,
        max_players INTEGER NOT NULL,
        description TEXT NOT NULL,
        global_state TEXT NOT NULL,
        is_finished INTEGER NOT NULL DEFAULT 0,
        revision INTEGER NOT NULL DEFAULT 0);
    CREATE TABLE seats (
        match_id TEXT NOT NULL REFERENCES matches,
        account TEXT NOT NULL REFERENCES accounts,
        has_joined INTEGER NOT NULL,
        PRIMARY KEY (match_id, account));
    CREATE TABLE moves (
        match_id TEXT NOT NULL REFERENCES matches,
        account TEXT NOT NULL REFERENCES accounts,
        move TEXT NOT NULL);
    CREATE TABLE messages (
        id INTEGER PRIMARY KEY,
        account TEXT NOT NULL REFERENCES accounts,
        body TEXT NOT NULL);
    CREATE INDEX messages_by_account ON messages (account);
)sql"};

std::int64_t ReadNumber(Database& database, std::string_view sql) {
    Statement row = database.Query(sql);
    row.Step();
    return row.Integer(0);
}

/// Throws unless the file is empty or holds this game's tables at a version that it knows.
void RequireOurs(Database& database, const std::filesystem::path& file) {
    // One statement reads one state of the file. Read apart, the version could come from before
    // another game's first commit and the tables from after it, outside a transaction.
    Statement row = database.Query(
        "SELECT (SELECT user_version FROM pragma_user_version), "
        "EXISTS (SELECT 1 FROM sqlite_schema)");
    row.Step();
    const std::int64_t version = row.Integer(0);
    const bool hasTables = row.Integer(1) != 0;
    row.Rewind();
    if (version > std::ssize(kUpgrades)) {
        throw StorageError(Format("{0} was written by a newer version of the game", file.string()));
    }
    if (version < 0 || hasTables != (version > 0)) {
        throw StorageError(Format("{0} is not a database of this game", file.string()));
    }
}

void Upgrade(Database& database, const std::filesystem::path& file) {
    // Asked again under the lock, because two games may start at the same moment.
    Transaction transaction(database);
    RequireOurs(database, file);
    for (std::int64_t version = ReadNumber(database, "PRAGMA user_version");
         version < std::ssize(kUpgrades); ++version) {
        database.Execute(kUpgrades.at(version));
        database.Execute(Format("PRAGMA user_version = {0}", version + 1));
    }
    transaction.Commit();
}

/// Raise this whenever what the kept file holds changes.
constexpr std::string_view kKeptFormat = "tumbo-fray empty backend 1\n";

/// Where the image of a new database is kept: named by the tables, so that a game of other
/// tables makes its own. Empty when there is no cache folder.
std::filesystem::path KeptPlace() {
    const std::filesystem::path folder = CacheFolder::Of("backend");
    std::uint64_t name = CacheFolder::Hash(kKeptFormat);
    for (const std::string_view step : kUpgrades) {
        name = CacheFolder::Hash(step, name);
    }
    return folder.empty() ? folder : folder / fmt::format("{:016x}.db", name);
}

/// The kept image, if it is whole; it holds a hash of itself, so that damage is noticed.
std::optional<std::string> ReadKept(const std::filesystem::path& place) {
    std::optional<std::string> kept = CacheFolder::Read(place);
    std::uint64_t hash = 0;
    if (!kept || !kept->starts_with(kKeptFormat) ||
        kept->size() < kKeptFormat.size() + sizeof(hash)) {
        return std::nullopt;
    }
    std::memcpy(&hash, kept->data() + kKeptFormat.size(), sizeof(hash));
    std::string image = kept->substr(kKeptFormat.size() + sizeof(hash));
    return hash == CacheFolder::Hash(image) ? std::optional(std::move(image)) : std::nullopt;
}

/// A new database holds only its tables, and making them was most of what a new player's first
/// login cost. So they are made once, in memory, and the image of that database is kept in the
/// cache folder for every new data folder after; nothing when there is no cache folder.
std::string EmptyImage(const std::filesystem::path& place) {
    if (place.empty()) {
        return {};
    }
    if (std::optional<std::string> kept = ReadKept(place)) {
        return std::move(*kept);
    }
    Database made = Database::InMemory();
    Upgrade(made, place);
    std::string image = made.Image();
    const std::uint64_t hash = CacheFolder::Hash(image);
    std::string kept(kKeptFormat);
    kept.append(reinterpret_cast<const char*>(&hash), sizeof(hash)).append(image);
    CacheFolder::Write(place, kept);
    return image;
}

Database OpenWithTables(const std::filesystem::path& file) {
    Database database =
        Database::Open(file, [&file](Database& opened) { RequireOurs(opened, file); });
    Upgrade(database, file);
    return database;
}

}  // namespace

Database OpenDatabase(const std::filesystem::path& file) {
    std::error_code error;
    if (std::filesystem::exists(file, error) || error) {
        return OpenWithTables(file);
    }
    const std::filesystem::path place = KeptPlace();
    // A kept image that opens as no database of these tables goes, and is made once more.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const std::string image = EmptyImage(place);
        if (image.empty() || !Database::PlaceNew(file, image)) {
            break;
        }
        try {
            return OpenWithTables(file);
        } catch (const StorageError&) {
            for (const char* suffix : {"", "-wal", "-shm"}) {
                std::filesystem::remove(file.string() + suffix, error);
            }
            std::filesystem::remove(place, error);
        }
    }
    return OpenWithTables(file);
}

}  // namespace Server
