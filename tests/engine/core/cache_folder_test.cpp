#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <set>

#include "engine/core/cache_folder.h"
#include "rig/temporary_folder.h"

namespace {

class CacheFolderTest : public testing::Test {
protected:
    /// A file of a hundred bytes, last written that many hours ago.
    void Put(const std::string& name, int hoursAgo) {
        const std::filesystem::path file = folder.path / name;
        std::ofstream(file, std::ios::binary) << std::string(100, 'x');
        std::filesystem::last_write_time(
            file, std::filesystem::file_time_type::clock::now() - std::chrono::hours(hoursAgo));
    }

    std::set<std::string> Left() const {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path)) {
            names.insert(entry.path().filename().string());
        }
        return names;
    }

    TemporaryFolder folder;
};

TEST_F(CacheFolderTest, PruningDropsWhatWasUsedLongestAgoAndWhatADeadWriterLeftHalfWritten) {
    for (int i = 0; i < 8; ++i) {
        Put("kept" + std::to_string(i), 100 - i);
    }
    Put("kept8.123.part", 1);
    Put("kept9.456.part", 0);
    // Read back, the oldest counts as used now.
    EXPECT_TRUE(CacheFolder::Read(folder.path / "kept0"));

    CacheFolder::Prune(folder.path, 1000);
    EXPECT_EQ(Left(), (std::set<std::string>{"kept0", "kept1", "kept2", "kept3", "kept4", "kept5",
                                             "kept6", "kept7", "kept9.456.part"}));
    // 800 bytes over a bound of 600: down to three quarters of it, the least used first.
    CacheFolder::Prune(folder.path, 600);
    EXPECT_EQ(Left(),
              (std::set<std::string>{"kept0", "kept5", "kept6", "kept7", "kept9.456.part"}));
}

}  // namespace
