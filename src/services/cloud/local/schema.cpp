#include "services/cloud/local/schema.h"

#include <array>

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

}  // namespace

Database OpenDatabase(const std::filesystem::path& file) {
    Database database =
        Database::Open(file, [&file](Database& opened) { RequireOurs(opened, file); });
    Upgrade(database, file);
    return database;
}

}  // namespace Server
