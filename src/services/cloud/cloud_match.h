#pragma once

#include <memory>
#include <string>

#include "services/cloud/cloud_error.h"

class Gamer;

/// A backend match that the gamer has created or joined. The game uses one as its party lobby.
class CloudMatch : public std::enable_shared_from_this<CloudMatch> {
public:
    /// What the other players do. Each gets the whole message, after `Data` has taken it in.
    /// Messages arrive only while the gamer's event loop runs.
    struct Listener {
        CloudAnswer onJoin;    ///< {"event": {"playersJoined": [{"gamer_id", "profile"}]}}
        CloudAnswer onMove;    ///< {"event": {"player_id", "move"}}
        CloudAnswer onLeave;   ///< {"event": {"playersLeft": [{"gamer_id"}]}}
        CloudAnswer onFinish;  ///< {"event": {"match_id"}}
    };

    CloudMatch(std::shared_ptr<Gamer> gamer, Bundle data);

    std::string Id() const;
    /// {"_id", "creator": {"gamer_id"}, "maxPlayers", "description", "isFinished", "globalState",
    ///  "players": [{"gamer_id", "profile"}], "events": [{"event": {"player_id", "move"}}]}.
    /// "events" holds the moves made before this gamer joined.
    const Bundle& Data() const { return data; }

    /// Replaces the listener; an empty one unsubscribes.
    void Listen(Listener listener);

    /// Posts a move. An object as `globalState` replaces the match's; `Bundle()` leaves it.
    void PostMove(const Bundle& move, const Bundle& globalState, CloudAnswer onAnswer,
                  CloudFailure onFailure);
    void Leave(CloudAnswer onAnswer, CloudFailure onFailure);
    /// Closes the match to moves and new players. Only its creator may.
    void Finish(CloudAnswer onAnswer, CloudFailure onFailure);

private:
    friend class Gamer;

    void Send(const std::string& operation, Bundle arguments, CloudAnswer onAnswer,
              CloudFailure onFailure);
    void TakeState(const Bundle& state);
    void Receive(const Bundle& message);

    std::shared_ptr<Gamer> gamer;
    Bundle data;
    Listener listener;
};
