/*
 * Plays parties and friendships from both ends: the local client acts through its controllers and
 * on-screen buttons, while simulated players send requests straight to the same backend. What
 * those players do reaches the client as messages, so a test acts, lets the rig run with Settle,
 * and then reads the friend list, the party members or the selected mode. The helpers build on
 * each other: NewFriend befriends a fresh player, GetInvitedBy has that player open a party and
 * invite, and Answer taps the reply. The later tests hold on to a match that was left, and make
 * calls fail on purpose.
 */
#include "backend/records/user_game_modes.h"
#include "backend/social/friend_controller.h"
#include "backend/social/friend_viewer.h"
#include "backend/social/invitation_handler.h"
#include "backend/social/match_controller.h"
#include "backend/social/match_viewer.h"
#include "rig/account.h"
#include "rig/backend_player.h"
#include "services/cloud/local/local_backend.h"
#include "support/game_test.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using Friends = BackendSystem::FriendController;
using Party = BackendSystem::MatchController;
using PartyViewer = BackendSystem::MatchViewer;

namespace {

/// The real client, and two other players on its backend.
class SocialTest : public GameTest {
protected:
    SocialTest() {
        // The login comes first because the gamer id read below belongs to the logged-in account.
        // The subscription then puts incoming invitations on screen, which GetInvitedBy relies on
        // when it waits for their text.
        LogIn(Launch({.firstScene = ""}));
        me = BackendSystem::GamerId();
        BackendSystem::OnReceivedInvitation.Add(&screen, &InvitationHandler::ShowInvitation);
    }

    BackendPlayer NewPlayer(const std::string& name) {
        BackendPlayer other(rig->Backend());
        other.Ask("profile.write", "{'displayName': '" + name + "'}");
        return other;
    }
    // The request goes out from the other player and is accepted locally, then the list is fetched
    // again so that the client knows the new friend. Draining the messages at the end lets a test
    // treat the first message it takes later as the result of its own actions.
    BackendPlayer NewFriend(const std::string& name) {
        BackendPlayer other = NewPlayer(name);
        other.Batch("Friends_Request_Send", "{'targetID': '" + me + "'}");
        Friends::AcceptRequest(other.id, {}, {});
        BackendSystem::ListFriends({}, {});
        Settle();
        other.TakeMessages();
        return other;
    }

    /// Long enough for messages to arrive, and for the calls they cause to be answered.
    void Settle() { rig->Wait(0.5); }

    // The default for `rest` is a filler field that keeps the text well formed after the comma:
    // In("p1") gives {'matchID': 'p1', '_': 0}.
    static std::string In(const std::string& party, const std::string& rest = "'_': 0") {
        return "{'matchID': '" + party + "', " + rest + "}";
    }
    /// `host` opens a party and invites the local player.
    std::string GetInvitedBy(BackendPlayer& host) {
        // Tests that accept this invitation expect the local selection to become this game mode.
        const char* settings = "{'maxPlayers': 3, 'globalState': {'gameMode': 'Payload'}}";
        std::string party = host.Ask("match.create", settings)["_id"].AsString();
        host.Batch("Match_Invite", In(party, "'inviteeID': '" + me + "'"));
        // Returns only once the invitation is showing, so that Answer has a button to tap.
        rig->UntilText(" has invited you to the party");
        return party;
    }
    void Answer(const char* button) {
        rig->Tap(button);
        Settle();
    }

    // Someone invited who has not joined is listed with a suffix, so one comparison covers both
    // names and state, as in "Ann", "Bob (invited)".
    static std::vector<std::string> Members() {
        std::vector<std::string> names;
        for (const MatchPlayer& member : PartyViewer::GetPartyMembers(false)) {
            names.push_back(member.profile_displayName + (member.isInParty ? "" : " (invited)"));
        }
        return names;
    }
    static std::vector<std::pair<std::string, Friendship>> Listed() {
        std::vector<std::pair<std::string, Friendship>> entries;
        for (const Friend& entry : BackendSystem::GetFriendsAll()) {
            entries.emplace_back(entry.displayName, entry.friendship);
        }
        return entries;
    }

    std::string me;
    InvitationHandler screen;
};

}  // namespace

TEST_F(SocialTest, RequestsAndTheirAnswersReachTheListsWhileTheGameRuns) {
    using enum Friendship;
    BackendPlayer ann = NewPlayer("Ann");
    BackendPlayer bob = NewPlayer("Bob");
    BackendPlayer cat = NewPlayer("Cat");
    // A name before :: is looked up among types, namespaces and templates only, so this is still
    // the controller, although the using enum above also brings in an enumerator called Friends.
    Friends::SendRequest(ann.id, {}, {});
    Friends::SendRequest(bob.id, {}, {});
    cat.Batch("Friends_Request_Send", "{'targetID': '" + me + "'}");
    ann.Batch("Friends_Request_Accept", "{'requester_id': '" + me + "'}");
    BackendSystem::ListFriends({}, {});
    Settle();
    EXPECT_THAT(Listed(),
                ElementsAre(Pair("Cat", ToRespond), Pair("Ann", Accepted), Pair("Bob", Pending)));

    std::vector<std::string> refusals;
    for (const std::string& id : {me, ann.id, cat.id}) {
        // The three ids are the player, someone who has accepted and someone whose request awaits
        // an answer, and each gets its own refusal text.
        Friends::SendRequest(id, {}, {&screen, [&](const CloudError& error) {
                                          refusals.push_back(error.information);
                                      }});
    }
    // The rig does not run between the loop and this check, so the refusals have to be reported
    // during the calls themselves.
    EXPECT_THAT(refusals, ElementsAre("Cannot add self!", "Ann is already your friend!",
                                      "Cat is waiting for your respond!\n Click Refresh to see!"));

    Friends::CleanPending();
    Friends::DeclineRequest(cat.id, {}, {});
    bob.Batch("Friends_Request_Decline", "{'requester_id': '" + me + "'}");
    Settle();
    // Nothing here asks for the list again, so the changes have to come from the calls above and
    // from Bob's message. Cat is gone, Bob went from Pending to Rejected, and Ann from Accepted to
    // Friends.
    EXPECT_THAT(Listed(), ElementsAre(Pair("Bob", Rejected), Pair("Ann", Friendship::Friends)));
    EXPECT_THAT(CacheDifferences(*rig), IsEmpty());

    BackendSystem::ForgetFriend(ann.id, {}, {});
    Settle();
    EXPECT_THAT(BackendSystem::GetFriends(), IsEmpty());
    // The removal is checked from Ann's side too, by asking the backend as her.
    EXPECT_THAT(ann.Batch("GetFriends")["friends"].AsList(), IsEmpty());
}

TEST_F(SocialTest, AHostSeesFriendsJoinReadyUpDeclineAndGoOffline) {
    BackendPlayer ann = NewFriend("Ann");
    BackendPlayer bob = NewFriend("Bob");
    Party::GetMatch({}, {});
    Settle();
    const std::string party = BackendSystem::MatchDetails().matchId;
    for (const BackendPlayer* other : {&ann, &bob}) {
        Party::InviteToMatch(other->id, {}, {});
        // The mark is set by hand on the local entry. The list is then fetched again, and the mark
        // must survive that until Bob's refusal clears it.
        BackendSystem::FriendViewer::GetFriend(other->id)->isInvited = true;
    }
    BackendSystem::ListFriends({}, {});
    ann.Ask("match.join", In(party));
    Settle();
    EXPECT_THAT(Members(), ElementsAre("Ann", "Bob (invited)"));
    EXPECT_TRUE(PartyViewer::GetIsClientMatchCreator());
    EXPECT_TRUE(BackendSystem::FriendViewer::GetFriend(bob.id)->isInvited);

    bob.Ask("events.send",
            "{'gamer_id': '" + me + "', 'event': {'Match Invitation Rejection': 1}}");
    ann.Ask("match.move", In(party, "'move': {'type': 'ReadyPlayer', 'isReady': true}"));
    Settle();
    EXPECT_THAT(Members(), ElementsAre("Ann"));
    EXPECT_FALSE(BackendSystem::FriendViewer::GetFriend(bob.id)->isInvited);
    // Ann is ready but the host is not, and the host's own readiness counts as well.
    EXPECT_FALSE(PartyViewer::IsAllPlayerReady());
    Party::PostMove_ReadyPlayer(true);
    Settle();
    EXPECT_TRUE(PartyViewer::IsAllPlayerReady());

    // Emptying the queue makes the message read after the wait the first new one. The test asks
    // nothing of Ann meanwhile, and by the end she has been removed from the party and told so.
    ann.TakeMessages();
    rig->Wait(30);
    EXPECT_THAT(Members(), IsEmpty());
    EXPECT_EQ(ann.TakeMessages().at(0)["type"], "kicked");
}

TEST_F(SocialTest, AGuestTakesThePartysModeAndCharactersAndLeavesAnOfflineHost) {
    BackendPlayer ann = NewFriend("Ann");
    const std::string party = GetInvitedBy(ann);
    EXPECT_TRUE(rig->Shows("Ann has invited you"));
    // Both moves are made before the guest joins, so the character seen afterwards has to come
    // from the party's stored state.
    ann.Ask("match.move", In(party, "'move': {'type': 'CharacterRefresh', 'characterKey': 'Boo'}"));
    ann.Ask("match.move", In(party, "'move': {'type': 'ReadyPlayer', 'isReady': true}"));
    int joins = 0;
    screen.OnJoin.Add(&screen, [&] { ++joins; });
    Answer("ACCEPT");
    EXPECT_EQ(joins, 1);
    EXPECT_EQ(PartyViewer::GetPartyMembers(true).at(0).characterKey, "Boo");
    // Unlike the character, the readiness that Ann declared before the join is not shown to the
    // guest.
    EXPECT_FALSE(PartyViewer::IsPlayerReady(ann.id));
    EXPECT_EQ(BackendSystem::UserGameModes().selected, "Payload");
    EXPECT_THAT(CacheDifferences(*rig), IsEmpty());

    // The move itself is empty; the changed global state alone must switch the guest's mode.
    ann.Ask("match.move", In(party, "'move': {}, 'globalState': {'gameMode': 'Orb Rush'}"));
    Settle();
    EXPECT_EQ(BackendSystem::UserGameModes().selected, "Orb Rush");

    bool hasLeft = false;
    BackendSystem::OnClientLeaveMatch.Add(&screen, [&](const Bundle&) { hasLeft = true; });
    // Ann makes no more calls, so it is the client that has to give up on her party and leave.
    rig->Until([&] { return hasLeft; }, "the guest to leave");
    EXPECT_FALSE(BackendSystem::MatchDetails().HasOtherPlayers());
}

TEST_F(SocialTest, NewsOfAPartyThatWasLeftDoesNotTouchTheNextOne) {
    BackendPlayer ann = NewFriend("Ann");
    BackendPlayer bob = NewFriend("Bob");
    const std::string first = GetInvitedBy(ann);
    Answer("ACCEPT");
    // Holding the first match keeps the object alive after the switch, so its destruction cannot
    // be the reason that its late messages go unheard.
    const std::shared_ptr<CloudMatch> keptAlive = PartyViewer::match();
    const std::string second = GetInvitedBy(bob);
    int moves = 0;
    BackendSystem::OnMoveEventReceived.Add(&screen, [&] { ++moves; });

    // Messages wait behind the answers, so these arrive after the second party is joined.
    ann.Ask("match.move", In(first, "'move': {}"));
    ann.Batch("Match_Kick", In(first, "'victimID': '" + me + "'"));
    Party::JoinMatchIfInvited(second, {}, {});
    Settle();
    EXPECT_THAT(Members(), ElementsAre("Bob"));
    EXPECT_EQ(moves, 0);

    // The counterpart of the kick above: one for the current party does empty it.
    bob.Batch("Match_Kick", In(second, "'victimID': '" + me + "'"));
    Settle();
    EXPECT_THAT(Members(), IsEmpty());
    EXPECT_FALSE(PartyViewer::match());
}

TEST_F(SocialTest, AMoveOfAPartyJustLeftNeitherRaisesNewsNorChangesTheMode) {
    BackendPlayer ann = NewFriend("Ann");
    const std::string party = GetInvitedBy(ann);
    Answer("ACCEPT");
    // Without this the last check on the mode would prove nothing, since it expects the same value
    // to remain.
    ASSERT_EQ(BackendSystem::UserGameModes().selected, "Payload");
    int moves = 0;
    BackendSystem::OnMoveEventReceived.Add(&screen, [&] { ++moves; });

    // A call still under way may hold the match. The move waits behind the answer to the leave.
    const std::shared_ptr<CloudMatch> keptAlive = PartyViewer::match();
    ann.Ask("match.move", In(party, "'move': {}, 'globalState': {'gameMode': 'Orb Rush'}"));
    Party::LeaveMatch();
    Settle();
    EXPECT_EQ(moves, 0);
    EXPECT_EQ(BackendSystem::UserGameModes().selected, "Payload");
    EXPECT_THAT(Members(), IsEmpty());
    EXPECT_FALSE(PartyViewer::match());
}

TEST_F(SocialTest, DecliningTellsTheInviterAndAFailedJoinTellsThePlayer) {
    BackendPlayer ann = NewFriend("Ann");
    GetInvitedBy(ann);
    Answer("DECLINE");
    // The first message can be the refusal because NewFriend has already emptied Ann's queue.
    const Bundle message = ann.TakeMessages().at(0);
    EXPECT_EQ(message["from"], me);
    EXPECT_TRUE(message["event"].Has("Match Invitation Rejection"));

    // The same call fails in two ways with different texts: an error from the server reads as a
    // full party, an unreachable one as a general failure. The third row fails the invitation
    // check instead.
    const std::tuple<const char*, CloudErrorCode, const char*> failures[] = {
        {"match.join", CloudErrorCode::ServerError, "Party is Full!"},
        {"match.join", CloudErrorCode::Unreachable, "Failed to join Party!"},
        {"batch.CheckIsInvitedToMatch", CloudErrorCode::ServerError, "Join Match Failed"},
    };
    for (const auto& [operation, code, text] : failures) {
        // The stored function copies the operation and the code, so it does not depend on the
        // loop's bindings. It returns an error for the chosen operation and nothing for others,
        // which lets Ann still create a party and invite. Each round replaces the previous
        // function.
        rig->Backend().intercept = [operation = operation,
                                    code = code](const CloudRequest& request) {
            return request.operation == operation ? std::optional(CloudError{code}) : std::nullopt;
        };
        GetInvitedBy(ann);
        Answer("ACCEPT");
        EXPECT_TRUE(rig->Shows(text)) << text;
        // Closes the failure's box before the next round brings a new invitation.
        Answer("OK");
    }
    EXPECT_THAT(BackendSystem::MatchInvitations(), IsEmpty());
    EXPECT_THAT(Members(), IsEmpty());
}
