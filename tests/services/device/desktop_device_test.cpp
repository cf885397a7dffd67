/*
 * Checks that a device identifier is kept in its data folder. Each call uses a new DesktopDevice,
 * so an equal identifier must come from the folder and not from memory.
 */
#include "services/device/desktop_device.h"

#include <fstream>

#include "rig/temporary_folder.h"

namespace {

TEST(DesktopDevice, HasOneIdentifierForEachDataFolderAndReplacesADamagedOne) {
    const TemporaryFolder folder;
    const TemporaryFolder other;
    const std::string first = DesktopDevice(folder.path).UniqueIdentifier();
    EXPECT_EQ(DesktopDevice(folder.path).UniqueIdentifier(), first);
    EXPECT_NE(DesktopDevice(other.path).UniqueIdentifier(), first);

    // The temporary stream closes at the end of the statement, so the damaged text is in the file
    // before the next read.
    std::ofstream(folder.path / "device_id") << "torn";
    const std::string second = DesktopDevice(folder.path).UniqueIdentifier();
    EXPECT_THAT(second, testing::MatchesRegex("[0-9a-f]{32}"));
    EXPECT_EQ(DesktopDevice(folder.path).UniqueIdentifier(), second);
}

}  // namespace
