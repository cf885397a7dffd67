#include "services/sign_in/credential_store.h"

#include <gtest/gtest.h>

#include <fstream>

#include "rig/temporary_folder.h"

using enum CredentialStore::Keyring;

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

TEST(CredentialStore, SaysSoWhenASecretCannotBeKept) {
    const TemporaryFolder folder;
    std::ofstream(folder.path / "file") << "in the way";
    EXPECT_FALSE(CredentialStore(folder.path / "file", Avoid).Set("GamerSecret", "one"));
}
