#pragma once

#include <optional>
#include <string>

#include "services/cloud/cloud_transport.h"

/// A player who talks to the backend without a game: each call returns once it is answered.
/// Waiting runs whatever is posted to the main loop, but no frame.
class BackendPlayer {
public:
    /// Creates a guest account.
    explicit BackendPlayer(CloudTransport& backend);
    /// Logs in to an existing one.
    BackendPlayer(CloudTransport& backend, std::string id, std::string secret);

    void LogIn();

    /// These throw when the call fails. Arguments are JSON, in which ' may stand for ".
    Bundle Ask(const std::string& operation, std::string_view arguments = "{}");
    Bundle Batch(const std::string& name, std::string_view arguments = "{}");
    /// The failure of an operation, or nothing when it succeeds.
    std::optional<CloudError> Try(const std::string& operation, std::string_view arguments = "{}");

    Bundle Values();
    Bundle Value(const std::string& key) { return Values()[key]; }
    void SetValue(const std::string& key, std::string_view json);
    int Coins() { return Ask("ledger.balance")["Coin"].AsInt(); }
    int Gems() { return Ask("ledger.balance")["Gem"].AsInt(); }
    void Earn(int coins, int gems);
    Bundle::List TakeMessages() { return backend->TakeMessages(session); }
    /// Sends a request that `other` accepts, and drops the messages about it.
    void Befriend(BackendPlayer& other);

    std::string id;
    std::string secret;
    std::string session;

private:
    CloudTransport* backend;
    Bundle lastAnswer;
};

/// Parses JSON in which ' may stand for ". Throws on a mistake.
Bundle Json(std::string_view text);

/// Lets a failed expectation show a bundle.
void PrintTo(const Bundle& bundle, std::ostream* stream);
