#include <map>
#include <string>

#include "backend/backend_system.h"
#include "backend/social/friend_controller.h"
#include "backend/social/match_viewer.h"
#include "rig/account.h"
#include "rig/backend_player.h"
#include "rig/rig.h"
#include "rig/script.h"
#include "services/cloud/local/local_backend.h"

// Other players on the game's own backend, without a game of their own, for pictures of the
// friends and the party.

namespace {

/// By display name, for the rest of the run.
std::map<std::string, BackendPlayer>& Others() {
    static std::map<std::string, BackendPlayer> others;
    return others;
}

BackendPlayer& Other(const std::string& name) {
    const auto found = Others().find(name);
    if (found == Others().end()) {
        throw RigError("nobody called " + name + " has been made a friend");
    }
    return found->second;
}

/// Long enough for the messages that a call sends to arrive, and for what they cause to answer.
void Settle(Rig& rig) {
    rig.Wait(0.5);
    SettleBackend(rig);
}

std::string Quoted(const std::string& text) {
    return "'" + text + "'";
}

std::string InParty(const std::string& rest) {
    return "{'matchID': " + Quoted(BackendSystem::MatchViewer::matchDetails().matchId) + ", " +
           rest + "}";
}

/// Takes a hero's key off the end of "NAME [CHARACTER]".
std::string TakeCharacter(std::string& words) {
    return words.find(' ') == std::string::npos ? "Tumbo" : TakeLastWord(words);
}

std::string HeroMove(const std::string& character) {
    return "'move': {'type': 'CharacterRefresh', 'characterKey': " + Quoted(character) +
           ", 'mmr': 120, 'power': 3}";
}

/// A new player of that name asks for friendship, which the player accepts.
void MakeFriend(Rig& rig, const std::string& name) {
    Others().erase(name);
    BackendPlayer& other = Others().emplace(name, BackendPlayer(rig.Backend())).first->second;
    other.Ask("profile.write", "{'displayName': " + Quoted(name) + "}");
    other.Batch("Ping", "{'status': 'Menu'}");
    other.Batch("Friends_Request_Send", "{'targetID': " + Quoted(BackendSystem::GamerId()) + "}");
    Settle(rig);
    BackendSystem::FriendController::AcceptRequest(other.id, {}, {});
    BackendSystem::ListFriends({}, {});
    Settle(rig);
    other.TakeMessages();
}

/// "NAME [CHARACTER]": the friend opens a party of its own, with that hero, and invites the player.
void InvitedBy(Rig&, std::string words) {
    const std::string character = TakeCharacter(words);
    BackendPlayer& host = Other(words);
    const std::string party =
        host.Ask("match.create",
                 "{'maxPlayers': 3, 'globalState': {'gameMode': 'Orb Rush'}}")["_id"]
            .AsString();
    host.Ask("match.move", "{'matchID': " + Quoted(party) + ", " + HeroMove(character) + "}");
    host.Batch("Match_Invite", "{'matchID': " + Quoted(party) +
                                   ", 'inviteeID': " + Quoted(BackendSystem::GamerId()) + "}");
}

/// "NAME [CHARACTER]": the friend joins the player's party, with that hero.
void JoinParty(Rig& rig, std::string words) {
    const std::string character = TakeCharacter(words);
    BackendPlayer& member = Other(words);
    member.Ask("match.join", InParty("'_': 0"));
    member.Ask("match.move", InParty(HeroMove(character)));
    Settle(rig);
}

void ReadyUp(Rig& rig, const std::string& name) {
    Other(name).Ask("match.move", InParty("'move': {'type': 'ReadyPlayer', 'isReady': true}"));
    Settle(rig);
}

const ScriptStep kPartySteps[] = {
    {"friend", MakeFriend},
    {"invited by", InvitedBy},
    {"party join", JoinParty},
    {"party ready", ReadyUp},
};

}  // namespace
