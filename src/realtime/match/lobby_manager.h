#pragma once

#include <string>

#include "foundation/objects/component_singleton.h"
#include "realtime/net/network_worker.h"

class LobbyManager;

namespace Matchmaking {
class Matchmaking_Offline;
}
namespace TFYServer {
class NetworkManager;
}

namespace Proto {
class MatchResponse;
class MatchUpdateResponse;
class StartLoadingResponse;
}  // namespace Proto

/// Takes the server's answers from the match request until the match scene loads.
class LobbyWorker : public TFYServer::NetworkWorker {
public:
    Ref<TFYServer::NetworkManager> manager;
    Ref<LobbyManager> lobbyManager;

    std::string getName() const override { return "LobbyWorker"; }
    void onMessageReceived(const TFYServer::WrapMessage& message) override;

private:
    void OnStart() override;
    void OnDestroy() override;
};

/// Opens the server's lobby, keeps its participants and ready flags, and picks the scene that the
/// match is played in. It lives as long as the app, so that it is there for the first answer.
class LobbyManager : public ComponentSingleton<LobbyManager> {
public:
    /// The lobby screen that is showing.
    Ref<Matchmaking::Matchmaking_Offline> uiUnit;

    void SetMatchMakingUnit(Ref<Matchmaking::Matchmaking_Offline> unit);
    void OnMatchResponse(const Proto::MatchResponse& response);
    void OnMatchUpdateResponse(const Proto::MatchUpdateResponse& response);
    void OnStartLoading(const Proto::StartLoadingResponse& response);
    void StartLoadingGameScreen(const std::string& sceneName);
    static void TrackServerPlayReturned(int responseCode);

private:
    void OnCreate() override;

    Ref<LobbyWorker> lobbyWorker;
};
