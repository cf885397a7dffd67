#include "backend/startup/warm_up.h"
#include "engine/core/main_loop.h"
#include "engine/render/renderer.h"
#include "engine/ui/controls.h"
#include "foundation/game_globals.h"
#include "foundation/widgets/message_boxes.h"
#include "meta/modules/split_test.h"
#include "rig/prepared_account.h"
#include "services/device/desktop_device.h"
#include "support/account_test.h"
#include "support/ensure_scene.h"

namespace {

constexpr const char* kFailure = "Failed to Login, try again later";

class DeviceWithoutBrowser : public DesktopDevice {
public:
    using DesktopDevice::DesktopDevice;
    bool OpenUrl(const std::string& url) override {
        opened.push_back(url);
        return true;
    }

    std::vector<std::string> opened;
};

class StartUp : public GameTest {
protected:
    void LaunchOnNoScene() {
        Launch({.firstScene = ""});
        EnsureScene("Landing Page");
    }

    void ExpectLoginToStopAt(const std::string& message) {
        rig->OpenScene("Login Page");
        rig->Wait(3);
        EXPECT_TRUE(rig->Shows(message)) << rig->Describe();
        EXPECT_EQ(FindAll<AlertMessageBox>().size(), 1U);
        EXPECT_EQ(Scenes::ActiveName(), "Login Page");
    }
};

TEST_F(StartUp, AFirstLaunchWaitsForTheTermsThenFillsTheBarAndStartsAMatch) {
    Play("until text ACCEPT\nwait 5");
    EXPECT_FALSE(BackendSystem::IsLoggedIn());
    Play("tap ACCEPT\nuntil scene Login Page");

    const Ref<Slider> bar = FindFirst<Slider>();
    std::vector<float> shown;
    bar->OnValueChanged.Add(bar, [&](float value) { shown.push_back(value); });
    rig->UntilScene("GameScene_OrbRush", 5);

    EXPECT_TRUE(std::ranges::is_sorted(shown));
    EXPECT_EQ(shown.back(), 1);
    EXPECT_TRUE(TutorialSession::IsTutorial);
    Play("wait 1\ncheck cache");
}

TEST_F(StartUp, AReturningPlayerReachesTheLandingPageOnTheSameAccount) {
    LaunchOnNoScene();
    PrepareAccount(*rig);
    const std::string id = BackendSystem::GamerId();
    Play("scene Intro\nuntil scene Landing Page");
    EXPECT_EQ(BackendSystem::GamerId(), id);
    EXPECT_FALSE(TutorialSession::IsTutorial);
}

TEST_F(StartUp, TheLaunchMakesTheFirstMenusPicturesOnceTheLogoHoldsStill) {
    LaunchOnNoScene();
    PrepareAccount(*rig);
    rig->OpenDisplay();
    Play("scene Intro\nwait 1");
    EXPECT_GT(WarmUp::Pending(), 0) << "the sweets are still dropping";
    Play("until scene Login Page");
    EXPECT_EQ(WarmUp::Pending(), 0);

    // A picture made in the frame that first shows it would add the draws of its photograph.
    Play("until scene Landing Page");
    for (const char* scene : {"Landing Page", "Select Game Mode", "Matchmaking"}) {
        if (!Scenes::IsLoaded(scene)) {
            rig->OpenScene(scene);
        }
        rig->Draw();
        const int first = Renderer::LastFrame().drawCalls;
        rig->Draw();
        EXPECT_EQ(first, Renderer::LastFrame().drawCalls) << scene;
    }
}

TEST_F(StartUp, EachRefusedCallEndsInOneBoxThatQuits) {
    LaunchOnNoScene();
    const std::pair<const char*, const char*> refusals[] = {
        {"connect", "Get Cloud Fail: "}, {"account.create", kFailure},
        {"profile.read", kFailure},      {"account.login", "Login Fail: "},
        {"game.read", kFailure},         {"values.read", kFailure},
        {"ledger.balance", kFailure},    {"ledger.history", kFailure},
        {"batch.GetFriends", kFailure},  {"batch.GetTime", kFailure},
    };
    for (const auto& [operation, message] : refusals) {
        SCOPED_TRACE(operation);
        rig->Backend().FailNext(operation);
        ExpectLoginToStopAt(message);
    }
    rig->Tap("Quit");
    EXPECT_TRUE(MainLoop::IsQuitting());
}

TEST_F(StartUp, ALoaderThatThrowsEndsInTheBoxToo) {
    LaunchOnNoScene();
    SplitTest::Settings().campaigns.push_back({.name = "Without variants"});
    ExpectLoginToStopAt(kFailure);
}

TEST_F(StartUp, TablesOfAnotherVersionLeadToTheStore) {
    LaunchOnNoScene();
    const auto device = std::make_shared<DeviceWithoutBrowser>(rig->DataFolder());
    Device::Install(device);
    rig->Backend().data.gameStore.Set("Version", "next");

    ExpectLoginToStopAt("Game Value Version Mismatch! Please update the game!");
    rig->Tap("OK");
    EXPECT_EQ(device->opened.size(), 1U);
    EXPECT_TRUE(MainLoop::IsQuitting());
}

TEST_F(StartUp, AFirstModeWithoutAMapFallsBackOnTheLandingPage) {
    LaunchOnNoScene();
    SplitTest::Settings().campaigns.front().variants = {{"lost", "No Such Mode"}};
    Play("scene Login Page\nuntil scene Landing Page");
}

}  // namespace
