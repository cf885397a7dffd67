/*
 * Plays the host of a party on the landing page while two friends act on the same backend, and
 * checks what the member slots, the buttons and the page's input do. The constructor befriends
 * both and opens the page, InviteBoth and Join bring them into the party, and the tests compare
 * the slots with the member list of MatchViewer. A friend's request goes to the backend and
 * reaches the host's game only as that game runs on, so a slot is read after a wait. The last test
 * turns the roles round and makes the host a guest.
 */
#include "arena/hud/overlays.h"
#include "backend/backend_system.h"
#include "backend/social/friend_controller.h"
#include "backend/social/friend_viewer.h"
#include "backend/social/match_viewer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "foundation/widgets/graphic_widgets.h"
#include "foundation/widgets/posable_character.h"
#include "menus/landing/landing_page.h"
#include "menus/landing/landing_panels.h"
#include "menus/modes/game_mode_menu.h"
#include "rig/backend_player.h"
#include "services/cloud/local/local_backend.h"
#include "support/game_test.h"

namespace {

using Party = BackendSystem::MatchViewer;

/// The host's landing page, with friends on the game's backend who answer its invitations.
class LandingPartyTest : public GameTest {
protected:
    // Login comes first, since the friend requests need the host's GamerId. The page is looked up
    // last and only once, so a test that loads the scene again should not go on using it.
    LandingPartyTest() {
        Play("login veteran");
        for (const char* name : {"Ann", "Bob"}) {
            // A std::map keeps its elements in place, so this reference stays good while the other
            // friend is added.
            BackendPlayer& other =
                friends.emplace(name, BackendPlayer(rig->Backend())).first->second;
            other.Ask("profile.write", "{'displayName': '" + std::string(name) + "'}");
            other.Batch("Ping", "{'status': 'Menu'}");
            other.Batch("Friends_Request_Send", "{'targetID': '" + BackendSystem::GamerId() + "'}");
            Play("wait 0.5");
            BackendSystem::FriendController::AcceptRequest(other.id, {}, {});
        }
        Play("scene Landing Page\nwait 1");
        page = FindFirst<Landing::LandingPage>();
    }

    Landing::PartyMemberPanel& Slot(int index) { return *page->partyMemberPanels.at(index); }
    static bool Shown(const Ref<Entity>& part) { return part->IsActive(); }
    static bool Shown(const Ref<Button>& button) { return button->GetEntity()->IsActive(); }
    // A hero counts only when its entity is active and an instance is loaded, so one that is
    // loaded but hidden reads the same as none.
    std::string Model(int index) {
        const Ref<PosableCharacter> posable = Slot(index).posable;
        return Shown(posable->GetEntity()) && posable->LoadedInstance
                   ? posable->LoadedInstance->name
                   : "";
    }

    /// Opens a party and invites both friends from the list, as the hidden invite button does.
    void InviteBoth() {
        // INVITE is tapped twice by the same name. After the first invitation the next one found
        // has to belong to the other friend, hence the wait between them.
        Play(
            "create party\nuntil text GOT IT\ntap GOT IT\nuntil text INVITE FRIENDS\n"
            "tap INVITE\nwait 0.5\ntap INVITE\nwait 0.5\ntap Close\nwait 0.5");
    }
    /// A friend, as another game, joins the party; `character` empty posts no hero.
    void Join(const std::string& name, const std::string& character) {
        // The id comes from the host's own match details, so the party must be open before anyone
        // joins.
        const std::string party = Party::matchDetails().matchId;
        friends.at(name).Ask("match.join", "{'matchID': '" + party + "'}");
        if (!character.empty()) {
            friends.at(name).Ask("match.move", "{'matchID': '" + party +
                                                   "', 'move': {'type': 'CharacterRefresh', "
                                                   "'characterKey': '" +
                                                   character + "'}}");
        }
        Play("wait 0.5");
    }
    std::string NameIn(int index) { return Slot(index).hud->player->Text(); }

    Ref<Landing::LandingPage> page;
    std::map<std::string, BackendPlayer> friends;
};

TEST_F(LandingPartyTest, SlotsFollowTheMembersFromTheirInvitationToTheirDeparture) {
    for (int slot = 0; slot < 2; ++slot) {
        EXPECT_FALSE(Shown(Slot(slot).hud->GetEntity()));
        EXPECT_FALSE(Shown(Slot(slot).inviteButton));
    }
    EXPECT_FALSE(Shown(page->readyButton));
    EXPECT_FALSE(Shown(page->leavePartyButton));
    EXPECT_TRUE(Shown(page->playButton));
    EXPECT_TRUE(rig->Shows("EMOTES"));

    InviteBoth();
    // This list decides who has which slot, so the checks take the names from it and do not assume
    // that Ann comes before Bob.
    const std::vector<MatchPlayer> invited = Party::GetPartyMembers(false);
    ASSERT_EQ(invited.size(), 2U);
    EXPECT_EQ(NameIn(0), "Waiting for " + invited[0].profile_displayName + "...");
    EXPECT_TRUE(Shown(Slot(0).loading));
    EXPECT_TRUE(Shown(Slot(0).cancelButton));
    EXPECT_FALSE(Shown(Slot(0).kickButton));
    EXPECT_EQ(Model(0), "");
    EXPECT_TRUE(Shown(page->partyLeaderIcon));
    EXPECT_FALSE(Shown(page->playButton));
    // The member on the right stands where the emotes button did.
    EXPECT_FALSE(rig->Shows("EMOTES"));

    // Members fill the places in the order they were invited in.
    const std::string first = invited[0].profile_displayName;
    const std::string second = invited[1].profile_displayName;
    Join(first, "Boo");
    EXPECT_EQ(NameIn(0), first);
    EXPECT_EQ(Model(0), "Boo");
    EXPECT_TRUE(Shown(Slot(0).kickButton));
    EXPECT_FALSE(Shown(Slot(0).cancelButton));

    // The first leaves; the second takes the place before its hero is known, and shows none
    // rather than the hero of the one who left.
    friends.at(first).Ask("match.leave", "{'matchID': '" + Party::matchDetails().matchId + "'}");
    Join(second, "");
    EXPECT_EQ(NameIn(0), second);
    EXPECT_EQ(Model(0), "");
    // The list closes up: the second friend has moved from slot 1 to slot 0, which leaves slot 1
    // empty.
    EXPECT_FALSE(Shown(Slot(1).hud->GetEntity()));

    Play("tap LEAVE\nuntil text PLAY");
    EXPECT_TRUE(rig->Shows("EMOTES"));
    EXPECT_FALSE(Shown(Slot(0).hud->GetEntity()));
}

TEST_F(LandingPartyTest, TheHostKicksAMemberAndCancelsAnInvitationFromTheirSlots) {
    InviteBoth();
    const std::vector<MatchPlayer> invited = Party::GetPartyMembers(false);
    ASSERT_EQ(invited.size(), 2U);
    Join(invited[0].profile_displayName, "Boo");

    Slot(0).kickButton->Click();
    Play("wait 1");
    ASSERT_EQ(Party::GetPartyMembers(false).size(), 1U);
    // With the first member gone, the open invitation moves up from slot 1, so the cancel button
    // clicked next is again that of slot 0.
    EXPECT_EQ(NameIn(0), "Waiting for " + invited[1].profile_displayName + "...");
    EXPECT_FALSE(Shown(Slot(1).hud->GetEntity()));
    // A CanvasGroup left non-interactable would put the buttons of the whole page out of use, so
    // it must be on again after the kick.
    EXPECT_TRUE(page->Get<CanvasGroup>()->interactable);

    Slot(0).cancelButton->Click();
    Play("wait 1");
    EXPECT_TRUE(Party::GetPartyMembers(false).empty());
    EXPECT_FALSE(Shown(Slot(0).hud->GetEntity()));
    EXPECT_TRUE(page->Get<CanvasGroup>()->interactable);
    // The friend list carries its own mark for an invitation, which both the kick and the
    // cancelled invitation have to clear.
    for (const MatchPlayer& member : invited) {
        EXPECT_FALSE(BackendSystem::FriendViewer::GetFriend(member.gamer_id)->isInvited);
    }
}

TEST_F(LandingPartyTest, AFailedPartySaysSoAndAFailedInvitationNamesTheFriend) {
    // Only the next request of this name is refused, so the second `create party` goes through.
    rig->Backend().FailNext("match.create");
    Play("create party\nuntil text Failed to create party!\ntap OK\ntap GOT IT");
    // A party that could not be created counts as finished. After the second attempt the flag must
    // be false, even with nobody in the party.
    EXPECT_TRUE(Party::matchDetails().isFinished);

    rig->Backend().FailNext("batch.Match_Invite");
    Play(
        "create party\nuntil text INVITE FRIENDS\ntap INVITE\nuntil text Failed to invite Friend:\n"
        "tap OK\ntap Close\nwait 0.5");
    EXPECT_TRUE(Party::GetPartyMembers(false).empty());
    EXPECT_FALSE(Party::matchDetails().isFinished);
}

TEST_F(LandingPartyTest, OnlyAMemberWhoIsNotTheHostFindsTheModesCovered) {
    // Visits the mode menu and comes back to the landing page. The lookup includes inactive
    // entities, because a blocker that is switched off is one of the two answers asked for.
    const auto covered = [&] {
        Play("scene Select Game Mode\nwait 0.5");
        const bool isCovered =
            FindFirst<GameModeScreen::NonHostBlocker>(Inactive::Include)->GetEntity()->IsActive();
        Play("scene Landing Page\nwait 0.5");
        return isCovered;
    };
    EXPECT_FALSE(covered());
    InviteBoth();
    EXPECT_FALSE(covered());
    Play("tap LEAVE\nwait 1");

    // Ann is the host now. The backend returns the id of her match under `_id`, and the invitation
    // to this account is made with it.
    BackendPlayer& ann = friends.at("Ann");
    const std::string party =
        ann.Ask("match.create", "{'maxPlayers': 3, 'globalState': {'gameMode': 'Orb Rush'}}")["_id"]
            .AsString();
    ann.Batch("Match_Invite",
              "{'matchID': '" + party + "', 'inviteeID': '" + BackendSystem::GamerId() + "'}");
    Play("until text has invited you to the party\ntap ACCEPT\nwait 1");
    ASSERT_EQ(Party::GetPartyMembers(true).size(), 1U);
    EXPECT_TRUE(covered());
}

}  // namespace
