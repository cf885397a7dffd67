#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/objects/component_singleton.h"
#include "foundation/online_match.h"
#include "realtime/match/net_player.h"

namespace Proto {
class MatchResponse;
class PlayerReadyStatusResponse;
}  // namespace Proto

enum class MultiGameStatus {
    NOT_AVAILABLE,
    LOCAL_GAME,
    LOBBY,
    LOADING,
    COUNT_DOWN,
    PLAYING,
    END_GAME,
    SWITCH_TO_LOCAL,
    RESULT,
};

/// The one online match that the client can be in: its status, its participants and its tick.
/// `IsPlayingMulti` and `IsHostOfTheGame` are the online match's, which this registers into.
class MultiplayerController : public ComponentSingleton<MultiplayerController>, public OnlineMatch {
public:
    /// Seconds between two ticks, at the least.
    static constexpr float TICK_INTERVAL = 0.06F;

    /// The key of the mode with this number on the wire; empty for a number of no mode.
    static std::string_view ModeKeyOnTheWire(int mode);

    MultiGameStatus gameStatus = MultiGameStatus::NOT_AVAILABLE;
    /// In the server's order.
    std::vector<std::shared_ptr<NetPlayer>> NetPlayers;
    /// The local participant; never null.
    std::shared_ptr<NetPlayer> CurNetPlayer = std::make_shared<NetPlayer>();
    int HostId = -1;
    std::string CurMatchId;
    /// The mode's number on the wire.
    int CurrentGameMode = 0;

    /// The device's clock minus the server's in milliseconds, the one-way delay included. It is
    /// negative on a device whose clock is behind.
    std::int64_t ClientLatency = 0;
    /// These two are on the server's clock.
    std::int64_t EndWaitingTime = 0;
    std::int64_t ServerStartTime = 0;
    std::int64_t MatchDuration = 0;
    std::vector<int> MatchRandomList;
    int MatchRandomStep = 0;

    /// -1 until ticking starts.
    int Tick = -1;
    /// Seconds until the next tick.
    float TickTime = 0;

    Event<int> OnTick;
    Event<const NetPlayer&> OnPlayerHasJoin;
    /// Raised while the participant is still listed.
    Event<const NetPlayer&> OnPlayerHasLeft;
    Event<const NetPlayer&> OnPlayerReadyStatusChanged;
    Event<> OnPlayerListChange;
    Event<> OnScorePlayerChange;

    /// Entering `LOBBY` loads the lobby screen.
    void ChangeGameStatus(MultiGameStatus status);
    /// Leaves the online match. Everything but the status stays for the result screens to read.
    void Reset();
    void LeaveRoom();

    /// Ignores an answer whose code is not 0.
    void UpdateMatchInfo(const Proto::MatchResponse& response);
    void AddNewPlayer(const Proto::PlayerInfo& info);
    void RemovePlayer(const Proto::PlayerInfo& info);
    void ChangePlayerReadyStatus(const Proto::PlayerReadyStatusResponse& response);
    void UpdatePlayerScore(int netId, int score);
    /// Null for an unknown id.
    std::shared_ptr<NetPlayer> GetNetPlayer(int netId) const;

    /// Whether the server's start moment has come, as this device sees it.
    bool HasStartTimeCome() const;
    void ActiveTicking(int currentTick);

private:
    void OnCreate() override;
    void OnFrame() override;

    bool IsOn() const override;
    bool IsLocalHost() const override;
    bool IsPlaying() const override;
    int LocalTeam() const override;
    int TeamOf(int netId) const override;

    void MeasureLatency(std::int64_t serverTime);
    void ReplacePlayers(const Proto::MatchResponse& response);
};
