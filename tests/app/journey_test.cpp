#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iostream>
#include <sstream>

#include "backend/backend_system.h"
#include "backend/viewers/user_characters_viewer.h"
#include "engine/core/main_loop.h"
#include "engine/ui/label.h"
#include "foundation/scene_names.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/widgets/character_huds.h"
#include "menus/landing/landing_page.h"
#include "rig/temporary_folder.h"
#include "support/game_test.h"

namespace {

// A new player's first session, as they would play it: the terms, the tutorial match and its
// results, a nickname, the landing page, a mode, two more matches, and a change of settings.
constexpr std::string_view kTutorial = R"(
    until text ACCEPT
    wait 1
    tap ACCEPT
    until scene GameScene_OrbRush
    autopilot 200
    until scene Team Result Page
)";

constexpr std::string_view kNickname = R"(
    tap Name Input
    key Backspace
    key Backspace
    key Backspace
    key Backspace
    key Backspace
    key Backspace
    key Backspace
    key Backspace
    key Backspace
    key Backspace
    type Brawler
    tap CONFIRM
    until text Brawler
)";

constexpr std::string_view kAnotherMatch = R"(
    tap PLAY
    until scene Matchmaking
    until text Players found 2
    until scene GameScene_OrbRush
    autopilot 200
    until scene Team Result Page
)";

constexpr std::string_view kLastSteps = R"(
    tap Settings
    wait 0.6
    tap Music
    tap Close
    wait 0.6
    tap Mode/Face
    until scene Select Game Mode
    tap Orb Rush
    until scene Landing Page
    wait 5
    check cache
)";

void Expect(bool isTrue, const std::string& what) {
    if (!isTrue) {
        throw RigError("expected " + what);
    }
}

/// The rating bar counts from the rating before the match to the one after it.
void ExpectTheBarsToFill(Rig& rig) {
    const Ref<CharacterProgressionHUD> growth = FindFirst<CharacterProgressionHUD>();
    const std::string after =
        std::to_string(BackendSystem::UserCharactersViewer::GetSelected().mmr);
    Expect(growth->mmr->Text() != after, "the rating to start from the one before the match");
    rig.Until([&] { return growth->mmr->Text() == after; }, "the rating bar to fill", 5);
}

/// The season points of the match fly into the season bar on the landing page.
void ExpectThePointsToFlyIn(Rig& rig) {
    rig.Until([] { return LandingHandover::s_seaonPointsEarned == 0; },
              "the season points to arrive", 5);
}

/// Takes the mission reward, if the last match completed one, and waits for its points.
void TakeMissionReward(Rig& rig) {
    rig.Wait(1);
    if (rig.Shows("MISSION COMPLETE!")) {
        RunScript(rig, "tap OK\nwait 5");
    }
}

/// Plays the first session in a process of its own, which then quits; what the landing page showed
/// last is left in `landing.txt`.
pid_t PlayFirstSession(const std::filesystem::path& dataFolder) {
    const pid_t game = fork();
    if (game != 0) {
        return game;
    }
    try {
        Rig rig({.dataFolder = dataFolder});
        RunScript(rig, kTutorial);
        ExpectTheBarsToFill(rig);
        RunScript(rig, "tap OK\nuntil scene Set Nickname Page");
        // What the match earned waits until the player has a name and can see it arrive.
        const int earned = LandingHandover::s_seaonPointsEarned;
        Expect(earned > 0, "season points for the tutorial match");
        rig.Wait(3);
        Expect(LandingHandover::s_seaonPointsEarned == earned, "the points to wait");
        RunScript(rig, kNickname);
        ExpectThePointsToFlyIn(rig);
        for (int match = 0; match < 2; ++match) {
            RunScript(rig, kAnotherMatch);
            ExpectTheBarsToFill(rig);
            RunScript(rig, "tap OK\nuntil scene Landing Page");
            ExpectThePointsToFlyIn(rig);
            TakeMissionReward(rig);
        }
        RunScript(rig, kLastSteps);
        std::ofstream(dataFolder / "landing.txt") << rig.Describe();
        // As the window's close button does.
        MainLoop::Quit();
        rig.Step();
        rig.Step();
    } catch (const RigError& error) {
        const bool hasQuit = std::string_view(error.what()) == "the game has quit";
        if (!hasQuit) {
            std::cerr << error.what() << '\n';
        }
        _exit(hasQuit ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    std::cerr << "the game did not quit\n";
    _exit(EXIT_FAILURE);
}

std::string Read(const std::filesystem::path& file) {
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

using Journey = GameTest;

TEST_F(Journey, ANewPlayerPlaysQuitsAndFindsEverythingAsLeft) {
    const TemporaryFolder folder;
    const pid_t firstSession = PlayFirstSession(folder.path);
    int status = 0;
    ASSERT_EQ(waitpid(firstSession, &status, 0), firstSession);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the first session failed";

    // Within four seconds of the launch, the intro included.
    Launch({.dataFolder = folder.path});
    rig->UntilScene(SceneNames::LANDING_PAGE, 4);
    rig->Wait(1);
    EXPECT_EQ(rig->Describe(), Read(folder.path / "landing.txt"));
    EXPECT_EQ(BackendSystem::UserCharactersViewer::GetTotalGamesPlayed(), 3);
    EXPECT_EQ(SoundManager::Instance()->MasterVolume_BGM(), 0);
    Play("tap Settings\nwait 0.6\nuntil text OFF\ncheck cache");
}

}  // namespace
