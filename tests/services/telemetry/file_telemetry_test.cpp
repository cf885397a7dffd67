/*
 * Logs events through `FileTelemetry` and checks what reaches the folder: its total size, and the
 * events as `SentEvents` reads them back.
 */
#include "services/telemetry/file_telemetry.h"

#include "rig/temporary_folder.h"
#include "support/telemetry_file.h"

namespace {

TEST(FileTelemetry, KeepsTheNewestEventsWithinItsBound) {
    const TemporaryFolder folder;
    const Telemetry telemetry = FileTelemetry::Open(folder.path);
    constexpr int COUNT = 50;
    for (int i = 1; i <= COUNT; ++i) {
        // Fifty events of 100,000 characters come to over 5 MB of text. The newest must survive
        // whatever is dropped to stay within the bound.
        telemetry.amplitude->LogEvent("e", {{"i", i}, {"bulk", std::string(100'000, 'x')}});
    }
    std::uintmax_t total = 0;
    for (const auto& file : std::filesystem::directory_iterator(folder.path)) {
        total += file.file_size();
    }
    EXPECT_LE(total, 2 * FileTelemetry::MAX_FILE_BYTES);
    EXPECT_EQ(SentEvents(folder.path).back()["data"]["i"].AsInt(), COUNT);
}

TEST(FileTelemetry, WritesOneLineOfJsonWhateverATextHolds) {
    const TemporaryFolder folder;
    FileTelemetry::Open(folder.path).amplitude->LogEvent("e", {{"name", "a\n\"\xff"}});
    // The byte 0xFF never occurs in UTF-8, so it comes back as the replacement character; the line
    // break and the quote return unchanged.
    EXPECT_EQ(SentEvents(folder.path).at(0)["data"]["name"].AsString(), "a\n\"\uFFFD");
}

}  // namespace
