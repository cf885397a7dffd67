/*
 * Opens scenes of the full game and checks both sides of the developer tools: their own pages have
 * to work, and in the scenes of the game no cheat may stay behind. Most tests log in, open a page
 * and then drive it with short scripts of taps and waits, reading the result from labels, buttons
 * and static state. The helpers at the top decide which scenes count as the game's and which
 * objects count as tools, so a new tool has to be added there to be covered.
 */
#include <algorithm>
#include <set>

#include "analytics/game/my_game_analytics_tracker.h"
#include "analytics/module/analytics_module.h"
#include "backend/viewers/user_balance_viewer.h"
#include "characters/player_handler.h"
#include "devtools/cheats/backend_ui.h"
#include "devtools/cheats/cheat_button.h"
#include "devtools/cheats/game_cheat_hud.h"
#include "devtools/pages/analytics_test.h"
#include "devtools/pages/event_demos.h"
#include "devtools/pages/probes.h"
#include "devtools/pages/split_test_demo.h"
#include "engine/content/content.h"
#include "engine/render/camera.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "menus/landing/landing_page.h"
#include "support/game_test.h"

namespace {

/// The scenes that the game itself can open: all but the developers' own.
std::vector<std::string> GameScenes() {
    const std::vector<std::string> developers = Content::SceneNames("scenes/devtools");
    std::vector<std::string> scenes = Content::SceneNames();
    // The developers' scenes are found by their folder, so a new page put there is left out
    // without a change here.
    std::erase_if(
        scenes, [&](const std::string& name) { return std::ranges::count(developers, name) > 0; });
    return scenes;
}

/// Every object on which a cheat or a test page could still act.
std::vector<std::string> LiveDeveloperTools() {
    std::vector<std::string> found;
    // The type is passed as an empty std::type_identity value, from which the compiler deduces T;
    // a template argument cannot be written plainly in a call to a lambda. Inactive objects are
    // searched too, because a hidden cheat could still be switched on.
    const auto collect = [&found]<class T>(std::type_identity<T>, const char* what) {
        for (const Ref<T>& tool : FindAll<T>(Inactive::Include)) {
            found.push_back(std::string(what) + " on " + tool->GetEntity()->Path());
        }
    };
    collect(std::type_identity<CheatButton>(), "CheatButton");
    collect(std::type_identity<GameCheatHUD>(), "GameCheatHUD");
    collect(std::type_identity<BackendUi>(), "BackendUi");
    collect(std::type_identity<AnalyticsTest>(), "AnalyticsTest");
    collect(std::type_identity<BackendHookTest>(), "BackendHookTest");
    collect(std::type_identity<TimeTest>(), "TimeTest");
    collect(std::type_identity<CopyGameID>(), "CopyGameID");
    collect(std::type_identity<SplitTestDemo>(), "SplitTestDemo");
    collect(std::type_identity<WelcomeChallenge::WelcomeChallengeDemo>(), "WelcomeChallengeDemo");
    collect(std::type_identity<GoldCandyMadness::GoldCandyMadnessDemo>(), "GoldCandyMadnessDemo");
    collect(std::type_identity<GoldCandyMadness::GoldCandyMadnessModuleTest>(),
            "GoldCandyMadnessModuleTest");
    // The landing page holds its cheat panel as a member, so the search by type above does not
    // cover it.
    for (const Ref<Landing::LandingPage>& page : FindAll<Landing::LandingPage>()) {
        if (page->cheatHUD.panel) {
            found.emplace_back("the landing page's cheat panel");
        }
    }
    return found;
}

class DeveloperTools : public GameTest {
protected:
    void Open(std::string_view scene) {
        // The login comes before the page, and the extra frame lets the new scene's objects start
        // before a test looks at them.
        Play("login");
        rig->OpenScene(scene);
        rig->Step();
    }

    /// The text of the first label on the object of this name or below it.
    static std::string LabelText(std::string_view name) {
        for (const Ref<Label>& label : FindAll<Label>(Inactive::Include)) {
            // Climbs from the label to the root, where the parent is empty. If several labels lie
            // below the named object, the first one found decides.
            for (Ref<Entity> at = label->GetEntity(); at; at = at->Parent()) {
                if (at->name == name) {
                    return label->Text();
                }
            }
        }
        // An empty text is a valid answer that some tests expect, so a name that is not found must
        // not look like one.
        throw std::runtime_error("no label on " + std::string(name));
    }
};

TEST_F(DeveloperTools, TheLineUpShowsEveryCharacterWholeOnANarrowScreen) {
    // A 4:3 window shows less to the left and right than a wide one, which makes it the harder
    // case for the line-up.
    Launch({.size = {1024, 768}});
    Play("login Tumbo\nline up");
    const std::vector<Ref<PlayerHandler>> characters = FindAll<PlayerHandler>();
    // Without this, an empty line-up would pass, since the loop would have nothing to check.
    ASSERT_GT(characters.size(), 20);
    // About a character's half width, in metres.
    constexpr float kHalfWidth = 1.2F;
    for (const Ref<PlayerHandler>& character : characters) {
        for (const float side : {-kHalfWidth, kHalfWidth}) {
            const Vec3 seen =
                Camera::Main()->WorldToViewport(character->Position() + kRight * side);
            EXPECT_TRUE(seen.x > 0 && seen.x < 1)
                << character->GetEntity()->name << " at " << seen.x;
        }
    }
}

TEST_F(DeveloperTools, EveryCheatOfTheGameRemovesItselfAsItsSceneStarts) {
    Play("login");
    std::set<std::string> holders;
    // This listener looks as a scene is loaded, when the tools still exist; the check in the loop
    // looks after OpenScene has returned, when they must be gone. The two moments together show
    // that the tools removed themselves.
    Scenes::OnLoaded.Add(Owner::App(), [&holders](const std::string& scene) {
        if (!LiveDeveloperTools().empty()) {
            holders.insert(scene);
        }
    });
    for (const std::string& scene : GameScenes()) {
        SCOPED_TRACE(scene);
        rig->OpenScene(scene);
        EXPECT_THAT(LiveDeveloperTools(), testing::IsEmpty());
    }
    // They were there as the scenes were built, or the sweep would prove nothing.
    EXPECT_THAT(holders, testing::IsSupersetOf({"Landing Page", "Select Character",
                                                "GameScene_Payload", "Splash Scene"}));
}

TEST_F(DeveloperTools, APayloadMatchStartsWithoutItsCheatPanel) {
    Open("Landing Page");
    int clicks = 0;
    // Both callbacks are assigned while no cheat panel exists. That must neither create one nor
    // run a callback by itself.
    GameCheatHUD::AssignOnWinClick({Owner::App(), [&clicks] { ++clicks; }});
    GameCheatHUD::AssignOnLoseClick({Owner::App(), [&clicks] { ++clicks; }});
    rig->Step();
    EXPECT_THAT(FindAll<GameCheatHUD>(Inactive::Include), testing::IsEmpty());
    EXPECT_EQ(clicks, 0);
}

TEST_F(DeveloperTools, TheAnalyticsPageCyclesTheEndpointAndStartsTheModuleOnce) {
    Open("Analytics Test");
    // There are three endpoints, so the fourth tap shows that the cycle returns to its first step.
    for (const char* next : {"ADJUST", "FIREBASE", "AMPLITUDE", "ADJUST"}) {
        rig->Tap("End Point");
        EXPECT_EQ(LabelText("End Point"), next);
    }
    const Ref<AnalyticsTest> page = FindFirst<AnalyticsTest>();
    Play("tap Init\nwait 0.5");
    EXPECT_TRUE(Corvex::Analytics::AnalyticsModule::isInitialized());
    // The button for starting goes dead after its first use, which is what keeps the module from
    // being started twice; the one for conversion data comes alive in its place.
    EXPECT_FALSE(page->initButton->interactable);
    EXPECT_TRUE(page->setDummyConversionDataButton->interactable);
    Play("tap Dummy Conversion\ntap Block Events\ntap Block Events\ntap User Data");
}

TEST_F(DeveloperTools, TheBonusMatchStandInPaysItsPurseAndOpensTheLandingPage) {
    Open("Gold Candy Madness Module Test");
    // The purse differs from run to run between 10 and 99, so it is read from the page, and before
    // the tap on End, which leaves that page.
    const int coins = FindFirst<GoldCandyMadness::GoldCandyMadnessModuleTest>()->coins;
    EXPECT_GE(coins, 10);
    EXPECT_LE(coins, 99);
    EXPECT_EQ(LabelText("Coins"), "Coins: " + std::to_string(coins));
    const int before = BackendSystem::UserBalanceViewer::GetCoinCount();
    Play("tap End\nuntil scene Landing Page\nwait 1");
    // The same amount has to arrive twice: in the player's balance, and in the handover from which
    // the landing page learns what was earned.
    EXPECT_EQ(BackendSystem::UserBalanceViewer::GetCoinCount(), before + coins);
    EXPECT_EQ(LandingHandover::CoinsEarned, coins);
}

TEST_F(DeveloperTools, TheWelcomeChallengePageShowsAChallengeOnlyOnceOneIsChosen) {
    Open("Welcome Challenge Demo");
    rig->Wait(0.5);
    EXPECT_EQ(LabelText("Details"), "");
    const Ref<Button> claim = FindFirst<WelcomeChallenge::WelcomeChallengeDemo>()->claimbutton;
    EXPECT_FALSE(claim->GetEntity()->IsActive());
    Play("tap Win 1 Game 1 / 5\nwait 0.2");
    // The chosen challenge stands at 0 of 1, so its details appear while the claim button stays
    // hidden.
    EXPECT_EQ(LabelText("Details"), "Win 1 Game\n0/1");
    EXPECT_FALSE(claim->GetEntity()->IsActive());
    Play("tap Refresh\nwait 0.2");
    // A refresh must leave one page, not a second one beside the first.
    EXPECT_EQ(FindAll<WelcomeChallenge::WelcomeChallengeDemo>().size(), 1U);
    EXPECT_TRUE(rig->Shows("Unlock 2 Characters 1 / 5"));
}

TEST_F(DeveloperTools, F1OpensTheClockPageAgain) {
    Open("Probes");
    const Ref<TimeTest> first = FindFirst<TimeTest>();
    rig->Wait(1.5);
    // A default DateTime means that no time has arrived yet.
    EXPECT_NE(first->utcNow, DateTime());
    rig->Press(Key::F1);
    rig->Step(3);
    // The reference turns empty once its object is destroyed. Together with the next check this
    // shows a newly built page and not the old one still standing.
    EXPECT_FALSE(first);
    EXPECT_TRUE(FindFirst<TimeTest>());
}

}  // namespace
