#pragma once

#include <functional>
#include <memory>
#include <string>

#include "services/cloud/cloud_error.h"

class CloudTransport;
class Gamer;

/// The handle to the game's backend: what can be asked before anybody is logged in.
/// The game keeps all its data in one domain, "private", so no call names a domain.
class Cloud {
public:
    using OnConnected = std::function<void(std::shared_ptr<Cloud>)>;
    using OnLoggedIn = std::function<void(std::shared_ptr<Gamer>)>;

    /// Chooses the backend that `Connect` reaches. Done once, at launch.
    static void Use(std::shared_ptr<CloudTransport> transport);
    /// Fails when the backend cannot be opened, or when none was chosen.
    static void Connect(OnConnected onConnected, CloudFailure onFailure);
    /// See `CloudTransport::AnswerFollowUpsAtOnce`: for the chosen backend.
    static void AnswerFollowUpsAtOnce(bool isWanted);

    explicit Cloud(std::shared_ptr<CloudTransport> transport);

    /// Creates a new guest account.
    void LoginAnonymously(OnLoggedIn onLoggedIn, CloudFailure onFailure);
    /// `network` "anonymous" takes {"id", "secret"}; a social network takes {"auth_token"}.
    void Login(const std::string& network, const Bundle& credentials, OnLoggedIn onLoggedIn,
               CloudFailure onFailure);
    /// Ends the session: the gamer's later calls fail with `NotLoggedIn`.
    void Logout(const Gamer& gamer, CloudAnswer onAnswer, CloudFailure onFailure);

    /// Reads the designer tables. Answers {"result": {key: value, ...}}.
    void GetGameValues(CloudAnswer onAnswer, CloudFailure onFailure);
    /// Answers {"result": {key: value}}, or an empty "result" for an unknown key.
    void GetGameValue(const std::string& key, CloudAnswer onAnswer, CloudFailure onFailure);

private:
    std::shared_ptr<CloudTransport> transport;
};
