/*
 * Exercises the SQLite wrapper and the settings kept on top of it, against real files in temporary
 * folders or a database in memory. The first tests take `Database`, `Transaction` and `Statement`
 * directly. The later ones go through the static `StoredSettings`, where another Open stands for
 * another run of the game, so that values, types and the way the file was found can be checked
 * across runs. Two tests race for a file that does not exist yet: one with threads, the other with
 * processes from `PlayAtOnce`.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <optional>
#include <thread>

#include "services/storage/database.h"
#include "services/storage/stored_settings.h"
#include "support/games_at_once.h"
#include "support/temporary_folder.h"

namespace {

// Gives an empty string for an empty file, and also for one that cannot be opened, because `line`
// is then left as it was.
std::string FirstLine(const std::filesystem::path& file) {
    std::string line;
    std::getline(std::ifstream(file), line);
    return line;
}

TEST(Database, KeepsOnlyWhatEveryEnclosingTransactionCommitted) {
    Database database = Database::InMemory();
    database.Execute("CREATE TABLE names (name TEXT NOT NULL UNIQUE)");
    // The name is bound and not pasted into the SQL, so the apostrophe in "it's kept" needs no
    // escaping.
    const auto add = [&](std::string_view name) {
        database.Run("INSERT INTO names VALUES (?)", name);
    };
    {
        Transaction outer(database);
        add("it's kept");
        {
            Transaction inner(database);
            add("dropped with the inner");
            // The row that the outer transaction has added is already visible in here, so UNIQUE
            // refuses it a second time. The failed insert must not spoil the outer transaction,
            // which still commits below.
            EXPECT_THROW(add("it's kept"), StorageError);
        }
        outer.Commit();
    }
    {
        Transaction outer(database);
        Transaction inner(database);
        add("dropped with the outer");
        // Committing the inner one is not enough: the outer one ends without a Commit and takes
        // this row with it.
        inner.Commit();
    }

    // Joins all names into one row, so a single comparison also catches a row too many: it would
    // show up after a comma.
    Statement names = database.Query("SELECT group_concat(name) FROM names");
    ASSERT_TRUE(names.Step());
    EXPECT_EQ(names.Text(0), "it's kept");
}

// A statement is prepared once for each text and used again; each use must start as a new one.
TEST(Database, AStatementUsedAgainStartsAsIfNew) {
    Database database = Database::InMemory();
    database.Execute("CREATE TABLE numbers (n INTEGER)");
    for (int n = 1; n <= 3; ++n) {
        database.Run("INSERT INTO numbers VALUES (?)", n);
    }
    // The first row's number, -1 for null, or nothing without a row.
    const auto firstOf = [](Statement rows) -> std::optional<std::int64_t> {
        if (!rows.Step()) {
            return std::nullopt;
        }
        return rows.TypeOf(0) == Statement::Type::Null ? -1 : rows.Integer(0);
    };
    const std::string_view below = "SELECT n FROM numbers WHERE n < ? ORDER BY n";
    {
        // Of 1, 2 and 3, two numbers are below 3. Two steps stop on the 2, before the statement
        // has reported its end. If the next use went on from there, it would find no row instead
        // of 1.
        Statement left = database.Query(below, 3);
        ASSERT_TRUE(left.Step());
        ASSERT_TRUE(left.Step());
    }
    EXPECT_EQ(firstOf(database.Query(below, 3)), 1) << "left in the middle of its rows";
    // No number is below 1. With the 3 of the earlier use still bound, the answer would be 1.
    EXPECT_EQ(firstOf(database.Query(below, 1)), std::nullopt) << "the value bound before";
    EXPECT_EQ(firstOf(database.Query("SELECT ?", 5)), 5);
    // Same text as the line before, so a 5 that was left bound would come back here instead of
    // null.
    EXPECT_EQ(firstOf(database.Query("SELECT ?")), -1) << "a value left unbound is null";

    // Both are alive together and must not share a position. `one` goes to 1 and then 2 while
    // `other` stays on 1; with a shared position the three steps would leave both on 3.
    Statement one = database.Query(below, 9);
    Statement other = database.Query(below, 9);
    ASSERT_TRUE(one.Step());
    ASSERT_TRUE(other.Step());
    ASSERT_TRUE(one.Step());
    EXPECT_EQ(one.Integer(0), 2);
    EXPECT_EQ(other.Integer(0), 1) << "two open at once of the same text";
}

TEST(Database, AStatementMayOutliveItsDatabase) {
    std::optional<Database> database = Database::InMemory();
    // Uses the text once beforehand, so that the query below meets a statement that was already
    // prepared for it.
    database->Run("SELECT 1");
    Statement rows = database->Query("SELECT 1");
    // The database goes first, and `rows` is destroyed at the end of the test. There is no value
    // to compare: the test passes if that late destruction does no harm.
    database.reset();
    SUCCEED();
}

TEST(Database, TwoGamesOpenANewFileAtTheSameMoment) {
    const TemporaryFolder folder;
    std::atomic<int> failures = 0;
    for (int round = 0; round < 60; ++round) {
        // Each round needs a file of its own, since only the first opening has to create it.
        const std::filesystem::path file = folder.path / (std::to_string(round) + ".sqlite");
        std::atomic<int> ready = 0;
        const auto open = [&] {
            ++ready;
            // Each thread spins until the other has arrived too, which brings the two calls of
            // Open as close together as possible.
            while (ready < 2) {
            }
            try {
                Database::Open(file);
            } catch (const StorageError&) {
                ++failures;
            }
        };
        std::thread other(open);
        open();
        // Must come before the round ends: the thread uses `ready` and `open`, which live only
        // that long.
        other.join();
    }
    EXPECT_EQ(failures.load(), 0);
}

TEST(StoredSettings, ValuesKeepTheirTypeAcrossRuns) {
    TemporaryFolder folder;
    StoredSettings::Open(folder.path / "new");
    StoredSettings::SetInt("int", -7);
    // A whole number on purpose: it must still be found as a float after the file is opened again.
    StoredSettings::SetFloat("whole float", 1);
    StoredSettings::SetString("digits", "12");
    StoredSettings::SetString("empty", {});
    StoredSettings::SetInt("deleted", 1);
    StoredSettings::DeleteKey("deleted");

    // No Close comes before this, so the values must be found without one.
    StoredSettings::Open(folder.path / "new");
    EXPECT_EQ(StoredSettings::GetInt("int"), -7);
    EXPECT_EQ(StoredSettings::GetFloat("whole float"), 1);
    EXPECT_EQ(StoredSettings::GetString("digits"), "12");
    // Text is not turned into a number, even if it consists of digits: the fallback 3 comes back
    // and not 12.
    EXPECT_EQ(StoredSettings::GetInt("digits", 3), 3);
    // A stored empty string counts as a value, so the fallback is not used.
    EXPECT_EQ(StoredSettings::GetString("empty", "fallback"), "");
    EXPECT_FALSE(StoredSettings::HasKey("deleted"));
    StoredSettings::Close();
}

TEST(StoredSettings, EachDamagedFileIsSetAsideUnderItsOwnName) {
    TemporaryFolder folder;
    const std::string file = folder.path / StoredSettings::kFileName;
    for (const char* rubbish : {"first rubbish", "second rubbish"}) {
        // The temporary stream is closed at the end of this statement, so the text is in the file
        // before Open reads it. In the second round it overwrites the good file that the first
        // round left, and the key stored there must be gone as well.
        std::ofstream(file) << rubbish;
        StoredSettings::Open(folder.path);
        EXPECT_FALSE(StoredSettings::HasKey("key"));
        StoredSettings::SetInt("key", 1);
        StoredSettings::Close();
    }

    EXPECT_EQ(FirstLine(file + ".damaged-1"), "first rubbish");
    EXPECT_EQ(FirstLine(file + ".damaged-2"), "second rubbish");
}

TEST(StoredSettings, SaysOnceHowTheFileWasFound) {
    using enum StoredFile::State;
    TemporaryFolder folder;
    const std::filesystem::path file = folder.path / StoredSettings::kFileName;
    StoredSettings::Open(folder.path);
    EXPECT_EQ(StoredSettings::TakeFound().state, Missing);
    // Taking the state also clears it: a second call says Whole although the file was missing at
    // the Open.
    EXPECT_EQ(StoredSettings::TakeFound().state, Whole);
    StoredSettings::Open(folder.path);
    EXPECT_EQ(StoredSettings::TakeFound().state, Whole);

    const std::pair<const char*, StoredFile::State> cases[] = {{"", Empty}, {"rubbish", Damaged}};
    for (const auto& [text, state] : cases) {
        // The settings must let go of the file before the test writes over it.
        StoredSettings::Close();
        std::ofstream(file) << text;
        StoredSettings::Open(folder.path);
        const StoredFile found = StoredSettings::TakeFound();
        EXPECT_EQ(found.state, state) << text;
        // The set-aside file still holds what was found, so nothing is lost by starting afresh.
        EXPECT_EQ(FirstLine(found.setAsideAs), text);
        EXPECT_EQ(found.Describe(), std::string("settings.db was ") +
                                        (state == Empty ? "empty" : "damaged") +
                                        " and is set aside as " + found.setAsideAs.string());
    }
    StoredSettings::Close();
}

// Several games started at once on a new data folder: each opens the settings that another
// may be making at that moment, and none may fail, find the file damaged or lose what it stored.
TEST(StoredSettings, GamesThatOpenANewFolderTogetherKeepEveryValue) {
    constexpr int kGames = 4;
    const TemporaryFolder folder;
    int failed = 0;
    for (int round = 0; round < 40; ++round) {
        const std::filesystem::path data = folder.path / std::to_string(round);
        // Each game is a process of its own and thus has its own copy of the static settings. It
        // ends without running the destructor of `folder`, so the folder stays until the parent is
        // done.
        failed += PlayAtOnce(kGames, [&](int game) {
            // Each round staggers the games by another step, so that one of them meets the file
            // at each moment of another's making it.
            std::this_thread::sleep_for(std::chrono::microseconds(25 * round * game));
            StoredSettings::Open(data);
            const StoredFile::State found = StoredSettings::TakeFound().state;
            StoredSettings::SetInt("game " + std::to_string(game), game + 1);
            StoredSettings::Close();
            // Missing and Whole are both right, depending on whether another game has made the
            // file by then.
            return found != StoredFile::State::Empty && found != StoredFile::State::Damaged;
        });
        // All games have ended by now, so the parent reads what they left behind together.
        StoredSettings::Open(data);
        for (int game = 0; game < kGames; ++game) {
            EXPECT_EQ(StoredSettings::GetInt("game " + std::to_string(game)), game + 1)
                << "round " << round;
        }
        StoredSettings::Close();
    }
    EXPECT_EQ(failed, 0);
}

TEST(StoredSettings, AFolderThatCannotBeMadeIsAnError) {
    TemporaryFolder folder;
    std::ofstream(folder.path / "file") << "in the way";
    // A folder cannot be made beneath a plain file, so Open has to throw.
    EXPECT_THROW(StoredSettings::Open(folder.path / "file" / "data"), StorageError);
}

}  // namespace
