#include "services/sign_in/credential_store.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include "rig/temporary_folder.h"
#include "support/games_at_once.h"

using enum CredentialStore::Keyring;

namespace {

/// Names the data folder in the keyring's own session, where the test runs a second time.
constexpr const char* kInsideSession = "TUMBO_KEYRING_SESSION_FOLDER";

std::string TextOf(const std::filesystem::path& file) {
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

/// The half of the keyring test that runs with a keyring.
void CheckKeyring(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / "credentials.json";
    const std::filesystem::path otherFolder = folder / "other";
    CredentialStore store(folder, Use);
    // Kept in the file while the keyring was away.
    ASSERT_TRUE(CredentialStore(folder, Avoid).Set("GamerSecret", "from the file"));
    ASSERT_TRUE(CredentialStore(folder, Avoid).Set("NetworkSecret", "still in the file"));

    ASSERT_TRUE(store.Set("GamerSecret", "in the keyring"));
    ASSERT_TRUE(CredentialStore(otherFolder, Use).Set("GamerSecret", "another folder's"));
    EXPECT_EQ(TextOf(file).find("GamerSecret"), std::string::npos) << TextOf(file);
    EXPECT_FALSE(std::filesystem::exists(otherFolder / "credentials.json"));
    EXPECT_EQ(store.Get("GamerSecret"), "in the keyring");
    EXPECT_EQ(store.Get("NetworkSecret"), "still in the file");
    EXPECT_EQ(CredentialStore(otherFolder, Use).Get("GamerSecret"), "another folder's");
    EXPECT_EQ(CredentialStore(folder, Avoid).Get("GamerSecret"), "");

    store.Delete("GamerSecret");
    EXPECT_EQ(store.Get("GamerSecret"), "");
    EXPECT_EQ(CredentialStore(otherFolder, Use).Get("GamerSecret"), "another folder's");

    // A damaged file is set aside, and loses nothing that the keyring keeps.
    std::filesystem::create_directories(otherFolder);
    std::ofstream(otherFolder / "credentials.json") << "rubbish";
    CredentialStore damaged(otherFolder, Use);
    EXPECT_EQ(damaged.TakeFound().state, StoredFile::State::Damaged);
    EXPECT_EQ(damaged.Get("GamerSecret"), "another folder's");
}

}  // namespace

TEST(CredentialStore, KeepsEachDataFoldersSecretsApartInTheKeyring) {
    if (const char* folder = std::getenv(kInsideSession)) {
        CheckKeyring(folder);
        return;
    }
    // A bus and an unlocked keyring of the test's own, which end with it.
    const TemporaryFolder home;
    const TemporaryFolder data;
    std::filesystem::create_directory(home.path / "run");
    std::filesystem::permissions(home.path / "run", std::filesystem::perms::owner_all);
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    const std::string command =
        "HOME='" + home.path.string() + "' XDG_RUNTIME_DIR='" + (home.path / "run").string() +
        "' " + kInsideSession + "='" + data.path.string() +
        "' dbus-run-session -- sh -c 'printf password | gnome-keyring-daemon --unlock "
        "--components=secrets >/dev/null && exec \"$0\" "
        "--gtest_filter=CredentialStore.KeepsEachDataFoldersSecretsApartInTheKeyring' '" +
        self + "' 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0);
}

TEST(CredentialStore, FallsBackToAPrivateFileOfItsDataFolder) {
    // No keyring can answer at this address, so the user's own is never touched.
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent", 1);
    const TemporaryFolder folder;
    const TemporaryFolder otherFolder;
    ASSERT_TRUE(CredentialStore(folder.path, Use).Set("GamerSecret", "one"));
    ASSERT_TRUE(CredentialStore(folder.path, Avoid).Set("NetworkSecret", "two"));

    CredentialStore store(folder.path, Use);
    EXPECT_EQ(store.Get("GamerSecret"), "one");
    EXPECT_EQ(CredentialStore(otherFolder.path, Use).Get("GamerSecret"), "");
    store.Delete("GamerSecret");
    EXPECT_EQ(store.Get("GamerSecret"), "");
    EXPECT_EQ(store.Get("NetworkSecret"), "two");

    using std::filesystem::perms;
    for (const auto& file : std::filesystem::directory_iterator(folder.path)) {
        EXPECT_EQ(file.status().permissions(), perms::owner_read | perms::owner_write);
    }
}

TEST(CredentialStore, SetsAsideAFileThatHoldsNoSecrets) {
    using enum StoredFile::State;
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.path / "credentials.json";
    const std::pair<const char*, StoredFile::State> cases[] = {
        {"", Empty}, {"{\"GamerSecret\": ", Damaged}, {"[]", Damaged}, {"{}", Whole}};
    EXPECT_EQ(CredentialStore(folder.path, Avoid).TakeFound().state, Missing);
    for (const auto& [text, state] : cases) {
        std::ofstream(file) << text;
        CredentialStore store(folder.path, Avoid);
        const StoredFile found = store.TakeFound();
        EXPECT_EQ(found.state, state) << text;
        EXPECT_EQ(store.TakeFound().state, Whole);
        EXPECT_EQ(TextOf(state == Whole ? file : found.setAsideAs), text);
        EXPECT_EQ(std::filesystem::exists(file), state == Whole);
    }
}

TEST(CredentialStore, SaysSoWhenASecretCannotBeKept) {
    const TemporaryFolder folder;
    std::ofstream(folder.path / "file") << "in the way";
    EXPECT_FALSE(CredentialStore(folder.path / "file", Avoid).Set("GamerSecret", "one"));
}

// Several games started at once on a new data folder each make an account of their own: each must
// go on with its own secret and id, and the file must hold one game's pair, never a mix.
TEST(CredentialStore, GamesThatStartTogetherEachKeepTheirOwnSecrets) {
    const TemporaryFolder folder;
    int failed = 0;
    for (int round = 0; round < 30; ++round) {
        const std::filesystem::path data = folder.path / std::to_string(round);
        failed += PlayAtOnce(4, [&](int game) {
            std::this_thread::sleep_for(std::chrono::microseconds(20 * round * game));
            CredentialStore store(data, Avoid);
            const std::string id = std::to_string(game);
            return store.Set("GamerSecret", "secret of " + id) && store.Set("GamerId", id) &&
                   store.Get("GamerSecret") == "secret of " + id && store.Get("GamerId") == id;
        });
        const CredentialStore after(data, Avoid);
        EXPECT_EQ(after.Get("GamerSecret"), "secret of " + after.Get("GamerId")) << round;
    }
    EXPECT_EQ(failed, 0);
}

// Another game on the same folder may write its account between two reads: what one game reads
// must be one write's, so that it never opens one account with another's secret.
TEST(CredentialStore, WhatAGameReadsIsOneWritesWhole) {
    const TemporaryFolder folder;
    ASSERT_TRUE(
        CredentialStore(folder.path, Avoid).Set({{"GamerSecret", "a's"}, {"GamerId", "a"}}));
    const CredentialStore reader(folder.path, Avoid);
    EXPECT_EQ(reader.Get("GamerSecret"), "a's");
    ASSERT_TRUE(
        CredentialStore(folder.path, Avoid).Set({{"GamerSecret", "b's"}, {"GamerId", "b"}}));
    EXPECT_EQ(reader.Get("GamerId"), "a");
    EXPECT_EQ(CredentialStore(folder.path, Avoid).Get("GamerId"), "b");
}
