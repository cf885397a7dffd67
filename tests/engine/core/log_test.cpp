/*
 * Sends one warning fifty times and another once, then compares what reached the captured stderr
 * with what the log file holds.
 */
#include "engine/core/log.h"

#include <fstream>
#include <sstream>

#include <gmock/gmock.h>

#include "support/temporary_folder.h"

namespace {

int CountOf(const std::string& text, const std::string& line) {
    int count = 0;
    // The search goes on one character after each match, so overlapping matches count too.
    for (std::size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1)) {
        ++count;
    }
    return count;
}

TEST(Log, ALineRepeatedEveryFrameReachesTheTerminalAFewTimesAndTheFileEveryTime) {
    const TemporaryFolder folder;
    Log::OpenFile(folder.path / "game.log");
    // Capturing starts after the file is opened, so the counts cover only what the warnings print.
    testing::internal::CaptureStderr();
    for (int frame = 0; frame < 50; ++frame) {
        Log::Warning("The same complaint");
    }
    Log::Warning("Something else");
    const std::string terminal = testing::internal::GetCapturedStderr();

    EXPECT_EQ(CountOf(terminal, "The same complaint"), 3);
    EXPECT_EQ(CountOf(terminal, "further repeats"), 1);
    EXPECT_EQ(CountOf(terminal, "Something else"), 1);
    std::stringstream file;
    file << std::ifstream(folder.path / "game.log").rdbuf();
    EXPECT_EQ(CountOf(file.str(), "The same complaint"), 50);
}

}  // namespace
