/*
 * Opens message boxes in a launched game and answers them the way a player would, through short
 * scripts that wait for text and tap. Callbacks made by Note() append to one string, which records
 * both which answers ran and how often. Most boxes are scenes of their own, so the name of the
 * topmost scene tells whether one is still open.
 */
#include "foundation/widgets/message_boxes.h"

#include "backend/controllers/user_balance_controller.h"
#include "engine/content/content.h"
#include "engine/ui/controls.h"
#include "realtime/net/multiplayer_connection_message_box.h"
#include "support/game_test.h"

namespace {

class MessageBoxTest : public GameTest {
protected:
    MessageBoxTest() { Launch({.firstScene = "UI Kit"}).Step(); }

    Callback<> Note(const std::string& note) {
        // Captures the fixture by pointer and the text by value, so the text outlives the call
        // that made it.
        return {Owner::App(), [this, note] { notes += note; }};
    }
    static bool IsAnyBoxOpen() { return Scenes::All().back()->name.ends_with("Message Box"); }

    std::string notes;
};

}  // namespace

TEST_F(MessageBoxTest, AlertCoversTheScreenAndMayAskForAnotherAsItCloses) {
    AlertMessageBox::ShowScene(
        "First",
        {Owner::App(), [&] { AlertMessageBox::ShowScene("Second", Note("done"), "Bye"); }});
    Play("until text First");
    // While the alert is up, the button beneath it cannot be tapped.
    EXPECT_FALSE(rig->FindTapPoint("PLAY"));
    Play("tap OK\nuntil text Second");
    EXPECT_FALSE(rig->Shows("First"));
    Play("tap Bye\nwait 0.1");
    EXPECT_EQ(notes, "done");
    EXPECT_FALSE(IsAnyBoxOpen());
    EXPECT_TRUE(rig->FindTapPoint("PLAY"));
}

TEST_F(MessageBoxTest, QuestionAskedByAnAnswerSurvivesEvenASecondFinger) {
    // Has to stay in scope until the first box is answered, since the question is asked from
    // within that answer.
    const auto askAgain = [&] {
        ConfirmationMessageBox::Show({Note("yes"), Note("no"), "Sure", "Cancel", "Really?"});
    };
    ConfirmationMessageBox::Show({.onYes = {Owner::App(), askAgain}});
    Play("until text Confirm?");
    const Ref<ConfirmationMessageBox> first = FindFirst<ConfirmationMessageBox>();
    first->yesButton->Click();
    // Two clicks without a frame between them imitate two fingers. Had the second one counted,
    // another box would still be open after Cancel.
    first->yesButton->Click();
    Play("until text Really?\ntap Cancel\nwait 0.1");
    EXPECT_EQ(notes, "no");
    EXPECT_FALSE(IsAnyBoxOpen());
}

TEST_F(MessageBoxTest, ConfirmationWhoseRequestIsGoneJustCloses) {
    ConfirmationMessageBox::Show({.onYes = Note("first")});
    ConfirmationMessageBox::Show({.onYes = Note("second")});
    // Two boxes are open but the later request replaced the earlier one. One YES runs it, and the
    // other closes its box without running anything.
    Play("wait 1\ntap YES\nwait 1\ntap YES\nwait 0.1");
    EXPECT_EQ(notes, "second");
    EXPECT_FALSE(IsAnyBoxOpen());
}

TEST_F(MessageBoxTest, NoticeIsShownOncePerInstallation) {
    WorkInProgressMessageBox::ShowIfFirstTime();
    Play("until text WORK IN PROGRESS\ntap GOT IT\nwait 0.1");
    WorkInProgressMessageBox::ShowIfFirstTime();
    Play("wait 0.1");
    EXPECT_FALSE(IsAnyBoxOpen());
}

TEST_F(MessageBoxTest, ReconnectBoxAnswersItselfRetriesAndClosesOnceConnected) {
    Instantiate(Content::Template("ui/connection_box"));
    MultiplayerConnectionMessageBox::Show("Link lost", Note("+"), "Retry", nullptr, "Leave");
    const Ref<MultiplayerConnectionMessageBox> box = MultiplayerConnectionMessageBox::Instance;
    // The action runs as soon as the box is shown, without a tap on Retry.
    EXPECT_EQ(notes, "+");

    // Stops the box's own timing so that the connection callbacks can be called by hand in a known
    // order.
    box->StopAllRoutines();
    box->onWillConnect();
    box->onConnected(false);
    Play("until text Connecting\nwait 1.1");
    // A failed attempt leads to a retry within about a second; more may have followed, hence the
    // check of the beginning alone.
    EXPECT_THAT(notes, testing::StartsWith("++"));
    EXPECT_FALSE(rig->FindTapPoint("Retry"));

    box->StopAllRoutines();
    box->onConnected(true);
    Play("until text Connected\nwait 0.6");
    EXPECT_FALSE(box->body->IsActive());
}

TEST_F(MessageBoxTest, GemPillFollowsTheBalance) {
    Instantiate(Content::Template("ui/gem_pill"), FindEntity("Wallet"));
    // The pill is already in place when the balance changes, so it must react to the change rather
    // than read it once at creation.
    BackendSystem::UserBalanceController::SetGems(4321);
    EXPECT_TRUE(rig->Shows("4321"));
}
