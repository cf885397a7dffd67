#pragma once

#include "backend/backend_system.h"
#include "backend/social/match_details.h"

class CloudMatch;

/// Forms, changes and leaves the party, whose lobby is a backend match. A call that needs a match
/// or a gamer does nothing at all, callbacks included, while there is none. Failures are logged.
class BackendSystem::MatchController {
public:
    using OnMatch = Callback<const std::shared_ptr<CloudMatch>&>;

    /// The party's match, which is created if there is none. Null while nobody is logged in.
    static void GetMatch(OnMatch onSuccess, Callback<> onFail);
    /// `onFail` gets a text for the player.
    static void JoinMatchIfInvited(const std::string& matchId, OnMatch onSuccess,
                                   Callback<const std::string&> onFail);
    /// Adds the friend as a member who has not joined yet. Without a match it just succeeds.
    static void InviteToMatch(const std::string& playerId, BackendAnswer onSuccess,
                              Callback<> onFail);
    static void DismissInvite(const std::string& matchId, BackendAnswer onSuccess,
                              Callback<> onFail = {});
    /// `onSuccess` still sees the members; `OnClientLeaveMatch` follows once they are cleared.
    static void LeaveMatch(BackendAnswer onSuccess = {}, Callback<> onFail = {});
    /// Tells the members that the party is over. Everybody, the creator too, then leaves.
    static void FinishMatch(BackendAnswer onSuccess, Callback<> onFail = {});
    static void ListMatches(BackendAnswer onSuccess, Callback<> onFail = {});
    /// Drops the party without telling anybody, as the backend has done at a new login.
    static void ForgetParty();

    /// An object as `globalState` replaces the match's; `Bundle()` leaves it.
    static void PostMove(const Bundle& move, const Bundle& globalState, BackendAnswer onSuccess,
                         Callback<> onFail);
    static void PostMove_ReadyPlayer(bool isReady, BackendAnswer onSuccess = {},
                                     Callback<> onFail = {});
    static void PostMove_CharacterRefresh(const std::string& characterKey, int mmr, int power,
                                          BackendAnswer onSuccess = {}, Callback<> onFail = {});
    /// Makes the selected game mode the party's.
    static void PostMove_ChangeGameMode(const ChangeGameModeMatchMove& move,
                                        BackendAnswer onSuccess = {}, Callback<> onFail = {});

    static void UnreadyAll();
    /// Kicks the members who have gone offline, or leaves if the creator has.
    static void ValidatePartyMembers();
};
