#pragma once

#include <string>
#include <vector>

#include "services/cloud/local/call.h"

namespace Server {

/// One match's rows in the database, as the caller sees and changes them. Every change that the
/// other players should know of is announced to them here, in the caller's name.
class Lobby {
public:
    /// Refuses the call when there is no such match.
    Lobby(Call& call, std::string id);
    /// A new match, with the caller as its creator and only player.
    static Lobby Create(Call& call, int maxPlayers, const std::string& description,
                        const Bundle& globalState);

    const std::string& Id() const { return id; }
    bool IsCreator(const std::string& gamerId) const { return gamerId == creator; }
    bool IsFinished() const { return isFinished; }
    /// Both in the order they came.
    std::vector<std::string> Players() const { return Seats(true); }
    std::vector<std::string> Invited() const { return Seats(false); }
    /// How many more can join.
    int Room() const;

    /// What changes as the match goes on.
    Bundle State() const;
    /// The state with the settings and all moves so far.
    Bundle Details() const;

    void Invite(const Account& invitee);
    void Join();
    /// Takes away a player's seat or invitation, if they have one.
    void Remove(const std::string& gamerId);
    void AddMove(const Bundle& move, const Bundle& newGlobalState);
    void Finish();

private:
    std::vector<std::string> Seats(bool hasJoined) const;
    void Announce(std::string_view type, Bundle event);

    Call& call;
    std::string id;
    std::string creator;
    int maxPlayers = 0;
    std::string description;
    Bundle globalState;
    bool isFinished = false;
    std::int64_t revision = 0;
};

}  // namespace Server
