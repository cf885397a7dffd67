#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "services/cloud/cloud_error.h"

class CloudMatch;
class CloudTransport;

enum class Relationship { Forget };

/// Which matches `Gamer::ListMatches` answers, and which page of them.
struct MatchFilter {
    bool participating = false;  ///< Only matches that the gamer has joined.
    bool invited = false;        ///< Only matches that the gamer is invited to.
    bool finished = false;       ///< Finished matches too.
    bool full = false;           ///< Full matches too.
    int limit = 10;
    int offset = 0;
};

/// Calls of a `Gamer` that belong together, such as the price of a purchase and what it buys.
/// `Gamer::SendGroup` stores all of them or none. Each keeps its own arguments and answer.
class CloudGroup {
public:
    /// As `Gamer::PostTransaction`.
    CloudGroup& PostTransaction(const Bundle& amounts, const std::string& description);
    /// As `Gamer::SetValue`.
    CloudGroup& SetValue(const std::string& key, const Bundle& value);
    /// As `Gamer::RunBatch`.
    CloudGroup& RunBatch(const std::string& name, const Bundle& parameters);

    int Size() const { return static_cast<int>(requests.AsList().size()); }
    /// [{"operation", "arguments"}], in their order.
    const Bundle& Requests() const { return requests; }
    /// The answer of the call added as the `index`th, from the group's answer.
    static const Bundle& AnswerOf(const Bundle& groupAnswer, int index);

private:
    friend class Gamer;
    CloudGroup& Add(const std::string& operation, Bundle arguments);

    Bundle requests = Bundle::EmptyList();
};

/// A logged-in player, and everything that can be asked in their name.
class Gamer : public std::enable_shared_from_this<Gamer> {
public:
    using OnMatch = std::function<void(std::shared_ptr<CloudMatch>)>;

    Gamer(std::shared_ptr<CloudTransport> transport, const Bundle& loginAnswer);

    const std::string& Id() const { return id; }
    /// Logs in again with `Id` on the network "anonymous". Must never reach the log.
    const std::string& Secret() const { return secret; }
    const std::string& Network() const { return network; }
    DateTime RegisterTime() const { return registerTime; }
    /// The "servertime" of the login answer, in ISO 8601 form.
    const std::string& ServerTime() const { return serverTime; }

    /// Links the account to a social network with {"id", "auth_token"}. Refused when another
    /// account is linked to that identity. The answer holds no secret.
    void Convert(const std::string& network, const Bundle& credentials, CloudAnswer onAnswer,
                 CloudFailure onFailure);

    /// Answers {"displayName", "avatar"}.
    void GetProfile(CloudAnswer onAnswer, CloudFailure onFailure);
    /// Changes the members that `changes` holds.
    void SetProfile(const Bundle& changes, CloudAnswer onAnswer, CloudFailure onFailure);

    /// Reads the player's store. Answers {"result": {key: value, ...}}.
    void GetValues(CloudAnswer onAnswer, CloudFailure onFailure);
    /// Answers {"result": {key: value}}, or an empty "result" for an unknown key.
    void GetValue(const std::string& key, CloudAnswer onAnswer, CloudFailure onFailure);
    void SetValue(const std::string& key, const Bundle& value, CloudAnswer onAnswer,
                  CloudFailure onFailure);

    /// Runs one of the batches listed in docs/backend.md. Pass `Bundle()` for no parameters.
    void RunBatch(const std::string& name, const Bundle& parameters, CloudAnswer onAnswer,
                  CloudFailure onFailure);

    /// Serves the calls of the group in one transaction, in their order: either all are stored or,
    /// when one is refused, none, and the failure is that call's. One callback, as for any call.
    /// Answers {"answers": [each call's answer]}.
    void SendGroup(const CloudGroup& group, CloudAnswer onAnswer, CloudFailure onFailure);

    /// Answers {"Coin": amount, "Gem": amount}.
    void GetBalance(CloudAnswer onAnswer, CloudFailure onFailure);
    /// Posts signed amounts such as {"Gem": -30, "Coin": 220}; an overdraft is refused.
    /// Answers {"Balance": {"Coin", "Gem"}}.
    void PostTransaction(const Bundle& amounts, const std::string& description,
                         CloudAnswer onAnswer, CloudFailure onFailure);
    /// Answers {"history": [{"TxData": amounts, "description", "date"}]}, oldest first.
    /// A `limit` of 0 asks for all of it.
    void GetHistory(int limit, int offset, CloudAnswer onAnswer, CloudFailure onFailure);

    void ChangeRelationship(const std::string& gamerId, Relationship relationship,
                            CloudAnswer onAnswer, CloudFailure onFailure);

    /// Makes `DispatchEvents` hand this gamer's messages ({"type", ...}) to `onMessage`, those
    /// that waited first. Replaces an earlier handler.
    void StartEventLoop(CloudAnswer onMessage);
    void StopEventLoop();
    /// One turn of the event loop, if it runs. Call it every frame.
    void DispatchEvents();
    /// The recipient gets {"type": "user", "from": this gamer's id, "event": event}.
    void SendEvent(const std::string& gamerId, const Bundle& event, CloudAnswer onAnswer,
                   CloudFailure onFailure);

    void CreateMatch(int maxPlayers, const std::string& description, const Bundle& globalState,
                     OnMatch onMatch, CloudFailure onFailure);
    /// Needs an invitation. A full match fails with `ServerError`.
    void JoinMatch(const std::string& matchId, OnMatch onMatch, CloudFailure onFailure);
    void DismissInvitation(const std::string& matchId, CloudAnswer onAnswer,
                           CloudFailure onFailure);
    /// Answers {"matches": [match, ...]}, newest first.
    void ListMatches(const MatchFilter& filter, CloudAnswer onAnswer, CloudFailure onFailure);

private:
    friend class Cloud;
    friend class CloudMatch;

    void Send(const std::string& operation, Bundle arguments, CloudAnswer onAnswer,
              CloudFailure onFailure) const;
    CloudAnswer AdoptMatch(OnMatch onMatch);
    void Receive(const Bundle& message);

    std::shared_ptr<CloudTransport> transport;
    std::string id;
    std::string secret;
    std::string session;
    std::string network;
    DateTime registerTime;
    std::string serverTime;
    CloudAnswer onMessage;
    int framesUntilPoll = 0;
    std::vector<std::weak_ptr<CloudMatch>> matches;
};
