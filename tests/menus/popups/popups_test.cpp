/*
 * Exercises the how-to-play page, the weekly offer, the nickname page and the choice of an icon.
 * Their results come back through callbacks, loaded scenes and the account's records, so the tests
 * let the game run before they look. The offer depends on the start day of the week chests and on
 * whether it has been shown already. The Nickname fixture opens its page in SetUp and keeps the
 * confirm button, whose interactable flag tells whether the typed name is accepted.
 */
#include "backend/records/user_week_chests.h"
#include "backend/viewers/date_and_time_viewer.h"
#include "engine/core/dates.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/sprite.h"
#include "foundation/scene_names.h"
#include "foundation/shop_popup_count.h"
#include "foundation/values/sprite_array.h"
#include "menus/popups/change_icon_screen.h"
#include "menus/popups/limited_time_offer_popup.h"
#include "menus/popups/popup_page.h"
#include "menus/popups/set_nickname_page.h"
#include "menus/popups/shop_popup.h"
#include "rig/prepared_account.h"
#include "services/storage/stored_settings.h"
#include "support/account_test.h"

namespace {

using namespace std::chrono_literals;

using Popups = AccountTest;

// The action picks the kind of callback, and the order of opening picks the page it belongs to.
// Confirming the last page found runs the first page's confirm callback, and tapping Close once a
// third page is open runs the second page's close callback.
TEST_F(Popups, ClosingAnyPopupPageClosesTheOldestAndRunsItsCallback) {
    std::vector<std::string> closed;
    const Object owner;
    const auto note = [&](const char* what) {
        // `what` is captured by value, because the parameter is gone once `note` returns. `owner`
        // and `closed` are used by address, so they must outlive any call.
        return Callback<>{&owner, [&, what] { closed.emplace_back(what); }};
    };
    PopupPage::Show("How To Play", note("first closed"), note("first confirmed"));
    PopupPage::Show("How To Play", note("second closed"), note("second confirmed"));
    rig->Wait(1);

    FindAll<HowToPlayPage>().back()->Confirm();
    rig->Wait(1);
    EXPECT_THAT(closed, testing::ElementsAre("first confirmed"));
    ASSERT_EQ(FindAll<HowToPlayPage>().size(), 1U);

    // The page that was closed stays, out of the way, until another closes.
    PopupPage::Show("How To Play", note("third closed"), note("third confirmed"));
    Play("wait 1\ntap Close\nwait 1");
    EXPECT_THAT(closed, testing::ElementsAre("first confirmed", "second closed"));
    EXPECT_EQ(FindAll<HowToPlayPage>().size(), 1U);
}

TEST_F(Popups, TheOfferPopupComesOnceAWeekIntoTheWeekChests) {
    rig.reset();
    Launch({.firstScene = ""});
    PrepareAccount(*rig);
    LogIn(*rig);
    StoredSettings::SetInt(ShopPopupCount::TICK_KEY, ShopPopupCount::GetGoalValue());
    const DateTime today = BackendSystem::DateAndTimeViewer::GetUtcNow();
    // Winds the start day back from one fixed `today` and opens the landing page again. Six days
    // are one short of the week, seven bring the popup, and eight must not bring it a second time.
    const auto openLandingSinceDaysAgo = [&](int days) {
        BackendSystem::userWeekChests().startDay = Dates::ToIsoDay(today - days * 24h);
        rig->OpenScene(SceneNames::LANDING_PAGE);
        rig->Wait(2);
        return Scenes::IsLoaded(LimitedTimeOfferPopup::SCENE_NAME);
    };

    EXPECT_FALSE(openLandingSinceDaysAgo(6));
    ASSERT_TRUE(openLandingSinceDaysAgo(7));
    EXPECT_TRUE(rig->Shows("STARTS IN "));
    Play("tap Close\nwait 1");
    EXPECT_FALSE(Scenes::IsLoaded(LimitedTimeOfferPopup::SCENE_NAME));
    EXPECT_FALSE(openLandingSinceDaysAgo(8));
}

TEST_F(Popups, TheOfferPopupLeadsToTheShopThatSellsTheOffer) {
    PrepareAccount(*rig);
    LogIn(*rig);
    rig->OpenScene(SceneNames::LANDING_PAGE);
    // `add scene` puts the popup over the landing page directly, so no week has to pass first.
    Play("add scene Popup LTO\nwait 1\ntap TO THE SHOP\nuntil scene Shop\nwait 1");
    EXPECT_FALSE(Scenes::IsLoaded(LimitedTimeOfferPopup::SCENE_NAME));
    EXPECT_TRUE(rig->Shows("A WEEK OF CHESTS"));
}

/// A new player is asked for a name before anything else, and cannot decline.
class Nickname : public AccountTest {
protected:
    // The base SetUp has to run first, as the script plays on the game it prepares. The script
    // only waits for the nickname page, which the landing page brings up by itself.
    void SetUp() override {
        AccountTest::SetUp();
        Play("scene Landing Page\nuntil scene Set Nickname Page\nwait 1");
        confirm = FindFirst<SetNicknamePage>()->changeButton;
    }

    // Replaces the text in the field. Fourteen backspaces clear it, so what stood there must be no
    // longer than that. The last step gives the page a frame to judge the name before the caller
    // looks at the button.
    void Retype(std::string_view name) {
        Play("tap Name Input");
        for (int i = 0; i < 14; ++i) {
            rig->Press(Key::Backspace);
        }
        rig->Type(name);
        rig->Step();
    }

    Ref<Button> confirm;
};

TEST_F(Nickname, ABlankNameOrOneThatCannotBeDrawnOrTurnsTextAroundIsRefusedWithItsReason) {
    EXPECT_TRUE(Scenes::IsLoaded("Blocker"));
    EXPECT_FALSE(rig->FindTapPoint("Close"));
    // A blank name is refused below, so an enabled button here means that the field opens with a
    // usable name.
    EXPECT_TRUE(confirm->interactable);

    constexpr const char* kUnshown = "Some of these letters cannot be shown.";
    constexpr const char* kTurning = "Marks that turn the writing around cannot be part of a name.";
    // A null refusal marks a name that is accepted. A blank name is refused without either of the
    // two reasons.
    const struct {
        std::string_view name;
        const char* refusal;
    } names[] = {
        {"", ""},
        {"   ", ""},
        {"a\xF0\x93\x80\x80", kUnshown},
        {"Ana", nullptr},
        {"👾 Zap", nullptr},
        // The embeddings and overrides, U+202A to U+202E, and the isolates, U+2066 to U+2069.
        {"\u202A"
         "Ana",
         kTurning},
        {"Ana\u202E"
         "ahs",
         kTurning},
        {"\u2066"
         "Ana\u2069",
         kTurning},
        {"\u2068"
         "Ana",
         kTurning},
        // A mark that only tells the direction of what stands beside it changes no order.
        {"Ana\u200F", nullptr},
    };
    for (const auto& [name, refusal] : names) {
        Retype(name);
        EXPECT_EQ(confirm->interactable, refusal == nullptr) << name;
        for (const char* reason : {kUnshown, kTurning}) {
            // This compares pointers, not letters: a row has to name kUnshown or kTurning itself,
            // since a repeated literal need not have the same address.
            EXPECT_EQ(rig->Shows(reason), refusal == reason) << name;
        }
    }
}

TEST_F(Nickname, ANameIsStoredAndShownExactlyAsTyped) {
    // Fourteen characters, as many as the field keeps, so nothing typed after them is stored. The
    // tags, braces and double space would come out changed if the name were read as markup or as a
    // format.
    const std::string typed = "<b>{0}</b>  {}";
    Retype(typed + "and more than fits");
    Play("tap CONFIRM\nuntil scene Landing Page\nwait 1");
    EXPECT_FALSE(Scenes::IsLoaded(SetNicknamePage::S_SCENE_NAME));
    EXPECT_FALSE(Scenes::IsLoaded("Blocker"));
    EXPECT_EQ(BackendSystem::DisplayName(), typed);
    EXPECT_TRUE(rig->Shows(typed));
    ExpectCacheEqualsFreshLogin();
}

TEST_F(Nickname, AKeyboardTypesAtOnceAndEnterSendsTheName) {
    // No tap comes first: the keys have to reach the field as soon as the page is open.
    for (int i = 0; i < 14; ++i) {
        rig->Press(Key::Backspace);
    }
    Play("type Zed\nkey Enter\nuntil scene Landing Page\nwait 1");
    EXPECT_FALSE(Scenes::IsLoaded(SetNicknamePage::S_SCENE_NAME));
    EXPECT_EQ(BackendSystem::DisplayName(), "Zed");
}

}  // namespace

// Show is called twice before a frame has passed, and the one choice at the end has to run both
// callbacks, hence two exits.
TEST_F(Popups, TheIconScreenMarksTheCurrentPictureAndAnswersEveryOpeningOnce) {
    int exits = 0;
    const Object owner;
    ChangeIconScreen::Show({&owner, [&] { ++exits; }});
    ChangeIconScreen::Show({&owner, [&] { ++exits; }});
    rig->Wait(1);

    const std::string before = BackendSystem::DisplayPic();
    const Ref<ChangeIconScreen> screen = FindAll<ChangeIconScreen>().front();
    std::vector<Ref<ChangeIconButton>> choices;
    for (const Ref<Entity>& child : screen->iconParent->Children()) {
        choices.push_back(child->Get<ChangeIconButton>());
    }
    // Buttons and sprites are matched by index, so unequal counts would make the loop read past
    // the end of one list.
    ASSERT_EQ(choices.size(), screen->icons->sprites.size());
    for (std::size_t i = 0; i < choices.size(); ++i) {
        const bool current = screen->icons->sprites[i]->assetName == before;
        EXPECT_EQ(choices[i]->highlight->IsActiveSelf(), current) << i;
    }

    EXPECT_TRUE(screen->canvasGroup->interactable);
    // Takes index 1 when the first sprite is the current picture and index 0 otherwise. Choosing
    // the current picture again could not show whether the choice was stored.
    const std::size_t other = screen->icons->sprites[0]->assetName == before ? 1 : 0;
    const std::string chosen = screen->icons->sprites[other]->assetName;
    screen->SelectIcon(int(other));
    rig->Wait(1);
    EXPECT_EQ(exits, 2);
    EXPECT_EQ(BackendSystem::DisplayPic(), chosen);
}
