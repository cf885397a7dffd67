/*
 * Exercises the SQLite-backed local backend, from what a new account holds to what survives killed
 * processes. The tests act through the fixture's `player`, or call `Open` again on the same path
 * to stand for a restart or for another game. `Ask` gives an answer and `Try` gives the error, so
 * each expected refusal is checked by its code. Answers to a sent call arrive when the main loop
 * runs, not inside the call, so tests that use the backend directly step it before they look.
 * Several tests open further connections, and there the order of opening, closing and locking
 * matters.
 */
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <thread>

#include "engine/core/cache_folder.h"
#include "engine/core/main_loop.h"
#include "services/cloud/cloud.h"
#include "services/cloud/gamer.h"
#include "services/cloud/local_backend_fixture.h"
#include "support/games_at_once.h"

using namespace std::chrono_literals;
using enum CloudErrorCode;

namespace {

// Binary mode keeps the bytes as they are on disk. A file that does not exist gives an empty
// string and not an error, so a write-ahead log that is not there can be asked for too.
std::string BytesOf(const std::filesystem::path& file) {
    std::ostringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return bytes.str();
}

// Gives the error of a `connect` call, or nothing if it succeeded. The handler writes to a local
// by reference, so the answer has to come during the one `RunPosted` here, before the function
// returns.
std::optional<CloudError> TryToConnect(CloudTransport& backend) {
    std::optional<CloudError> failure;
    backend.Send({"connect"}, {}, [&](const CloudError& error) { failure = error; });
    MainLoop::RunPosted();
    return failure;
}

}  // namespace

TEST_F(LocalBackendTest, ANewAccountOverridesEveryPlaceholderOfTheGame) {
    EXPECT_EQ(Tumbo()["key"], "Tumbo");
    EXPECT_EQ(Tumbo()["mmr"], 0);
    // Compared with the loaded store and not with a fixed number, so the test holds when the
    // current season changes.
    EXPECT_EQ(Season()["id"], backend->data.gameStore["GAME_SEASONS"]["currentId"]);
    EXPECT_EQ(Season()["points"], 0);
    EXPECT_EQ(player.Value("USER_QUESTS")["daily"]["progresses"].AsList().size(), 3);
    EXPECT_EQ(player.Value("USER_EMOTES")["loadout"]["autoSlots"]["victory"], "Very Happy");
    EXPECT_EQ(player.Value("USER_OFFERS")["entries"].AsList().at(0)["key"], "SpiderChest");
    EXPECT_THAT(player.Ask("profile.read")["displayName"].AsString(),
                testing::Not(testing::IsEmpty()));
    EXPECT_GT(player.Coins(), 0);
    EXPECT_EQ(player.Ask("game.read")["result"].AsObject().size(), 16);
}

TEST_F(LocalBackendTest, OnlyItsOwnSecretOpensAnAccountAndTheFileDoesNotHoldIt) {
    player.Earn(5, 0);
    player.Ask("account.convert",
               "{'network': 'apple', 'credentials': {'id': 'me', 'auth_token': 'apple-token'}}");
    // Taken while the first backend is still in use, after coins and a linked identity were added,
    // so that the comparison covers more than a fresh account.
    const Bundle before = Everything(player);
    const auto restarted = Open(file);
    BackendPlayer again(*restarted, player.id, player.secret);
    EXPECT_EQ(Everything(again), before);

    const BackendPlayer other(*backend);
    // The secret is a valid one, but of another account: it must match this id, not merely exist
    // in the file.
    EXPECT_THROW(BackendPlayer(*restarted, player.id, other.secret), std::runtime_error);
    EXPECT_THROW(BackendPlayer(*restarted, player.id, ""), std::runtime_error);
    // In write-ahead mode the latest pages may be in the `-wal` file only, so searching the main
    // file alone could miss a leaked secret. Finding the id below shows that the search does reach
    // the account's data.
    const std::string stored = BytesOf(file) + BytesOf(file.string() + "-wal");
    EXPECT_TRUE(stored.find(player.id) != std::string::npos);
    EXPECT_TRUE(stored.find(player.secret) == std::string::npos);
    EXPECT_TRUE(stored.find("apple-token") == std::string::npos);

    again.Ask("account.logout");
    EXPECT_EQ(again.Try("values.read").value().code, NotLoggedIn);
}

TEST_F(LocalBackendTest, ASocialIdentityBelongsToTheFirstAccountThatLinksIt) {
    // The id stays `me` while the token varies, which lets the test tell apart what identifies the
    // player and what merely accompanies it.
    const auto link = [](const std::string& token) {
        return "{'network': 'apple', 'credentials': {'id': 'me', 'auth_token': '" + token + "'}}";
    };
    EXPECT_EQ(player.Try("account.login", link("one")).value().code, NotLoggedIn);
    player.Ask("account.convert", link("one"));

    BackendPlayer other(*backend);
    EXPECT_EQ(other.Try("account.convert", link("one")).value().code, LogicError);
    // A different token with the same id is still refused, so it is the id that is taken.
    EXPECT_EQ(other.Try("account.convert", link("two")).value().code, LogicError);
    // Logging in by the identity leads to the account that linked it first, although the request
    // comes from the other player's session.
    EXPECT_EQ(other.Ask("account.login", link("one"))["gamer_id"], player.id);
}

TEST_F(LocalBackendTest, TheLedgerRefusesOverdraftsWholeAndListsWhatItTook) {
    const int coins = player.Coins();
    const int gems = player.Gems();
    // Each entry pairs the amounts with the expected code. Well-formed amounts that the balance
    // cannot take are a LogicError: with 10 gems, the first posts -11 and would leave -1, so its
    // 500 coins must not be kept either. Amounts that are no whole 32-bit number, such as 1.5 or
    // 99999999999, are BadParameters.
    const std::pair<std::string, CloudErrorCode> refused[] = {
        {Format("{{'Coin': 500, 'Gem': {0}}", -gems - 1), LogicError},
        {"{'Coin': 2147483647}", LogicError},
        {"{'Coin': -2147483648}", LogicError},
        {"{'Coin': 1.5}", BadParameters},
        {"{'Coin': 99999999999}", BadParameters},
        {"{'Free': -1}", BadParameters},
    };
    for (const auto& [amounts, code] : refused) {
        EXPECT_EQ(player.Try("ledger.post", "{'amounts': " + amounts + "}").value().code, code)
            << amounts;
    }
    // Spending exactly all gems is allowed: the balance may reach 0 but not go below it.
    player.Earn(7, -gems);
    EXPECT_EQ(player.Ask("ledger.balance"), Bundle::Of({{"Coin", coins + 7}, {"Gem", 0}}));
    const Bundle history = player.Ask("ledger.history", "{'limit': 0, 'offset': 0}")["history"];
    // One entry was there before this `Earn`, which adds the second, so none of the six refused
    // posts left a trace in the history.
    ASSERT_EQ(history.AsList().size(), 2);
    EXPECT_EQ(history.AsList()[1]["TxData"], Bundle::Of({{"Coin", 7}, {"Gem", -gems}}));
}

TEST_F(LocalBackendTest, ACallerWhoRetriesAtOnceGetsOneAnswerAFrame) {
    std::shared_ptr<Gamer> gamer;
    Cloud(backend).LoginAnonymously([&](auto loggedIn) { gamer = loggedIn; }, {});
    // The login must not be answered inside the call itself; the gamer appears with the next
    // frame.
    EXPECT_FALSE(gamer);
    Step();
    ASSERT_TRUE(gamer);
    EXPECT_EQ(gamer->RegisterTime(), now);

    backend->FailNext("values.write", 3);
    int attempts = 0;
    // The error handler calls `write` again at once, by reference, so this function object has to
    // outlive every pending answer.
    std::function<void()> write = [&] {
        ++attempts;
        gamer->SetValue("EVENTS", 1, {}, [&](const CloudError&) { write(); });
    };
    write();
    Step(2);
    // The direct call is the first attempt, and each of the two frames answers one failure and
    // starts one more: 1 + 2 = 3.
    EXPECT_EQ(attempts, 3);

    backend->HoldAnswers(true);
    Step(5);
    // While answers are held, frames pass without one, so the caller has nothing to retry on.
    EXPECT_EQ(attempts, 3);
    backend->HoldAnswers(false);
    Step(5);
    // The release delivers the third and last failure, which starts attempt 4. That one succeeds,
    // so the retries end and no call stays pending.
    EXPECT_EQ(attempts, 4);
    EXPECT_EQ(backend->PendingCalls(), 0);
}

TEST_F(LocalBackendTest, WhatAnAnswerAsksNextIsAnsweredInTheSameFrameOnlyWhileWanted) {
    // Each answer asks again until `links` answers came; a caller that never stops is bounded.
    struct Case {
        bool isWanted;
        int links;
        int firstFrame;
    };
    // Eight links fit in one frame when follow-ups are wanted. Forty do not: the frame stops after
    // 16 answers. When they are not wanted, each frame gives a single answer.
    for (const Case& each : {Case{true, 8, 8}, Case{true, 40, 16}, Case{false, 8, 1}}) {
        SCOPED_TRACE(Format("{0} {1}", each.isWanted, each.links));
        backend->AnswerFollowUpsAtOnce(each.isWanted);
        int answered = 0;
        bool isInsideTheCall = false;
        std::function<void()> ask = [&] {
            // Raised only while `Send` runs, so the handler can tell whether it was called from
            // inside it. This holds for nested asks as well.
            isInsideTheCall = true;
            backend->Send({"connect"},
                          [&](const Bundle&) {
                              EXPECT_FALSE(isInsideTheCall);
                              if (++answered < each.links) {
                                  ask();
                              }
                          },
                          {});
            isInsideTheCall = false;
        };
        ask();
        EXPECT_EQ(answered, 0);
        Step();
        EXPECT_EQ(answered, each.firstFrame);
        // Enough frames for the rest of each case: 40 - 16 = 24 links need two more frames, and 8
        // - 1 = 7 links need seven.
        Step(8);
        EXPECT_EQ(answered, each.links);
        EXPECT_EQ(backend->PendingCalls(), 0);
    }
}

TEST_F(LocalBackendTest, AFileThatItCannotUseIsLeftUntouched) {
    const std::map<std::string, std::function<void(const std::filesystem::path&)>> spoilers = {
        {"garbage", [](auto path) { std::ofstream(path) << std::string(5000, 'x'); }},
        {"cut", [](auto path) { std::filesystem::resize_file(path, 9000); }},
        {"newer", [](auto path) { Database::Open(path).Execute("PRAGMA user_version = 99"); }},
        {"foreign", [](auto path) { Database::Open(path).Execute("PRAGMA user_version = 0"); }},
        // Without a write-ahead log, whose header opening it would rewrite.
        {"newer, journalled",
         [](auto path) {
             Database::Open(path).Execute("PRAGMA journal_mode = DELETE; PRAGMA user_version = 99");
         }},
        {"foreign, journalled",
         [](auto path) {
             Database::Open(path).Execute("PRAGMA journal_mode = DELETE; PRAGMA user_version = 0");
         }},
    };
    for (const auto& [name, spoil] : spoilers) {
        const std::filesystem::path copy = folder.path / name;
        // Writes a complete copy without the log of the live file, so the spoilers never touch the
        // fixture's own database. SQLite refuses a target that already has content, hence a name
        // for each case.
        Database::Open(file).Run("VACUUM INTO ?", copy.string());
        spoil(copy);
        const std::string before = BytesOf(copy);
        // `Open` itself does not report the bad file; the error comes as the answer to the first
        // `connect`.
        EXPECT_EQ(TryToConnect(*Open(copy)).value().code, Unreachable) << name;
        // Compared inside EXPECT_TRUE so that a failure prints the case's name and not the whole
        // file.
        EXPECT_TRUE(BytesOf(copy) == before) << name;
    }
}

TEST_F(LocalBackendTest, ALockedFileFailsCallsUntilItIsFree) {
    const int coins = player.Coins();
    {
        Database other = Database::Open(file);
        // Declared after `other`, so that it ends before its connection closes when the block is
        // left.
        const Transaction lock(other);
        EXPECT_EQ(player.Try("ledger.post", "{'amounts': {'Coin': 1}}").value().code, Unreachable);
    }
    player.Earn(1, 0);
    // One coin more and not two: the post that failed under the lock was neither kept nor applied
    // later.
    EXPECT_EQ(player.Coins(), coins + 1);
}

TEST_F(LocalBackendTest, GamesKilledAtAnyMomentLeaveWholeTransactions) {
    // Copied, since `player` is replaced in every round and the account must be opened again from
    // these alone.
    const std::string id = player.id;
    const std::string secret = player.secret;
    for (int round = 0; round < 12; ++round) {
        // A connection must not be open across a fork.
        backend.reset();
        std::array<pid_t, 2> games{};
        std::array<int, 2> hasPlayed{};
        // Each game writes a byte here after a finished match, which tells the parent that there
        // is something to interrupt.
        ASSERT_EQ(pipe(hasPlayed.data()), 0);
        for (pid_t& game : games) {
            // The parent gets the child's id and goes on to start the next game; only the child,
            // which gets 0, runs the code below.
            if (game = fork(); game != 0) {
                continue;
            }
            try {
                backend = Open(file);
                player = BackendPlayer(*backend, id, secret);
                do {
                    EndMatch(2);
                } while (write(hasPlayed[1], "!", 1) == 1);
            } catch (const std::exception&) {
                // The other game may keep the lock for longer than this one waits.
            }
            // Leaves without running the destructors and exit handlers inherited from the test
            // process, and keeps the child from going on with the test.
            _exit(EXIT_SUCCESS);
        }
        // With the parent's own writing end closed, `read` returns 0 if both games end without
        // playing, where it would otherwise wait forever.
        close(hasPlayed[1]);
        char sign = 0;
        EXPECT_EQ(read(hasPlayed[0], &sign, 1), 1);
        // The delay grows from 0 to 11 * 1.7 = 18.7 ms, so that the kills fall at different points
        // of a match being saved.
        std::this_thread::sleep_for(round * 1700us);
        for (const pid_t game : games) {
            kill(game, SIGKILL);
            // Waits until the process is really gone, and its file locks with it, before the file
            // is opened again.
            waitpid(game, nullptr, 0);
        }
        close(hasPlayed[0]);

        backend = Open(file);
        player = BackendPlayer(*backend, id, secret);
        const Server::Rules::Placement loss = backend->data.rules.match.placements["Orb Rush"][1];
        const int played = Tumbo()["Orb Rush"]["played"].AsInt();
        // A byte is sent only after a whole match, so each round adds at least one: after round 0
        // there is 1 or more, after round 11 at least 12.
        EXPECT_GT(played, round);
        // The count of matches, the season points and the milestone points are stored under
        // different keys. They agree only if each match was saved whole or not at all.
        EXPECT_EQ(Season()["points"], played * loss.seasonPoints);
        EXPECT_EQ(player.Value("USER_MILESTONES")["points"], played * loss.milestonePoints);
    }
}

TEST_F(LocalBackendTest, GamesThatStartTogetherOnANewFileAllPlay) {
    int refused = 0;
    for (int round = 0; round < 60; ++round) {
        const std::filesystem::path fresh = folder.path / Format("new-{0}.sqlite", round);
        std::array<std::shared_ptr<LocalBackend>, 3> backends;
        for (std::shared_ptr<LocalBackend>& backend : backends) {
            // All three are opened before any of them connects, so that the connects are what
            // meets on the file that is still new.
            backend = Open(fresh);
        }
        refused += PlayAtOnce(static_cast<int>(backends.size()),
                              [&](int game) { return !TryToConnect(*backends.at(game)); });
    }
    EXPECT_EQ(refused, 0);
}

/// The tables, indexes and version of a database file, as text.
std::string TablesOf(const std::filesystem::path& file) {
    Database database = Database::Open(file);
    // Sorting by name makes the text independent of the order of creation. The indexes that SQLite
    // makes by itself have no SQL, and without `ifnull` that null would drop their whole entry
    // from the joined text.
    Statement rows = database.Query(
        "SELECT (SELECT user_version FROM pragma_user_version) || ':' || "
        "group_concat(type || ' ' || name || ' ' || ifnull(sql, ''), ';') "
        "FROM (SELECT * FROM sqlite_schema ORDER BY name)");
    rows.Step();
    return rows.Text(0);
}

// A new file starts as a copy of an empty database kept in the cache folder. The fixture's file
// was made with no cache folder, table by table; each new file must be that, whatever was kept.
TEST_F(LocalBackendTest, ANewFileStartsAsTheKeptEmptyDatabaseAndADamagedOneIsMadeAgain) {
    const TemporaryFolder cache;
    CacheFolder::SetRoot(cache.path);
    const std::string made = TablesOf(file);
    const Bundle played = Everything(player);
    // Takes the first file in the folder, which the count at the end of the test shows to be the
    // only one. It needs a kept file to exist, so round 0 must not call it.
    const auto kept = [&] {
        const auto files = std::filesystem::directory_iterator(cache.path / "backend");
        return std::ranges::find_if(files, [](const auto&) { return true; })->path();
    };
    // Indexed by round. The first entry is never run, as round 0 only creates the kept file; the
    // second leaves it intact to test plain reuse.
    const std::vector<std::function<void(std::string&)>> damage{
        [](std::string&) {},
        [](std::string&) {},
        [](std::string& bytes) { bytes.back() ^= 1; },
        [](std::string& bytes) { bytes.resize(bytes.size() / 2); },
        // Whole by its own hash, but no database: as if written by another layout of the file.
        [](std::string& bytes) {
            const std::string format = bytes.substr(0, bytes.find('\n') + 1);
            // The kept file is a first line, an 8-byte hash and the image. The false image keeps
            // the total size: of 100 bytes with a 12-byte first line, 100 - 12 - 8 = 80 are
            // filled.
            const std::string image(bytes.size() - format.size() - 8, 'x');
            const std::uint64_t hash = CacheFolder::Hash(image);
            bytes = format + std::string(reinterpret_cast<const char*>(&hash), 8) + image;
        },
    };
    std::string whole;
    for (std::size_t round = 0; round < damage.size(); ++round) {
        SCOPED_TRACE(round);
        if (round > 0) {
            std::string bytes = *CacheFolder::Read(kept());
            // Remembered before the damage, so that the file made again can be compared byte for
            // byte.
            whole = bytes;
            damage[round](bytes);
            std::ofstream(kept(), std::ios::binary | std::ios::trunc) << bytes;
        }
        const std::filesystem::path fresh = folder.path / Format("new-{0}.sqlite", round);
        const std::shared_ptr<LocalBackend> other = Open(fresh);
        BackendPlayer newcomer(*other);
        EXPECT_EQ(Everything(newcomer).ToJson(), played.ToJson());
        EXPECT_EQ(TablesOf(fresh), made);
        if (round > 0) {
            EXPECT_EQ(*CacheFolder::Read(kept()), whole) << "kept again whole";
        }
    }
    // A damaged file is replaced under its own name, not joined by a second one.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(cache.path / "backend"), {}), 1);
}

TEST_F(LocalBackendTest, EveryBatchAnswersWhateverTheStoreHolds) {
    const char* batches[] = {"GameEnd",
                             "SelectGameMode",
                             "SelectCharacter",
                             "UpgradeCharacter",
                             "Skins_Submit",
                             "Emotes_Unlock_Slot",
                             "GiveGacha",
                             "CollectReward",
                             "ClaimWeekChest",
                             "SeasonPass_Collect",
                             "SeasonPass_Skip",
                             "SeasonPass_CollectRepeating",
                             "Quests_Fetch",
                             "Quests_Reroll",
                             "Quests_Collect",
                             "Emotes_Change_Loadout",
                             "GetFriends",
                             "Ping",
                             "Friends_Pending_CleanUp"};
    // Left open on purpose: `rest` below adds the last two fields and the closing brace.
    const std::string arguments =
        "{'gameMode': 'Orb Rush', 'placement': 1, 'mapID': 0, 'gameModeProgression': {}, "
        "'USER_QUESTS': {'daily': 3}, 'character': 'Tumbo', 'userSkins': {'loadout': [7]}, "
        "'index': 2, 'price': 0, 'tier': 'T3', 'rewardType': 'Milestone', 'id': 6, ";
    // Mixes wrong types, integers at both limits, unknown keys and lists of the wrong length, all
    // in the shapes that the batches look for.
    const std::string hostile =
        "{'selected': 'Tumbo', 'characters': [4, {'key': 'Tumbo', 'exp': 2147483647, 'level': "
        "2147483647, 'rank': 2147483647, 'mmr': -2147483648}, {'key': 'Boo', 'level': -9}], "
        "'seasons': [{'id': 1, 'points': 2147483647, 'repeatingCollected': -2147483648}], "
        "'points': 2147483647, 'collected': [1], 'startDay': '2026-02-26', 'modes': [3], "
        "'daily': {'rerollsLeft': 1, 'progresses': [1, 2, {'type': 'Nap'}]}, 'lastWins': [], "
        "'loadout': {'activeSlots': ['a', 'b', 1, 'c', 'd', 'e']}, 'entries': [[]]}";
    const Bundle values = player.Values();
    for (const std::string& garbage : {hostile, std::string("{}"), std::string("[[1], 'x']")}) {
        // Every key of the account gets the same garbage, whatever it normally holds. It is not
        // written anew between batches, so later ones also meet what earlier ones made of it.
        for (const auto& [key, value] : values.AsObject()) {
            player.SetValue(key, garbage);
        }
        for (const char* rest :
             {"'type': 'daily', 'pointsNeeded': 0}", "'type': 'Active', 'pointsNeeded': 10}"}) {
            for (const std::string batch : batches) {
                const std::optional<CloudError> error =
                    player.Try("batch." + batch, arguments + rest);
                // A refusal with another code is a proper answer; only a ServerError counts as a
                // failure.
                EXPECT_FALSE(error && error->code == ServerError) << batch << " on " << garbage;
            }
        }
        player.LogIn();
    }
    // Where nothing of a record was left, the login has made the account playable again.
    EXPECT_EQ(player.Value("USER_EMOTES")["loadout"]["activeSlots"].AsList().size(), 4);
}
