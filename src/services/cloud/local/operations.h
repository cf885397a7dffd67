#pragma once

#include "services/cloud/local/call.h"

// Everything the backend can be asked, by the file that serves it. Each operation checks first and
// changes afterwards; docs/backend.md gives the arguments and answers.

namespace Server {

enum class Access {
    Anybody,
    OpensSession,  ///< The answer's "gamer_id" is logged in.
    Gamer,
    EndsSession,
};

struct Operation {
    Bundle (*serve)(Call& call);
    Access access = Access::Gamer;
};

/// Refuses the call when there is no operation of that name.
const Operation& FindOperation(std::string_view name);

// login.cpp
Bundle CreateAccount(Call& call);
Bundle Login(Call& call);
Bundle Logout(Call& call);
Bundle ConvertAccount(Call& call);

// stores.cpp
Bundle ReadGameValues(Call& call);
Bundle ReadValues(Call& call);
Bundle WriteValue(Call& call);
Bundle ReadProfile(Call& call);
Bundle WriteProfile(Call& call);
Bundle ReadBalance(Call& call);
Bundle PostTransaction(Call& call);
Bundle ReadHistory(Call& call);
Bundle GetTime(Call& call);
Bundle SetStartVersion(Call& call);

// game_end.cpp
Bundle GameEnd(Call& call);

// loadouts.cpp
Bundle SelectGameMode(Call& call);
Bundle SelectCharacter(Call& call);
Bundle UpgradeCharacter(Call& call);
Bundle SubmitSkins(Call& call);
Bundle ChangeEmoteLoadout(Call& call);
Bundle UnlockEmoteSlot(Call& call);

// claims.cpp
Bundle GiveGacha(Call& call);
Bundle CollectMilestone(Call& call);
Bundle ClaimWeekChest(Call& call);

// season_pass.cpp
Bundle CollectSeasonTier(Call& call);
Bundle CollectSeasonRepeating(Call& call);
Bundle SkipSeasonTier(Call& call);
Bundle BuyPremiumPass(Call& call);
void AddSeasonPoints(Call& call, int points);

// quests.cpp
Bundle FetchQuests(Call& call);
Bundle RerollQuest(Call& call);
Bundle CollectQuest(Call& call);
/// Deals each group anew whose day, week or weekend is over.
void RenewQuests(Call& call);
/// Takes over the points of the game's copy of the quests.
void StoreQuestProgress(Call& call, const Bundle& reported);

// friends.cpp
Bundle Ping(Call& call);
Bundle GetFriends(Call& call);
Bundle SendFriendRequest(Call& call);
Bundle AcceptFriendRequest(Call& call);
Bundle DeclineFriendRequest(Call& call);
Bundle ReadFriendLists(Call& call);
Bundle CleanUpPendingFriends(Call& call);
Bundle ChangeRelationship(Call& call);
Bundle SendEvent(Call& call);
bool IsOnline(const Call& call, const Account& account);
bool IsFriend(const Call& call, const Account& other);

// party.cpp
Bundle CreateMatch(Call& call);
Bundle JoinMatch(Call& call);
Bundle LeaveMatch(Call& call);
Bundle FinishMatch(Call& call);
Bundle PostMove(Call& call);
Bundle ListMatches(Call& call);
Bundle DismissInvitation(Call& call);
Bundle CheckIsInvited(Call& call);
Bundle InviteToMatch(Call& call);
Bundle RemoveFromMatch(Call& call);
Bundle FindOfflineMembers(Call& call);
/// A player is in one party at most, and in none after logging in.
void LeaveAllMatches(Call& call);

}  // namespace Server
