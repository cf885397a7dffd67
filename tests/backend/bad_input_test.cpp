/*
 * Checks that the game survives damaged, locked or oddly shaped stored data and being killed while
 * it runs. Some tests start a second game in a child process on a shared data folder, so that it
 * can exit or be killed like a real one, and then open the same folder again. Others log in
 * repeatedly within one rig after changing what is stored. In each case the account must either
 * load or fail cleanly without its file being altered.
 */
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iostream>
#include <sstream>
#include <thread>

#include "backend/backend_system.h"
#include "backend/login/credential_keys.h"
#include "backend/records/user_characters.h"
#include "backend/records/user_milestones.h"
#include "backend/viewers/user_game_mode_progression_viewer.h"
#include "backend/viewers/user_quest_viewer.h"
#include "engine/core/log.h"
#include "engine/core/main_loop.h"
#include "rig/account.h"
#include "rig/backend_player.h"
#include "services/cloud/gamer.h"
#include "services/cloud/local/local_backend.h"
#include "services/storage/stored_settings.h"
#include "support/game_test.h"

using namespace std::chrono_literals;
using std::filesystem::path;

namespace {

std::string BytesOf(const path& file) {
    std::ostringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return bytes.str();
}

/// Starts a game of its own on the folder, which does `play` and exits.
pid_t StartAnotherGame(const path& dataFolder, const std::function<void(Rig&)>& play) {
    // The parent gets the process id at once and must wait for the child itself; only the child
    // goes on below.
    const pid_t game = fork();
    if (game != 0) {
        return game;
    }
    try {
        // The rig lives inside the try block so that it is closed before _exit, which runs no
        // destructors for locals.
        Rig rig({.dataFolder = dataFolder, .firstScene = ""});
        play(rig);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        // With _exit the child neither returns into its copy of the test run nor runs the exit
        // handlers inherited from the parent.
        _exit(EXIT_FAILURE);
    }
    _exit(EXIT_SUCCESS);
}

bool Succeeds(pid_t game) {
    int status = 0;
    // A status of 0 means a normal exit with code 0; death by a signal gives another value.
    return waitpid(game, &status, 0) == game && status == 0;
}

struct Trouble {
    const char* name;
    void (*cause)(const path& database);
};

// GoogleTest finds this by its name and uses it to show the parameter, instead of dumping the
// bytes of the struct.
void PrintTo(const Trouble& trouble, std::ostream* stream) {
    *stream << trouble.name;
}

/// An account that has logged in before, and whose file was then spoilt.
class UnusableDatabaseTest : public GameTest, public testing::WithParamInterface<Trouble> {};

// Kept outside the function because the lock lasts only as long as this connection and its open
// transaction.
std::optional<Database> otherProgram;

void Lock(const path& database) {
    otherProgram = Database::Open(database);
    // IMMEDIATE takes the write lock at once, without having to change anything in the file.
    otherProgram->Execute("BEGIN IMMEDIATE");
}

const Trouble kTroubles[] = {
    {"Damaged", [](const path& file) { std::filesystem::resize_file(file, 9000); }},
    {"Newer", [](const path& file) { Database::Open(file).Execute("PRAGMA user_version = 99"); }},
    {"Locked", Lock},
};

/// Gives a value each of the wrong shapes in turn: at its top, and at each place inside it.
void ForEachMisshaping(const Bundle& value, const std::function<void(const Bundle&)>& use) {
    static const Bundle::List wrong =
        Json("[null, -2147483648, 2147483647, 'x', {}, [], [1, [], 'x', null, {}, -1, 1e99, 8, 9]]")
            .AsList();
    // Each place is given seven wrong values. A record such as {'orbRush': 1} therefore yields 14
    // forms: seven in place of the whole and seven in place of the 1.
    std::ranges::for_each(wrong, use);
    for (const auto& [key, member] : value.AsObject()) {
        // Each level wraps the callback to put the changed member back into a copy of its parent,
        // so the caller always receives a complete value with one thing wrong.
        ForEachMisshaping(member,
                          [&, &key = key](const Bundle& it) { use(Bundle(value).Set(key, it)); });
    }
    // Only the first item of a list is misshapen; the others keep their right shape beside it.
    if (!value.AsList().empty()) {
        ForEachMisshaping(value.AsList().front(), [&](const Bundle& item) {
            Bundle list = value;
            list.EditList().front() = item;
            use(list);
        });
    }
}

// Reports a first place in Orb Rush and waits until the backend has dealt with it. Somebody must
// be logged in.
void EndMatch(Rig& rig) {
    const Bundle report = Bundle::Of(
        {{"placement", 1},
         {"gameMode", "Orb Rush"},
         {"mapID", 0},
         {"gameModeProgression", BackendSystem::UserGameModeProgressionViewer::GetAsBundle()},
         {"USER_QUESTS", BackendSystem::UserQuestViewer::GetAsBundle()}});
    BackendSystem::InvokeUserBatchWithParams("GameEnd", report);
    SettleBackend(rig);
}

using BadInputTest = GameTest;

}  // namespace

TEST_P(UnusableDatabaseTest, EndsInTheFailureBoxAndIsLeftUntouched) {
    const TemporaryFolder folder;
    const path file = folder.path / Game::kBackendFileName;
    ASSERT_TRUE(Succeeds(StartAnotherGame(folder.path, LogIn)));
    // Moves what is still in the write-ahead log into the main file, so that the damage and the
    // byte comparison concern the whole database.
    Database::Open(file).Execute("PRAGMA wal_checkpoint(TRUNCATE)");
    GetParam().cause(file);
    const std::string before = BytesOf(file);

    Launch({.dataFolder = folder.path, .firstScene = "Login Page"});
    const std::string gamerId = BackendSystem::GamerId();
    rig->UntilText("Get Cloud Fail: Unreachable (503)");
    // Quitting stops the game under the script, so the wait after the tap cannot finish and raises
    // the error.
    EXPECT_THROW(Play("tap Quit\nwait 1"), RigError);
    EXPECT_TRUE(MainLoop::IsQuitting());
    EXPECT_EQ(BackendSystem::GamerId(), gamerId);
    // The game is closed before the file is read again, so that a write during shutdown would be
    // noticed too.
    rig.reset();
    // Compared as a plain truth value, so that a failure does not print the whole database.
    EXPECT_TRUE(BytesOf(file) == before);
}

INSTANTIATE_TEST_SUITE_P(BadInput, UnusableDatabaseTest, testing::ValuesIn(kTroubles));

TEST_F(BadInputTest, NoShapeOfAStoredValueStopsTheLogin) {
    LogIn(Launch({.firstScene = ""}));
    // A finished match adds stored records that a fresh account might not have.
    EndMatch(*rig);
    BackendPlayer account(rig->Backend(), BackendSystem::GamerId(), BackendSystem::GamerSecret());
    Bundle store = account.Values();
    // What a new account does not store yet, in its right shape.
    const Bundle more = Json(
        "{'USER_SKINS': {'own': ['a'], 'loadout': [{'character': 'a', 'skin': 'a'}]}, "
        "'USER_GAMEMODEPROGRESSIONREWARD': {'orbRush': 1}, 'EVENTS': {'seen': ['a']}, "
        "'USER_FRIENDS_PENDING': {'entries': [{'gamer_id': 'a', 'friendship': 'Pending'}]}, "
        "'USER_GOLD_CANDY_MADNESS': {'lastPlayed': ''}, 'USER_MAP_CYCLE': {}, "
        "'VICTORY_CHALLENGE': {'entries': [{'dateCollected': '', 'wins': 1}]}, "
        "'USER_WELCOME_CHALLENGE': {'startDate': '', 'progresses': [{'type': 2, 'stage': 1}]}, "
        "'USER_KNOCKBACKCOUNTER': {}, 'USER_FRIEND_REQUESTS': {}}");
    for (const auto& [key, value] : more.AsObject()) {
        store.Set(key, value);
    }

    // The records are independent, so each login takes one misshapen form of every one.
    std::vector<Bundle> stores;
    for (const auto& [key, value] : store.AsObject()) {
        std::size_t round = 0;
        ForEachMisshaping(value, [&, &key = key](const Bundle& misshapen) {
            // Form n of every record goes into store n, and new stores start as copies of the good
            // one. Records with 7 and 14 forms thus need 14 logins instead of 21, and the shorter
            // one is in its right shape for the last seven.
            stores.resize(std::max(stores.size(), round + 1), store);
            stores[round++].Set(key, misshapen);
        });
    }
    Log::SetTerminalLevel(Log::Level::Error);
    for (const Bundle& misshapen : stores) {
        for (const auto& [key, value] : misshapen.AsObject()) {
            BackendSystem::gamer()->SetValue(key, value, {}, {});
        }
        // The same rig logs in again each time, and a failure prints the store that caused it.
        ASSERT_NO_THROW(LogIn(*rig)) << misshapen.ToJson();
    }
}

TEST_F(BadInputTest, AGameKilledAtAnyMomentLogsInAgainWithWholeMatches) {
    const TemporaryFolder folder;
    const auto playOn = [](Rig& rig) {
        LogIn(rig);
        // Never returns; the parent has to kill this process.
        while (true) {
            EndMatch(rig);
        }
    };
    const auto checkAccount = [](Rig& rig) {
        LogIn(rig);
        const int win = rig.Backend().data.rules.match.placements["Orb Rush"][0].milestonePoints;
        const int played = BackendSystem::GetCharacter("Tumbo").totalPlayed();
        // Every match is a win, so the points must be exactly the matches played times the points
        // for a win. A kill before the first match passes as 0 = 0.
        if (BackendSystem::GetUserMilestones().points != played * win) {
            // An exception is what makes the child exit with failure; a failed expectation there
            // would not reach the parent.
            throw RigError("a match was stored in part");
        }
        RunScript(rig, "check cache");
    };
    // Doubling covers launch, first login and play on a machine of any speed.
    for (auto lifetime = 5ms; lifetime < 1s; lifetime *= 2) {
        // Eight lifetimes from 5 to 640 ms, each with a folder of its own, so that no run profits
        // from an account made by an earlier one.
        const path dataFolder = folder.path / std::to_string(lifetime.count());
        const pid_t game = StartAnotherGame(dataFolder, playOn);
        std::this_thread::sleep_for(lifetime);
        // SIGKILL cannot be caught, so the game has no chance to finish a write or close its
        // files.
        kill(game, SIGKILL);
        // Waits until the process is really gone before the next game opens its folder.
        waitpid(game, nullptr, 0);
        EXPECT_TRUE(Succeeds(StartAnotherGame(dataFolder, checkAccount))) << lifetime.count();
    }
}

TEST_F(BadInputTest, AFirstLoginCutShortBeforeItsLastWriteStillFindsItsAccount) {
    LogIn(Launch({.firstScene = ""}));
    const std::string gamerId = BackendSystem::GamerId();
    // Removing only the stored id leaves the state of a login stopped just before its last write.
    // The next login must come back to the same account instead of making a second one.
    StoredSettings::DeleteKey(CredentialKeys::GamerIdKey);
    LogIn(*rig);
    EXPECT_EQ(BackendSystem::GamerId(), gamerId);
}
