/*
 * Connects the game to a chosen backend and turns successful logins into `Gamer` objects. `Use`
 * must come before `Connect`, which hands over a `Cloud` once the transport has answered a
 * "connect" request. The login calls on that object then give a `Gamer` that shares its transport.
 * Results arrive through callbacks, not return values.
 */
#include "services/cloud/cloud.h"

#include "engine/core/main_loop.h"
#include "services/cloud/cloud_transport.h"
#include "services/cloud/gamer.h"

namespace {

// Each `Cloud` keeps its own share of the transport, so a later `Use` affects only later connects.
std::shared_ptr<CloudTransport> chosenTransport;

CloudAnswer MakeGamer(std::shared_ptr<CloudTransport> transport, Cloud::OnLoggedIn onLoggedIn) {
    return [transport = std::move(transport),
            onLoggedIn = std::move(onLoggedIn)](const Bundle& answer) {
        if (onLoggedIn) {
            onLoggedIn(std::make_shared<Gamer>(transport, answer));
        }
    };
}

}  // namespace

void Cloud::Use(std::shared_ptr<CloudTransport> transport) {
    chosenTransport = std::move(transport);
}

void Cloud::Connect(OnConnected onConnected, CloudFailure onFailure) {
    if (!chosenTransport) {
        // Posted, not called directly, so that the caller gets the failure only after `Connect`
        // has returned, as with a chosen backend.
        MainLoop::Post(Owner::App(), [onFailure] {
            if (onFailure) {
                onFailure({CloudErrorCode::Unreachable, "No backend was chosen"});
            }
        });
        return;
    }
    // Made now, so it holds the transport chosen at this call even if `Use` changes it before the
    // answer.
    auto onAnswer = [cloud = std::make_shared<Cloud>(chosenTransport),
                     onConnected = std::move(onConnected)](const Bundle&) {
        if (onConnected) {
            onConnected(cloud);
        }
    };
    chosenTransport->Send({"connect"}, onAnswer, std::move(onFailure));
}

void Cloud::AnswerFollowUpsAtOnce(bool isWanted) {
    // A wish made before `Use` is lost, since nothing stores it here.
    if (chosenTransport) {
        chosenTransport->AnswerFollowUpsAtOnce(isWanted);
    }
}

Cloud::Cloud(std::shared_ptr<CloudTransport> transport) : transport(std::move(transport)) {}

void Cloud::LoginAnonymously(OnLoggedIn onLoggedIn, CloudFailure onFailure) {
    transport->Send({"account.create"}, MakeGamer(transport, std::move(onLoggedIn)),
                    std::move(onFailure));
}

void Cloud::Login(const std::string& network, const Bundle& credentials, OnLoggedIn onLoggedIn,
                  CloudFailure onFailure) {
    const Bundle arguments = Bundle::Of({{"network", network}, {"credentials", credentials}});
    transport->Send({"account.login", {}, arguments}, MakeGamer(transport, std::move(onLoggedIn)),
                    std::move(onFailure));
}

void Cloud::Logout(const Gamer& gamer, CloudAnswer onAnswer, CloudFailure onFailure) {
    // Goes through the gamer, not through this object's `transport`.
    gamer.Send("account.logout", {}, std::move(onAnswer), std::move(onFailure));
}

void Cloud::GetGameValues(CloudAnswer onAnswer, CloudFailure onFailure) {
    transport->Send({"game.read"}, std::move(onAnswer), std::move(onFailure));
}

void Cloud::GetGameValue(const std::string& key, CloudAnswer onAnswer, CloudFailure onFailure) {
    transport->Send({"game.read", {}, Bundle::Of({{"key", key}})}, std::move(onAnswer),
                    std::move(onFailure));
}
