/*
 * Opens the account linking panel for players of different networks and checks what it offers and
 * how it reports a link attempt. Open() sets the network before the scene is played, so the panel
 * finds it when it starts. Report() raises the backend's outcome directly, with no real login
 * involved, and the tests then read the panel's objects or tap its buttons.
 */
#include "menus/social/social_platform.h"

#include <ostream>
#include <string>

#include "backend/backend_system.h"
#include "support/game_test.h"

namespace {

using TumboFray::SocialPlatform::Controller;

class AccountLinkingTest : public GameTest {
protected:
    /// Opens the panel for a player who logged in with `network`.
    Ref<Controller> Open(const std::string& network) {
        Launch({.firstScene = ""});
        BackendSystem::SetNetwork(network, "id", "secret");
        Play("scene Account Linking\nwait 0.5");
        return FindFirst<Controller>();
    }

    /// The backend's link outcome, whose continuation notes `mark` in `ran`.
    static void Report(bool success, std::string& ran, char mark) {
        // The continuation holds a reference to the caller's string, which must therefore outlive
        // any tap that runs it.
        BackendSystem::OnLinkSocial.Raise(success, {Owner::App(), [&ran, mark] { ran += mark; }});
    }
};

struct BadgeCase {
    const char* network;
    const char* shown;
};

// GoogleTest calls this to describe a parameter, so a failure shows the network rather than raw
// bytes.
void PrintTo(const BadgeCase& badge, std::ostream* out) {
    *out << badge.network;
}

class AccountLinkingBadgeTest : public AccountLinkingTest,
                                public testing::WithParamInterface<BadgeCase> {};

TEST_P(AccountLinkingBadgeTest, ShowsTheLinkedNetworkOrTheThreeToLinkWith) {
    const BadgeCase badge = GetParam();
    const Ref<Controller> panel = Open(badge.network);
    const bool isGuest = std::string(badge.network) == "anonymous";
    EXPECT_EQ(panel->connectWithObj->IsActive(), isGuest);
    EXPECT_EQ(panel->connectedObj->IsActive(), !isGuest);
    EXPECT_EQ(panel->connectedWithButton->Children().size(), isGuest ? 0U : 1U);
    for (const char* name : {"FACEBOOK", "GOOGLE", "APPLE"}) {
        // A guest sees all three networks; otherwise just the linked one, so googleplus shows
        // GOOGLE and hides the other two.
        const bool expected = isGuest || std::string(name) == badge.shown;
        EXPECT_EQ(rig->Shows(name), expected) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(AccountLinking, AccountLinkingBadgeTest,
                         testing::Values(BadgeCase{"anonymous", ""}, BadgeCase{"apple", "APPLE"},
                                         BadgeCase{"googleplus", "GOOGLE"},
                                         BadgeCase{"facebook", "FACEBOOK"}),
                         [](const auto& info) { return std::string(info.param.network); });

TEST_F(AccountLinkingTest, EachOutcomeShowsItsPanelWhoseButtonRunsOnlyTheLatestContinuation) {
    const Ref<Controller> panel = Open("anonymous");
    std::string ran;
    Report(false, ran, '1');
    // A second report arrives before the first is acknowledged and takes over the button: OK runs
    // '2' and drops '1'.
    Report(false, ran, '2');
    Play("wait 0.2");
    EXPECT_TRUE(panel->linkFailObj->IsActive());
    EXPECT_FALSE(panel->linkSuccessObj->IsActive());
    Play("tap OK\nwait 0.2");
    EXPECT_EQ(ran, "2");

    // Starts the record afresh, so that the success button is seen to run its own continuation and
    // no leftover of the failures.
    ran.clear();
    Report(true, ran, '3');
    Play("wait 0.2");
    EXPECT_TRUE(panel->linkSuccessObj->IsActive());
    EXPECT_FALSE(panel->linkFailObj->IsActive());
    Play("tap RESTART\nwait 0.2");
    EXPECT_EQ(ran, "3");
}

}  // namespace
