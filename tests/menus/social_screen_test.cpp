#include "menus/social/social_screen.h"

#include "backend/backend_system.h"
#include "engine/ui/controls.h"
#include "engine/ui/input_field.h"
#include "rig/prepared_account.h"
#include "support/game_test.h"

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
