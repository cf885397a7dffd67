/*
 * Tests the friends page, account linking and a friendship between two players. The first group
 * works on one open Social scene and checks code entry, a failed refresh and the buttons of each
 * friendship state. The linking test raises the backend's event itself and counts the follow-up
 * calls. The last group runs a second game as its own process on the same backend file, and the
 * two sides take turns.
 */
#include "menus/social/social_screen.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include "backend/backend_system.h"
#include "backend/social/friend.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "services/cloud/local/local_backend.h"

#include "foundation/values/sprite_array.h"
#include "menus/social/friends_scroll_view.h"
#include "rig/prepared_account.h"
#include "support/game_test.h"
#include "support/temporary_folder.h"

namespace {

using TumboFray::Social::AddFriend;
using TumboFray::Social::Controller;

class SocialScreenTest : public GameTest {
protected:
    // The account is prepared between launch and login, and the scene must be up before its
    // AddFriend can be found.
    SocialScreenTest() {
        Launch({.firstScene = ""});
        PrepareAccount(*rig);
        Play("login\nscene Social\nwait 1");
        add = FindFirst<AddFriend>();
    }

    Ref<AddFriend> add;
};

// The player's own code serves as a complete, well-formed code that must still be refused.
TEST_F(SocialScreenTest, AddsOnlyAWholeCodeAndTheBackendRefusesTheOwnOne) {
    const std::string code = Controller::FriendCode();
    // The code has to fill the field exactly, as the button opens on the last character. The first
    // 10 characters must leave it shut.
    ASSERT_EQ(code.size(), static_cast<std::size_t>(add->input->characterLimit));
    Play("until text " + code + "\ntap Friend Code\ntype " + code.substr(0, 10));
    EXPECT_FALSE(add->addButton->interactable);

    Play("type " + code.substr(10));
    EXPECT_TRUE(add->addButton->interactable);
    Play("tap ADD FRIEND\nuntil text Cannot add self!\ntap OK");
    // The refused code stays in the field, so the next step can edit it instead of typing it anew.
    EXPECT_EQ(add->input->Text(), code);

    // Swapping the last character for "!" keeps the length, so ADD FRIEND can be tapped and the
    // content is what gets refused.
    Play(
        "tap Friend Code\nkey Backspace\ntype !\ntap ADD FRIEND\nuntil text not a friend code\ntap "
        "OK");
}

TEST_F(SocialScreenTest, AFailedListingLetsThePlayerRefreshAgainAndTheBackButtonLeaves) {
    const Ref<Controller> screen = FindFirst<Controller>();
    ASSERT_FALSE(screen->loadingPanel->IsActive());
    // Armed after the fixture has opened the scene, so it hits the refresh and not the first
    // listing.
    rig->Backend().FailNext("batch.GetFriends");
    screen->refreshButton->Click();
    Play("wait 1");
    EXPECT_FALSE(screen->loadingPanel->IsActive());
    EXPECT_TRUE(screen->refreshButton->interactable);

    Play("tap Back\nuntil scene Landing Page");
}

/// A row of the list: its friend, and the buttons and the state that it offers.
struct RowCase {
    Friend other;
    TumboFray::Social::Mode mode;
    // The exact text that OffersOf builds, including its order and the space after a button's
    // name, as in "accept decline ".
    std::string offers;
};

// Joins the names of the active parts in the order of the table, buttons first and state last. An
// active delete button and online text give "delete online", and a part shown by mistake changes
// the string too.
std::string OffersOf(const TumboFray::Social::Cell& cell) {
    std::string offers;
    const std::pair<const char*, Ref<Entity>> parts[] = {
        {"invite ", cell.inviteButton->GetEntity()},
        {"cancel ", cell.cancelButton->GetEntity()},
        {"kick ", cell.kickButton->GetEntity()},
        {"delete ", cell.deleteButton->GetEntity()},
        {"accept ", cell.acceptButton->GetEntity()},
        {"decline ", cell.declineButton->GetEntity()},
        {"offline", cell.offlineText},
        {"online", cell.onlineText},
        {"in game", cell.inGameText},
        {"pending", cell.pendingText},
        {"accepted", cell.acceptedText},
        {"rejected", cell.rejectedText}};
    for (const auto& [name, part] : parts) {
        if (part->IsActiveSelf()) {
            offers += name;
        }
    }
    return offers;
}

TEST_F(SocialScreenTest, EachRowOffersWhatItsFriendshipAllows) {
    using TumboFray::Social::Mode;
    const auto row = [](Friendship friendship, bool isOnline, bool isInvited = false,
                        UserStatus status = UserStatus::Menu) {
        return Friend{.displayName = "Pal",
                      .gamerId = "00ff",
                      .avatar = "no such icon",
                      .isInvited = isInvited,
                      .isOnline = isOnline,
                      .status = status,
                      .friendship = friendship};
    };
    // Deleting and inviting are separate modes: the same online friend offers "delete" in one and
    // "invite" in the other, where an invitation already sent turns it into "cancel". An offline
    // friend cannot be invited.
    const RowCase cases[] = {
        {row(Friendship::ToRespond, true), Mode::Delete, "accept decline "},
        {row(Friendship::Accepted, false), Mode::Delete, "delete accepted"},
        {row(Friendship::Friends, true), Mode::Delete, "delete online"},
        {row(Friendship::Friends, false), Mode::Delete, "delete offline"},
        {row(Friendship::Friends, true, false, UserStatus::In_Game), Mode::Delete,
         "delete in game"},
        {row(Friendship::Pending, false), Mode::Delete, "pending"},
        {row(Friendship::Rejected, false), Mode::Delete, "rejected"},
        {row(Friendship::Friends, true), Mode::Invite, "invite online"},
        {row(Friendship::Friends, true, true), Mode::Invite, "cancel online"},
        {row(Friendship::Friends, false), Mode::Invite, "offline"},
    };
    const auto list = FindFirst<TumboFray::Social::FriendsScrollView>();
    EXPECT_TRUE(rig->Shows("No friends yet. Type a friend's code on the left and tap ADD FRIEND."))
        << "a new player's empty list says so";
    for (const RowCase& sample : cases) {
        list->Repopulate({sample.other}, sample.mode);
        // Runs one frame without letting time pass, so the new row is in place and the row of the
        // previous case must be gone when the cells are counted.
        rig->GetEngine().Step(0);
        const auto cells = list->content->GetAllInChildren<TumboFray::Social::Cell>();
        ASSERT_EQ(cells.size(), 1U);
        EXPECT_EQ(OffersOf(*cells.front()), sample.offers)
            << static_cast<int>(sample.other.friendship) << " in mode "
            << static_cast<int>(sample.mode);
        // An avatar that names no icon shows the first.
        EXPECT_EQ(cells.front()->icon->sprite, list->userIcons->sprites.front());
    }
    // One of these is a request to answer and one an accepted request, yet the heading counts all
    // three rows.
    list->Repopulate({cases[0].other, cases[1].other, cases[2].other}, Mode::Delete);
    Play("wait 0.1\nuntil text FRIENDS: 3");
    EXPECT_FALSE(list->emptyNote->IsActive());
    list->Repopulate({}, Mode::Delete);
    EXPECT_TRUE(list->emptyNote->IsActive());
}

}  // namespace

namespace {

using LinkingTest = GameTest;

TEST_F(LinkingTest, ShowsTheOutcomeOfALinkAndRunsWhatTheBackendAsksNext) {
    Launch({.firstScene = ""});
    PrepareAccount(*rig);
    Play("login\nscene Account Linking\nwait 1\nuntil text FACEBOOK");
    // The refused link adds 1 and the successful one 10, so the final 11 shows that each follow-up
    // ran exactly once.
    int continued = 0;
    BackendSystem::OnLinkSocial.Raise(false, {Owner::App(), [&] { ++continued; }});
    Play("wait 0.5\nuntil text This network may already hold another account\ntap OK\nwait 0.5");
    EXPECT_EQ(continued, 1);
    BackendSystem::OnLinkSocial.Raise(true, {Owner::App(), [&] { continued += 10; }});
    Play("until text Restart to play on your account\ntap RESTART");
    EXPECT_EQ(continued, 11);
}

}  // namespace

namespace {

/// Two games on one machine, sharing the backend's file: this one, and the rig in a process of
/// its own for the other player.
class TwoPlayersTest : public GameTest {
protected:
    TwoPlayersTest() {
        // The data folder belongs to this player alone, while the backend file is shared with the
        // other process.
        Launch({.dataFolder = folder.path / "first",
                .backendFile = folder.path / "backend.db",
                .firstScene = ""});
        PrepareAccount(*rig);
        Play("login");
    }

    /// Plays the script as the other player, who keeps one account from run to run.
    void PlayOther(const std::string& script) {
        const std::filesystem::path file = folder.path / "other.txt";
        // The temporary stream closes at the end of this statement, so the script is complete on
        // disk before the other process reads it.
        std::ofstream(file) << script;
        // On Linux this link leads to the running test program, and tumbo-rig must lie in the same
        // folder.
        const std::filesystem::path rigProgram =
            std::filesystem::read_symlink("/proc/self/exe").parent_path() / "tumbo-rig";
        // The quotes keep paths with spaces whole. The fixed "other" data folder is what keeps the
        // second player's account between runs, and both output streams go to the log.
        const std::string command =
            "'" + rigProgram.string() + "' --data-dir '" + (folder.path / "other").string() +
            "' --backend-db '" + (folder.path / "backend.db").string() + "' run '" + file.string() +
            "' >'" + (folder.path / "other.log").string() + "' 2>&1";
        // The call waits for the other game to end, so the two players never act at once. On a
        // failure the log is printed, but the assertion leaves just this method and the calling
        // test goes on.
        ASSERT_EQ(std::system(command.c_str()), 0)
            << std::ifstream(folder.path / "other.log").rdbuf();
    }

    TemporaryFolder folder;
};

TEST_F(TwoPlayersTest, BecomeFriendsByCodeAndBothSeeIt) {
    // The code and the name are read here and written into the other player's scripts, since the
    // processes share no memory.
    const std::string code = Controller::FriendCode();
    const std::string name = BackendSystem::DisplayName();
    PlayOther("login\nscene Social\nwait 1\ntap Friend Code\ntype " + code +
              "\ntap ADD FRIEND\nuntil text Friend Request Sent!\n");

    // The request must already be in the shared file for Accept to appear. REMOVE marks the
    // finished friendship, which the other player then looks for in a second run.
    Play("scene Social\nwait 1\ntap Accept\nuntil text REMOVE");
    ASSERT_EQ(BackendSystem::GetFriends().size(), 1U);
    PlayOther("login\nscene Social\nwait 1\nuntil text " + name + "\nuntil text REMOVE\n");
}

}  // namespace
