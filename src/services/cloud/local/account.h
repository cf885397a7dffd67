#pragma once

#include <string>

#include "engine/core/bundle.h"
#include "engine/core/clock.h"

class Database;

namespace Server {

struct Money {
    int coins = 0;
    int gems = 0;

    /// {"Coin", "Gem"}
    Bundle ToBundle() const;
};

/// One player's rows in the database.
class Account {
public:
    Account(Database& database, std::string id) : database(&database), id(std::move(id)) {}

    const std::string& Id() const { return id; }
    bool Exists() const;

    Bundle Profile() const;
    void SetProfile(const Bundle& profile) const;
    /// {"gamer_id", "profile"}: how other players get to see this one.
    Bundle Card() const;

    /// The player's store, which the game reads and writes too. An absent value is null.
    Bundle Value(std::string_view key) const;
    Bundle Values() const;
    void SetValue(std::string_view key, const Bundle& value) const;

    /// What the backend remembers about the player for itself; empty when absent.
    std::string Note(std::string_view key) const;
    void SetNote(std::string_view key, std::string_view text) const;

    Money Balance() const;
    /// Refuses the call unless the balance covers the price.
    void RequireFunds(Money price) const;
    /// Adds a line to the ledger. Refuses the call when it would overdraw.
    void Post(Money change, std::string_view description, DateTime now) const;

    /// Records a sign of life, with what the player is doing.
    void SetPresence(std::string_view status, DateTime seen) const;
    std::string Status() const;
    DateTime LastSeen() const;

    /// Queues a message until the player's event loop takes it.
    void Notify(const Bundle& message) const;

private:
    Database* database;
    std::string id;
};

/// A stored JSON text as a value; null when it is unreadable.
Bundle ParseStored(const std::string& json);
std::int64_t ToStored(DateTime moment);

}  // namespace Server
