/*
 * Makes backend calls for one player and hands each result back as a plain return value. Try sends
 * the request under the current session and runs the main loop's posted work, so that the
 * callbacks have arrived before it returns. Ask turns a failure into an exception, and the
 * account, value and ledger calls are built on it. Both constructors finish by storing the session
 * that later calls send.
 */
#include "rig/backend_player.h"

#include <algorithm>
#include <ostream>

#include "engine/core/main_loop.h"

BackendPlayer::BackendPlayer(CloudTransport& backend) : backend(&backend) {
    const Bundle answer = Ask("account.create");
    id = answer["gamer_id"].AsString();
    secret = answer["gamer_secret"].AsString();
    session = answer["session"].AsString();
}

BackendPlayer::BackendPlayer(CloudTransport& backend, std::string id, std::string secret)
    : id(std::move(id)), secret(std::move(secret)), backend(&backend) {
    LogIn();
}

// The request goes out under the session held so far. Ask throws before the assignment, so a
// failed login leaves that session in place.
void BackendPlayer::LogIn() {
    const Bundle credentials = Bundle::Of({{"id", id}, {"secret", secret}});
    const Bundle arguments = Bundle::Of({{"network", "anonymous"}, {"credentials", credentials}});
    session = Ask("account.login", arguments.ToJson())["session"].AsString();
}

Bundle BackendPlayer::Ask(const std::string& operation, std::string_view arguments) {
    if (const std::optional<CloudError> error = Try(operation, arguments)) {
        throw std::runtime_error(operation + " failed: " + error->WithInformation());
    }
    return lastAnswer;
}

Bundle BackendPlayer::Batch(const std::string& name, std::string_view arguments) {
    return Ask("batch." + name, arguments);
}

std::optional<CloudError> BackendPlayer::Try(const std::string& operation,
                                             std::string_view arguments) {
    std::optional<Bundle> answer;
    std::optional<CloudError> failure;
    backend->Send(
        {operation, session, Json(arguments)}, [&](const Bundle& given) { answer = given; },
        [&](const CloudError& error) { failure = error; });
    // The callbacks write to locals of this call, so they have to run before it returns.
    MainLoop::RunPosted();
    // Neither or both is a broken transport rather than a refused operation, hence another
    // exception type than the one Ask throws.
    if (answer.has_value() == failure.has_value()) {
        throw std::logic_error(operation + " did not end in exactly one callback");
    }
    // A failure leaves an empty bundle here, so an earlier answer cannot pass for this one.
    lastAnswer = answer.value_or(Bundle());
    return failure;
}

Bundle BackendPlayer::Values() {
    return Ask("values.read")["result"];
}

void BackendPlayer::SetValue(const std::string& key, std::string_view json) {
    Ask("values.write", Bundle::Of({{"key", key}, {"value", Json(json)}}).ToJson());
}

void BackendPlayer::Earn(int coins, int gems) {
    const Bundle amounts = Bundle::Of({{"Coin", coins}, {"Gem", gems}});
    Ask("ledger.post", Bundle::Of({{"amounts", amounts}}).ToJson());
}

// Messages are taken after both requests, on both sides; whatever else was waiting for either
// player is dropped with them.
void BackendPlayer::Befriend(BackendPlayer& other) {
    Batch("Friends_Request_Send", "{'targetID': '" + other.id + "'}");
    other.Batch("Friends_Request_Accept", "{'requester_id': '" + id + "'}");
    TakeMessages();
    other.TakeMessages();
}

// Each ' is swapped, even inside a string: {'key': 'a'} becomes {"key": "a"}, and a text value
// cannot hold an apostrophe.
Bundle Json(std::string_view text) {
    std::string json(text);
    std::ranges::replace(json, '\'', '"');
    const std::optional<Bundle> parsed = Bundle::Parse(json);
    if (!parsed) {
        throw std::invalid_argument("not JSON: " + json);
    }
    return *parsed;
}

void PrintTo(const Bundle& bundle, std::ostream* stream) {
    *stream << bundle.ToJson();
}
