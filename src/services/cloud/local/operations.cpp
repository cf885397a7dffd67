/*
 * Turns the name of a request into the function that serves it and the access it needs. All names
 * stand in one constant table, and FindOperation is the only way into it; it returns the entry
 * without calling the function or checking the access, so both are left to its caller. Adding an
 * operation takes a declaration in the header and an entry here.
 */
#include "services/cloud/local/operations.h"

#include <map>

#include "engine/core/format.h"

namespace Server {

const Operation& FindOperation(std::string_view name) {
    // Built by the first call and kept until the program ends, so the returned reference stays
    // valid. The keys are views of string literals and own no text. An entry that names only a
    // function gets Access::Gamer from the default in Operation: "profile.read" needs a logged-in
    // gamer, while "game.read" is open to anybody because it says so. An operation meant to work
    // without a session must therefore name its access.
    static const std::map<std::string_view, Operation> operations = {
        {"connect", {[](Call&) { return Done(); }, Access::Anybody}},
        {"game.read", {ReadGameValues, Access::Anybody}},
        {"account.create", {CreateAccount, Access::OpensSession}},
        {"account.login", {Login, Access::OpensSession}},
        {"account.logout", {Logout, Access::EndsSession}},
        {"account.convert", {ConvertAccount}},
        {"profile.read", {ReadProfile}},
        {"profile.write", {WriteProfile}},
        {"values.read", {ReadValues}},
        {"values.write", {WriteValue}},
        {"ledger.balance", {ReadBalance}},
        {"ledger.post", {PostTransaction}},
        {"ledger.history", {ReadHistory}},
        {"friends.change", {ChangeRelationship}},
        {"events.send", {SendEvent}},
        {"match.create", {CreateMatch}},
        {"match.join", {JoinMatch}},
        {"match.leave", {LeaveMatch}},
        {"match.finish", {FinishMatch}},
        {"match.move", {PostMove}},
        {"match.list", {ListMatches}},
        {"match.dismiss", {DismissInvitation}},

        {"batch.Ping", {Ping}},
        {"batch.GetTime", {GetTime}},
        {"batch.Records_SetStartVersion", {SetStartVersion}},
        {"batch.GameEnd", {GameEnd}},
        {"batch.SelectGameMode", {SelectGameMode}},
        {"batch.SelectCharacter", {SelectCharacter}},
        {"batch.UpgradeCharacter", {UpgradeCharacter}},
        {"batch.Skins_Submit", {SubmitSkins}},
        {"batch.Emotes_Change_Loadout", {ChangeEmoteLoadout}},
        {"batch.Emotes_Unlock_Slot", {UnlockEmoteSlot}},
        {"batch.GiveGacha", {GiveGacha}},
        {"batch.CollectReward", {CollectMilestone}},
        {"batch.ClaimWeekChest", {ClaimWeekChest}},
        {"batch.SeasonPass_Collect", {CollectSeasonTier}},
        {"batch.SeasonPass_CollectRepeating", {CollectSeasonRepeating}},
        {"batch.SeasonPass_Skip", {SkipSeasonTier}},
        {"batch.SeasonPass_BuyPremium", {BuyPremiumPass}},
        {"batch.Quests_Fetch", {FetchQuests}},
        {"batch.Quests_Reroll", {RerollQuest}},
        {"batch.Quests_Collect", {CollectQuest}},
        {"batch.GetFriends", {GetFriends}},
        {"batch.Friends_Request_Send", {SendFriendRequest}},
        {"batch.Friends_Request_Accept", {AcceptFriendRequest}},
        {"batch.Friends_Request_Decline", {DeclineFriendRequest}},
        // Sending and answering update both players' lists, so these two only have to report them.
        {"batch.Friends_Request_Register", {ReadFriendLists}},
        {"batch.Friends_Pending_Resolve", {ReadFriendLists}},
        {"batch.Friends_Pending_CleanUp", {CleanUpPendingFriends}},
        {"batch.CheckIsInvitedToMatch", {CheckIsInvited}},
        {"batch.Match_Invite", {InviteToMatch}},
        // An invitation may be accepted just as it is cancelled, so these two are one.
        {"batch.Match_Kick", {RemoveFromMatch}},
        {"batch.Match_Invitation_Cancel", {RemoveFromMatch}},
        {"batch.Match_Party_IsOnline", {FindOfflineMembers}},
    };
    // Names are compared exactly, including case and the "batch." prefix: "GameEnd" alone is not
    // found.
    const auto found = operations.find(name);
    if (found == operations.end()) {
        // Refuse must not return, as the line after this block reads through `found`, which would
        // be the end of the map.
        Refuse(CloudErrorCode::BadParameters, Format("Unknown operation {0}", name));
    }
    return found->second;
}

}  // namespace Server
