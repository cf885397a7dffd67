/*
 * Works on one match through an object that loads the match row when it is built and reads seats
 * and moves from the database when they are needed. Joining, leaving, moving and finishing first
 * change their rows and then go through a common announcement, which raises the revision, saves
 * the match row and sends the new state to the other joined players. Invitations are the
 * exception: they reach only the invited player and leave the revision alone.
 */
#include "services/cloud/local/lobby.h"

#include "services/cloud/local/secrets.h"
#include "services/storage/database.h"

namespace Server {

Lobby::Lobby(Call& call, std::string matchId) : call(call), id(std::move(matchId)) {
    Statement row = call.database.Query(
        "SELECT creator, max_players, description, global_state, is_finished, revision "
        "FROM matches WHERE id = ?",
        id);
    Require(row.Step(), "There is no such party!");
    creator = row.Text(0);
    maxPlayers = static_cast<int>(row.Integer(1));
    description = row.Text(2);
    globalState = ParseStored(row.Text(3));
    isFinished = row.Integer(4) != 0;
    revision = row.Integer(5);
}

Lobby Lobby::Create(Call& call, int maxPlayers, const std::string& description,
                    const Bundle& globalState) {
    const std::string id = NewId();
    call.database.Run(
        "INSERT INTO matches (id, creator, max_players, description, global_state) "
        "VALUES (?, ?, ?, ?, ?)",
        id, call.player.Id(), maxPlayers, description, globalState.ToJson());
    // The object is built from the row just inserted, so it also picks up the columns that the
    // insert left to their defaults. Joining then seats the creator like any other player.
    Lobby lobby(call, id);
    lobby.Join();
    return lobby;
}

int Lobby::Room() const {
    // Invitations take no room: with a maximum of 4, two players and three invitations, 2 is the
    // answer.
    return maxPlayers - static_cast<int>(Players().size());
}

Bundle Lobby::State() const {
    Bundle players = Bundle::EmptyList();
    for (const std::string& gamerId : Players()) {
        players.Add(Account(call.database, gamerId).Card());
    }
    return Bundle::Of({{"_id", id},
                       {"revision", revision},
                       {"isFinished", isFinished},
                       {"globalState", globalState},
                       {"players", players}});
}

Bundle Lobby::Details() const {
    Bundle events = Bundle::EmptyList();
    Statement rows = call.database.Query(
        "SELECT account, move FROM moves WHERE match_id = ? ORDER BY rowid", id);
    while (rows.Step()) {
        const Bundle event =
            Bundle::Of({{"player_id", rows.Text(0)}, {"move", ParseStored(rows.Text(1))}});
        events.Add(Bundle::Of({{"event", event}}));
    }
    return State()
        .Set("creator", Account(call.database, creator).Card())
        .Set("maxPlayers", maxPlayers)
        .Set("description", description)
        .Set("events", events);
}

void Lobby::Invite(const Account& invitee) {
    call.database.Run("REPLACE INTO seats VALUES (?, ?, FALSE)", id, invitee.Id());
    const Bundle event = Bundle::Of({{"match_id", id}, {"inviter", call.player.Card()}});
    invitee.Notify(Bundle::Of({{"type", "match.invite"}, {"event", event}}));
}

void Lobby::Join() {
    // The seat must be written before the announcement, whose state lists the players from the
    // database.
    call.database.Run("REPLACE INTO seats VALUES (?, ?, TRUE)", id, call.player.Id());
    Announce("match.join", Bundle::Of({{"playersJoined", Bundle::List{call.player.Card()}}}));
}

void Lobby::Remove(const std::string& gamerId) {
    // This has to be read before the seat is deleted. A withdrawn invitation ends without an
    // announcement, since the others never saw that gamer as a player.
    const bool hadJoined = Contains(Players(), gamerId);
    call.database.Run("DELETE FROM seats WHERE match_id = ? AND account = ?", id, gamerId);
    if (!hadJoined) {
        return;
    }
    const Account gone(call.database, gamerId);
    Announce("match.leave", Bundle::Of({{"playersLeft", Bundle::List{gone.Card()}}}));
    // The seat is gone by now, so the announcement no longer reaches the removed player. They are
    // told apart, unless they left by their own call.
    if (gamerId != call.player.Id()) {
        gone.Notify(Bundle::Of({{"type", "kicked"}, {"match_id", id}}));
    }
    // Only its creator can start a party's match, so it does not outlast them.
    if (IsCreator(gamerId)) {
        Finish();
    }
}

void Lobby::AddMove(const Bundle& move, const Bundle& newGlobalState) {
    call.database.Run("INSERT INTO moves VALUES (?, ?, ?)", id, call.player.Id(), move.ToJson());
    // Anything but an object leaves the global state as it was. The new state is saved by the
    // announcement below, not here.
    if (newGlobalState.IsObject()) {
        globalState = newGlobalState;
    }
    Announce("match.move", Bundle::Of({{"player_id", call.player.Id()}, {"move", move}}));
}

void Lobby::Finish() {
    // A second call does nothing, so the end is announced once.
    if (isFinished) {
        return;
    }
    isFinished = true;
    call.database.Run("DELETE FROM moves WHERE match_id = ?", id);
    // Open invitations go, but the seats of joined players stay, because the announcement below
    // finds its recipients through them.
    call.database.Run("DELETE FROM seats WHERE match_id = ? AND NOT has_joined", id);
    Announce("match.finish", Bundle::EmptyObject());
}

std::vector<std::string> Lobby::Seats(bool hasJoined) const {
    std::vector<std::string> gamerIds;
    Statement rows = call.database.Query(
        "SELECT account FROM seats WHERE match_id = ? AND has_joined = ? ORDER BY rowid", id,
        hasJoined);
    while (rows.Step()) {
        gamerIds.push_back(rows.Text(0));
    }
    return gamerIds;
}

void Lobby::Announce(std::string_view type, Bundle event) {
    // Raised before the row is saved and the state is built, so that both carry the same number:
    // after revision 4, the row and the message say 5. The row is written from this object's
    // fields, so one object should make all the changes of a call.
    ++revision;
    call.database.Run(
        "UPDATE matches SET global_state = ?, is_finished = ?, revision = ? WHERE id = ?",
        globalState.ToJson(), isFinished, revision, id);
    const Bundle message =
        Bundle::Of({{"type", type}, {"event", event.Set("match_id", id)}, {"state", State()}});
    for (const std::string& gamerId : Players()) {
        if (gamerId != call.player.Id()) {
            Account(call.database, gamerId).Notify(message);
        }
    }
}

}  // namespace Server
