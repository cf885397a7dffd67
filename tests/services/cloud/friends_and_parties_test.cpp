/*
 * Tests friendship, events and parties between players whose calls go through two backends on one
 * database file. `CreateParty` and `FillParty` bring the players to a known state, after which a
 * test acts as one player and reads what reached the others. Messages are taken from a queue as
 * they are read, so the order of reading matters. Online state depends on the fixture's clock
 * `now`, which the tests move by hand.
 */
#include "services/cloud/local_backend_fixture.h"

using namespace std::chrono_literals;
using enum CloudErrorCode;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// The other players come through a backend of their own on the same file, as other games would.
class BackendSocialTest : public LocalBackendTest {
protected:
    static std::string Naming(const char* argument, const BackendPlayer& who) {
        return Bundle::Of({{argument, who.id}}).ToJson();
    }
    // Names the current party, so `CreateParty` has to run first; one more argument can be added
    // for calls that need it.
    std::string InParty(const char* argument = "", const Bundle& value = {}) const {
        return Bundle::Of({{"matchID", party}, {argument, value}}).ToJson();
    }
    // Empties the queue as it reads, so a second call lists only what came in between.
    static std::vector<std::string> NewsOf(BackendPlayer& who) {
        std::vector<std::string> types;
        for (const Bundle& message : who.TakeMessages()) {
            types.push_back(message["type"].AsString());
        }
        return types;
    }

    // Befriends all three, as only friends can be invited. The limit of 3 counts the creator,
    // which leaves two places.
    void CreateParty() {
        for (BackendPlayer* other : {&ann, &bob, &cat}) {
            player.Befriend(*other);
        }
        party = player.Ask("match.create", "{'maxPlayers': 3}")["_id"].AsString();
    }
    void FillParty() {
        CreateParty();
        for (BackendPlayer* other : {&ann, &bob}) {
            player.Batch("Match_Invite", InParty("inviteeID", other->id));
            other->Ask("match.join", InParty());
        }
        // Drops the messages that the setup caused, so that a test sees only its own.
        for (BackendPlayer* member : {&player, &ann, &bob}) {
            member->TakeMessages();
        }
    }

    // Must stay above the players, which are built from it in the order of declaration.
    std::shared_ptr<LocalBackend> elsewhere = Open(file);
    BackendPlayer ann{*elsewhere};
    BackendPlayer bob{*elsewhere};
    BackendPlayer cat{*elsewhere};
    std::string party;
};

}  // namespace

TEST_F(BackendSocialTest, FriendshipTakesARequestAndItsAcceptance) {
    // Players can write this record themselves, so an entry in it must not pass for a real
    // request.
    player.SetValue("USER_FRIEND_REQUESTS", "{'entries': [" + Naming("gamer_id", ann) + "]}");
    ExpectRefused("Friends_Request_Accept", Naming("requester_id", ann));
    ExpectRefused("Friends_Request_Send", Naming("targetID", player));
    ExpectRefused("Friends_Request_Send", "{'targetID': 'nobody'}");

    player.Batch("Friends_Request_Send", Naming("targetID", ann));
    ExpectRefused("Friends_Request_Send", Naming("targetID", ann));
    // A request in the opposite direction is refused too while the first is pending.
    EXPECT_TRUE(ann.Try("batch.Friends_Request_Send", Naming("targetID", player)));
    player.Batch("Friends_Pending_CleanUp", "{'toClean': ['" + ann.id + "']}");
    ann.Batch("Friends_Request_Decline", Naming("requester_id", player));
    EXPECT_THAT(NewsOf(player), ElementsAre("friend declined"));
    EXPECT_THAT(player.Batch("GetFriends")["friends"].AsList(), IsEmpty());

    player.Befriend(ann);
    ann.Batch("Ping", "{'status': 'In_Game'}");
    // Asks again at each use, so that it shows the state of that moment.
    const auto annAsListed = [&] { return player.Batch("GetFriends")["friends"].AsList().at(0); };
    EXPECT_EQ(annAsListed()["status"], "In_Game");
    EXPECT_EQ(annAsListed()["isOnline"], true);
    // A minute without a ping is enough to count as offline.
    now += 1min;
    EXPECT_EQ(annAsListed()["isOnline"], false);

    // Forgetting works for both sides: Ann drops the player, and the player's own list loses her.
    ann.Ask("friends.change", "{'status': 'Forget', 'gamer_id': '" + player.id + "'}");
    EXPECT_THAT(player.Batch("GetFriends")["friends"].AsList(), IsEmpty());
}

TEST_F(BackendSocialTest, TheBackendStampsTheSenderOfEventsAndMoves) {
    FillParty();
    // The payload claims to come from Bob, but the receiver must see Ann's id.
    ann.Ask("events.send", "{'gamer_id': '" + player.id + "', 'from': 'bob', 'event': 1}");
    ann.Ask("match.move", InParty("move", Json("{'player_id': 'bob'}")));
    const Bundle::List messages = player.TakeMessages();
    ASSERT_EQ(messages.size(), 2);
    EXPECT_EQ(messages[0]["from"], ann.id);
    EXPECT_EQ(messages[1]["event"]["player_id"], ann.id);
    EXPECT_THAT(NewsOf(player), IsEmpty());
    EXPECT_THAT(NewsOf(ann), IsEmpty());
    EXPECT_TRUE(cat.Try("match.move", InParty("move", Json("{}"))));
}

TEST_F(BackendSocialTest, AnInvitationHoldsAPlaceUntilANewerOneNeedsIt) {
    CreateParty();
    ExpectRefused("Match_Invite", InParty("inviteeID", BackendPlayer(*elsewhere).id));
    const auto invite = [&](const BackendPlayer& who) {
        return player.Batch("Match_Invite", InParty("inviteeID", who.id))["cancelled"];
    };
    EXPECT_EQ(invite(ann), Bundle());
    EXPECT_EQ(invite(bob), Bundle());
    // Inviting Bob again cancels his own earlier invitation and renews it, which makes Ann's the
    // oldest. Cat's invitation therefore takes Ann's place.
    EXPECT_EQ(invite(bob), bob.id);
    EXPECT_EQ(invite(cat), ann.id);
    EXPECT_EQ(ann.Batch("CheckIsInvitedToMatch", InParty())["isInvited"], false);
    EXPECT_EQ(ann.Try("match.join", InParty()).value().code, LogicError);

    bob.Ask("match.join", InParty());
    EXPECT_EQ(cat.Ask("match.join", InParty())["players"].AsList().size(), 3);
    // With three members the party is full, and the code is now ServerError and not the LogicError
    // of a cancelled invitation.
    EXPECT_EQ(ann.Try("match.join", InParty()).value().code, ServerError);
    ExpectRefused("Match_Invite", InParty("inviteeID", ann.id), ServerError);
}

TEST_F(BackendSocialTest, AMemberMayKickOnlyThoseWhoAreOffline) {
    FillParty();
    EXPECT_TRUE(ann.Try("batch.Match_Kick", InParty("victimID", bob.id)));
    // Ann is a member but not the creator, so she may not finish the match.
    EXPECT_TRUE(ann.Try("match.finish", InParty()));
    now += 1min;
    // The minute has made everyone stale; this ping brings the player back, so only Bob is
    // reported offline.
    player.Batch("Ping", "{'status': 'Menu'}");
    const Bundle members = Bundle::Of({{"party_members", Bundle::List{player.id, bob.id}}});
    EXPECT_EQ(ann.Batch("Match_Party_IsOnline", members.ToJson())["offlineMembers"],
              Bundle(Bundle::List{bob.id}));

    ann.Batch("Match_Kick", InParty("victimID", bob.id));
    // Kicking Bob a second time is accepted but has no effect: he gets one message, and the player
    // sees one leave.
    player.Batch("Match_Kick", InParty("victimID", bob.id));
    EXPECT_THAT(NewsOf(bob), ElementsAre("kicked"));
    EXPECT_THAT(NewsOf(player), ElementsAre("match.leave"));
}

TEST_F(BackendSocialTest, APartyEndsWhenItsCreatorStartsTheGameAgain) {
    FillParty();
    // Asks for finished and full matches as well, so an empty list means that the party is gone
    // and not just filtered out.
    const char* all = "{'finished': true, 'full': true, 'limit': 10, 'offset': 0}";
    EXPECT_EQ(player.Ask("match.list", all)["matches"].AsList().size(), 1);
    player.LogIn();
    EXPECT_THAT(player.Ask("match.list", all)["matches"].AsList(), IsEmpty());
    EXPECT_THAT(NewsOf(ann), ElementsAre("match.leave", "match.finish"));
    EXPECT_TRUE(ann.Try("match.move", InParty("move", Json("{}"))));
    // A member can still leave after the end, although moves are refused by then.
    ann.Ask("match.leave", InParty());
}
