#include "backend/split_tests/split_test.h"
#include "backend/startup/warm_up.h"
#include "engine/audio/sound_channel.h"
#include "engine/audio/synthesizer.h"
#include "engine/content/content.h"
#include "engine/core/main_loop.h"
#include "engine/render/gl.h"
#include "engine/render/renderer.h"
#include "engine/ui/controls.h"
#include "foundation/game_globals.h"
#include "foundation/widgets/message_boxes.h"
#include "rig/prepared_account.h"
#include "services/device/desktop_device.h"
#include "services/sign_in/credential_store.h"
#include "services/storage/stored_settings.h"
#include "support/account_test.h"
#include "support/ensure_scene.h"
#include "support/first_match.h"

#include <cmath>
#include <fstream>
#include <regex>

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
    EXPECT_EQ(DescribeMatchSetUp(), kFirstMatchSetUp);
}

TEST_F(StartUp, AReturningPlayerReachesTheLandingPageOnTheSameAccount) {
    LaunchOnNoScene();
    PrepareAccount(*rig);
    const std::string id = BackendSystem::GamerId();
    Play("scene Intro\nuntil scene Landing Page");
    EXPECT_EQ(BackendSystem::GamerId(), id);
    EXPECT_FALSE(TutorialSession::IsTutorial);
}

TEST_F(StartUp, AReturningPlayersLoginWaitsForLittleMoreThanTheBar) {
    LaunchOnNoScene();
    PrepareAccount(*rig);
    rig->OpenScene("Login Page");
    int frames = 0;
    for (; Scenes::ActiveName() != "Landing Page" && frames < 120; ++frames) {
        rig->Step();
    }
    // The bar's ease from empty takes 44 frames, and begins once the cloud's handle is in: the
    // login's eight steps must not take a frame each on top, nor what the game waits for besides
    // the cache (the notifications and the analytics), which is readied meanwhile.
    EXPECT_LE(frames, 44);
}

// On a busy machine the bar eases by time, so its slow frames hold the player no longer than sixty
// a second would: 44 sixtieths to come within the snap of full and one more to jump there.
TEST_F(StartUp, ABusyMachinesBarFillsInTheTimeThatSixtyFramesASecondTake) {
    LaunchOnNoScene();
    PrepareAccount(*rig);
    rig->OpenScene("Login Page");
    const Ref<Slider> bar = FindFirst<Slider>();
    constexpr double kBusyFrame = 0.1;
    double eased = 0;
    while (Scenes::ActiveName() != "Landing Page" && eased < 3) {
        const bool isEasing = bar->Value() > 0;
        rig->GetEngine().Step(kBusyFrame);
        eased += isEasing || bar->Value() > 0 ? kBusyFrame : 0;
    }
    EXPECT_EQ(Scenes::ActiveName(), "Landing Page");
    EXPECT_LE(eased, std::ceil(45 / 60.0 / kBusyFrame) * kBusyFrame);
}

/// What became of a stored file between two launches.
enum class Harm { Whole, Damaged, Empty, Missing, WithoutId, WrongSecret };

void Inflict(const std::filesystem::path& file, Harm harm, const std::string& secret = "") {
    if (harm == Harm::Damaged) {
        std::ofstream(file) << "{ rubbish";
    } else if (harm == Harm::Empty) {
        std::ofstream{file};
    } else if (harm == Harm::Missing) {
        std::filesystem::remove(file);
    } else if (harm == Harm::WithoutId) {
        // As stored before the id was kept beside the secret.
        std::ofstream(file) << R"({"GamerSecret": ")" << secret << R"("})";
    } else if (harm == Harm::WrongSecret) {
        std::ofstream(file) << R"({"GamerSecret": "another account's"})";
    }
}

TEST_F(StartUp, WhatIsLeftOfTheStoredFilesFindsTheAccountOrMakesAGuestAndSaysWhich) {
    using enum Harm;
    LaunchOnNoScene();
    PrepareAccount(*rig);
    const BackendPlayer stored(rig->Backend(), BackendSystem::gamer()->Id(),
                               BackendSystem::gamer()->Secret());
    const std::filesystem::path folder = rig->DataFolder();
    StoredSettings::Close();
    const std::filesystem::path kept = folder / "kept";
    std::filesystem::create_directory(kept);
    for (const char* file : {StoredSettings::kFileName, "credentials.json"}) {
        std::filesystem::copy_file(folder / file, kept / file);
    }

    const std::string lost = "nothing left here names an account, so a new guest account is made";
    const std::string opened = "the account ID is opened again with the secret kept on this device";
    const std::string noSecret =
        "the account ID has no secret left here to open it with, so a new guest account is made, "
        "and ID is kept in the backend as it was";
    const struct {
        Harm settings;
        Harm credentials;
        bool isSameAccount;
        std::string line;
    } cases[] = {
        {Whole, Whole, true, ""},
        {Whole, WithoutId, true, ""},
        {Whole, WrongSecret, false,
         "the account ID refuses the secret kept on this device, so a new guest account is made, "
         "and ID is kept in the backend as it was"},
        {Whole, Damaged, false,
         "credentials.json was damaged and is set aside as FILE; " + noSecret},
        {Whole, Empty, false, "credentials.json was empty and is set aside as FILE; " + noSecret},
        {Whole, Missing, false, "credentials.json was missing; " + noSecret},
        {Damaged, Whole, true, "settings.db was damaged and is set aside as FILE; " + opened},
        {Empty, Whole, true, "settings.db was empty and is set aside as FILE; " + opened},
        {Missing, Whole, true, "settings.db was missing; " + opened},
        {Missing, WithoutId, false,
         "settings.db was missing; the secret left here names no account, so a new guest account "
         "is made"},
        {Damaged, Damaged, false,
         "settings.db was damaged and is set aside as FILE; credentials.json was damaged and is "
         "set aside as FILE; " +
             lost},
        {Damaged, Empty, false,
         "settings.db was damaged and is set aside as FILE; credentials.json was empty and is set "
         "aside as FILE; " +
             lost},
        {Damaged, Missing, false,
         "settings.db was damaged and is set aside as FILE; credentials.json was missing; " + lost},
        {Empty, Damaged, false,
         "settings.db was empty and is set aside as FILE; credentials.json was damaged and is set "
         "aside as FILE; " +
             lost},
        {Empty, Empty, false,
         "settings.db was empty and is set aside as FILE; credentials.json was empty and is set "
         "aside as FILE; " +
             lost},
        {Empty, Missing, false,
         "settings.db was empty and is set aside as FILE; credentials.json was missing; " + lost},
        {Missing, Damaged, false, "credentials.json was damaged and is set aside as FILE; " + lost},
        {Missing, Empty, false, "credentials.json was empty and is set aside as FILE; " + lost},
        // Nothing tells this from a first launch.
        {Missing, Missing, false, ""},
    };
    for (const auto& [settings, credentials, isSameAccount, line] : cases) {
        SCOPED_TRACE(testing::Message() << int(settings) << " " << int(credentials));
        for (const char* file : {StoredSettings::kFileName, "credentials.json"}) {
            std::filesystem::copy_file(kept / file, folder / file,
                                       std::filesystem::copy_options::overwrite_existing);
        }
        Inflict(folder / "credentials.json", credentials, stored.secret);
        Inflict(folder / StoredSettings::kFileName, settings);
        std::vector<std::string> warnings;
        Log::Observe([&](Log::Level level, std::string_view text) {
            if (level == Log::Level::Warning) {
                warnings.emplace_back(text);
            }
        });
        StoredSettings::Open(folder);
        CredentialStore::Use(
            std::make_shared<CredentialStore>(folder, CredentialStore::Keyring::Avoid));
        rig->OpenScene("Login Page");
        rig->Until([] { return Scenes::ActiveName() != "Login Page"; }, "the login");
        Log::Observe({});

        EXPECT_EQ(BackendSystem::gamer()->Id() == stored.id, isSameAccount);
        EXPECT_EQ(BackendSystem::GamerId(), BackendSystem::gamer()->Id());
        // The next launch needs nothing that this one put back.
        EXPECT_EQ(CredentialStore::Current().Get("GamerId"), BackendSystem::gamer()->Id());
        // A refused secret is kept aside, not written over by the new guest's.
        EXPECT_EQ(CredentialStore::Current().Get("RefusedGamerSecret." + stored.id),
                  credentials == WrongSecret ? "another account's" : "");
        std::string said;
        for (const std::string& warning : warnings) {
            if (std::regex_search(warning,
                                  std::regex("settings|credentials|guest account|opened again"))) {
                said += (said.empty() ? "" : "\n") + warning;
            }
        }
        said = std::regex_replace(said, std::regex(stored.id), "ID");
        said = std::regex_replace(said, std::regex("/[^ ;]*\\.damaged-[0-9]+"), "FILE");
        EXPECT_EQ(said, line);
        StoredSettings::Close();
    }
    // A new guest leaves the old account alone.
    EXPECT_EQ(BackendPlayer(rig->Backend(), stored.id, stored.secret).Coins(), 100);
}

TEST_F(StartUp, TheLaunchMakesTheFirstMenusPicturesOnceTheLogoHoldsStill) {
    LaunchOnNoScene();
    PrepareAccount(*rig);
    rig->OpenDisplay();
    ASSERT_TRUE(SoundChannel::OpenRenderer(Synthesizer::kSampleRate));
    Play("scene Intro\nwait 1");
    EXPECT_GT(WarmUp::Pending(), 0) << "the sweets are still dropping";
    Play("until scene Splash Scene");
    // The splash starts its tune as it opens, and would otherwise make its samples then.
    const int tunes = Synthesizer::Rendered();
    Play("until scene Login Page");
    EXPECT_EQ(WarmUp::Pending(), 0);
    EXPECT_EQ(Synthesizer::Rendered(), tunes);
    SoundChannel::CloseDevice();

    // A picture made in the frame that first shows it would add the draws of its photograph.
    // Both frames are drawn whole, since the second would otherwise draw only what moved.
    Play("until scene Landing Page");
    for (const char* scene :
         {"Landing Page", "Select Game Mode", "Matchmaking", "Select Character", "Change Icon"}) {
        if (!Scenes::IsLoaded(scene)) {
            rig->OpenScene(scene);
        }
        Renderer::RedrawAll();
        rig->Draw();
        const int first = Renderer::LastFrame().drawCalls;
        Renderer::RedrawAll();
        rig->Draw();
        EXPECT_EQ(first, Renderer::LastFrame().drawCalls) << scene;
    }
    // Nor does a match's first frame wait on its graphics programs.
    const int compiled = gl::Shader::Compiled();
    rig->OpenScene("GameScene_BattleRoyale");
    rig->Draw();
    EXPECT_EQ(gl::Shader::Compiled(), compiled);
}

// On a busy machine every frame runs long. The intro's warm-up must not hold the intro past its
// own end, nor go on in the splash's frames, which keep the player from the game: what it has not
// made by then is left to the menus that show it.
TEST_F(StartUp, ABusyMachinesIntroEndsOnTimeAndLeavesTheRestOfItsWarmUpToTheMenus) {
    LaunchOnNoScene();
    PrepareAccount(*rig);
    rig->OpenDisplay();
    rig->OpenScene("Intro");
    // Its warm-up begins at 1.1 s, and the intro moves on at 2.2 s.
    constexpr double kBusyFrame = 0.25;
    double now = 0;
    int left = -1;
    for (; !Scenes::IsLoaded("Login Page") && now < 5; now += kBusyFrame) {
        rig->GetEngine().Step(kBusyFrame);
        if (left >= 0) {
            EXPECT_EQ(WarmUp::Pending(), left) << "a step begun at " << now + kBusyFrame << " s";
        } else if (now + 2 * kBusyFrame >= 2.2) {
            // The last frame that a step could begin in and still end before the intro does.
            left = WarmUp::Pending();
        }
    }
    EXPECT_GT(left, 0);
    EXPECT_LE(now, 2.2 + 3 * kBusyFrame) << "the intro's end, then the splash's two frames";
}

// The rig opens a drawn match straight after the login, and should draw what a player sees then.
TEST_F(StartUp, WhatTheStartUpScreensMakeCanBeMadeAtOnce) {
    LaunchOnNoScene();
    PrepareAccount(*rig);
    rig->OpenDisplay();
    WarmUp::MakeAll(*Content::Template("scenes/startup/warm_up")->Get<WarmUp>());
    EXPECT_EQ(WarmUp::Pending(), 0);
    // Every hero's portrait is taken already, and every map's graphics programs compiled.
    rig->OpenScene("Select Character");
    Renderer::RedrawAll();
    rig->Draw();
    const int first = Renderer::LastFrame().drawCalls;
    Renderer::RedrawAll();
    rig->Draw();
    EXPECT_EQ(first, Renderer::LastFrame().drawCalls);
    const int compiled = gl::Shader::Compiled();
    rig->OpenScene("GameScene_OrbRush");
    rig->Draw();
    EXPECT_EQ(gl::Shader::Compiled(), compiled);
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
