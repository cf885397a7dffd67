#include "menus/social/social_screen.h"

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
