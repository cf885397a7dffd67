#include "menus/social/social_screen.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include "backend/backend_system.h"
#include "backend/social/friend.h"
#include "engine/ui/controls.h"
#include "engine/ui/input_field.h"

#include "rig/prepared_account.h"
#include "support/game_test.h"
#include "support/temporary_folder.h"

namespace {

using TumboFray::Social::AddFriend;
using TumboFray::Social::Controller;

class SocialScreenTest : public GameTest {
protected:
    SocialScreenTest() {
        Launch({.firstScene = ""});
        PrepareAccount(*rig);
        Play("login\nscene Social\nwait 1");
        add = FindFirst<AddFriend>();
    }

    Ref<AddFriend> add;
};

TEST_F(SocialScreenTest, AddsOnlyAWholeCodeAndTheBackendRefusesTheOwnOne) {
    const std::string code = Controller::FriendCode();
    ASSERT_EQ(code.size(), static_cast<std::size_t>(add->input->characterLimit));
    Play("until text " + code + "\ntap Friend Code\ntype " + code.substr(0, 10));
    EXPECT_FALSE(add->addButton->interactable);

    Play("type " + code.substr(10));
    EXPECT_TRUE(add->addButton->interactable);
    Play("tap ADD FRIEND\nuntil text Cannot add self!\ntap OK");
    EXPECT_EQ(add->input->Text(), code);

    Play(
        "tap Friend Code\nkey Backspace\ntype !\ntap ADD FRIEND\nuntil text not a friend code\ntap "
        "OK");
}

TEST_F(SocialScreenTest, TheBackButtonLeavesForTheLandingPage) {
    Play("tap Back\nuntil scene Landing Page");
}

}  // namespace

namespace {

using LinkingTest = GameTest;

TEST_F(LinkingTest, ShowsTheOutcomeOfALinkAndRunsWhatTheBackendAsksNext) {
    Launch({.firstScene = ""});
    PrepareAccount(*rig);
    Play("login\nscene Account Linking\nwait 1\nuntil text FACEBOOK");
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
        Launch({.dataFolder = folder.path / "first",
                .backendFile = folder.path / "backend.db",
                .firstScene = ""});
        PrepareAccount(*rig);
        Play("login");
    }

    /// Plays the script as the other player, who keeps one account from run to run.
    void PlayOther(const std::string& script) {
        const std::filesystem::path file = folder.path / "other.txt";
        std::ofstream(file) << script;
        const std::filesystem::path rigProgram =
            std::filesystem::read_symlink("/proc/self/exe").parent_path() / "tumbo-rig";
        const std::string command =
            "'" + rigProgram.string() + "' --data-dir '" + (folder.path / "other").string() +
            "' --backend-db '" + (folder.path / "backend.db").string() + "' run '" + file.string() +
            "' >'" + (folder.path / "other.log").string() + "' 2>&1";
        ASSERT_EQ(std::system(command.c_str()), 0)
            << std::ifstream(folder.path / "other.log").rdbuf();
    }

    TemporaryFolder folder;
};

TEST_F(TwoPlayersTest, BecomeFriendsByCodeAndBothSeeIt) {
    const std::string code = Controller::FriendCode();
    const std::string name = BackendSystem::DisplayName();
    PlayOther("login\nscene Social\nwait 1\ntap Friend Code\ntype " + code +
              "\ntap ADD FRIEND\nuntil text Friend Request Sent!\n");

    Play("scene Social\nwait 1\ntap Accept\nuntil text REMOVE");
    ASSERT_EQ(BackendSystem::GetFriends().size(), 1U);
    PlayOther("login\nscene Social\nwait 1\nuntil text " + name + "\nuntil text REMOVE\n");
}

}  // namespace
