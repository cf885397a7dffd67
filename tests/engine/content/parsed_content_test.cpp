#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstring>
#include <fstream>

#include "engine/content/content.h"
#include "engine/content/files.h"
#include "engine/content/node.h"
#include "engine/core/bundle.h"
#include "engine/core/cache_folder.h"
#include "rig/temporary_folder.h"

namespace {

// Long enough to be kept, with every kind of value: quoting, nulls, anchors, blocks, nesting.
const std::string kFile = R"(# A file that is kept once it has been parsed.
asset: Sample
plain: 12
quoted: "12"
empty:
tilde: ~
flags: [true, 'false', null]
base: &base {speed: 1.5, name: Base, tags: [a, b]}
copy: *base
block: |
  two lines
  of text
nested:
  - {a: 1, b: [x, {y: z}]}
  - - deeper
    - still
  - ''
padding: >-
  Filler so that the file is long enough to be worth keeping between runs, which short texts
  are not: they are parsed faster than their kept copy is found and read back. A content file
  of a map or a character is some hundreds of bytes to a few thousand, and this one should stand
  among them.
)";

/// Everything about a tree that its readers can see.
std::string Dump(const Node& node) {
    std::string out = node.Where() + (node.IsNull() ? " null" : "");
    if (node.IsText()) {
        out += " '" + node.Text() + "' " + node.ToBundle().ToJson();
    }
    for (const Node& item : node.IsList() ? node.List() : Node::Items()) {
        out += " [" + Dump(item) + "]";
    }
    for (const auto& [key, value] : node.IsMap() ? node.Map() : Node::Members()) {
        out += " {" + key + ": " + Dump(value) + "}";
    }
    return out;
}

class ParsedContentTest : public testing::Test {
protected:
    ParsedContentTest() { CacheFolder::SetRoot(folder.path); }
    ~ParsedContentTest() override { CacheFolder::SetRoot({}); }

    std::vector<std::filesystem::path> Kept() const {
        std::vector<std::filesystem::path> files;
        if (std::filesystem::exists(folder.path / "content")) {
            for (const auto& entry : std::filesystem::directory_iterator(folder.path / "content")) {
                files.push_back(entry.path());
            }
        }
        return files;
    }

    TemporaryFolder folder;
};

TEST_F(ParsedContentTest, AKeptTreeIsTheSameAsAFreshParse) {
    CacheFolder::SetRoot({});
    const std::string fresh = Dump(Node::Parse(kFile, "sample.yaml"));
    CacheFolder::SetRoot(folder.path);

    EXPECT_EQ(Dump(Node::Parse(kFile, "sample.yaml")), fresh);
    ASSERT_EQ(Kept().size(), 1U);
    EXPECT_EQ(Dump(Node::Parse(kFile, "sample.yaml")), fresh) << "read back from the kept file";
    EXPECT_EQ(Kept().size(), 1U);

    // Another name or another text is another tree.
    const Node renamed = Node::Parse(kFile, "other.yaml");
    EXPECT_EQ(renamed.Where(), "other.yaml:2");
    const std::string changed = kFile + "extra: 1\n";
    EXPECT_EQ(Node::Parse(changed, "sample.yaml")["extra"].Int(), 1);
    EXPECT_EQ(Kept().size(), 3U);
}

TEST_F(ParsedContentTest, ADamagedKeptFileIsParsedAgain) {
    const std::string fresh = Dump(Node::Parse(kFile, "sample.yaml"));
    const std::filesystem::path kept = Kept().at(0);
    const std::string whole = *CacheFolder::Read(kept);
    // Cut short, and with a byte of the tree changed.
    for (const std::string& damaged :
         {whole.substr(0, whole.size() - 7), whole.substr(0, whole.size() - 1) + "\x7f"}) {
        std::ofstream(kept, std::ios::binary | std::ios::trunc) << damaged;
        EXPECT_EQ(Dump(Node::Parse(kFile, "sample.yaml")), fresh);
        EXPECT_EQ(*CacheFolder::Read(kept), whole) << "written again whole";
    }
}

TEST_F(ParsedContentTest, ATreeIsReadBackOnlyWithTheNodeCountWrittenBeforeIt) {
    const Node parsed = Node::Parse(kFile, "sample.yaml");
    const std::string bytes = Node::Encode(parsed);
    ASSERT_EQ(Dump(*Node::Decode(bytes, "sample.yaml")), Dump(parsed));
    std::uint32_t count = 0;
    std::memcpy(&count, bytes.data(), sizeof(count));
    // A count that the tree does not fill or that it overruns, none, and more than could fit.
    for (const std::uint32_t wrong : {count - 1, count + 1, 0U, 0xFFFFFFFFU}) {
        std::string damaged = bytes;
        std::memcpy(damaged.data(), &wrong, sizeof(wrong));
        EXPECT_FALSE(Node::Decode(damaged, "sample.yaml")) << wrong;
    }
}

std::string MistakeIn(const std::string& yaml) {
    try {
        Node::Parse(yaml, "sample.yaml");
    } catch (const ContentError& error) {
        return error.what();
    }
    return "none";
}

TEST_F(ParsedContentTest, AMistakeIsStillReportedAtItsLine) {
    const std::string broken = kFile + "plain: twice\n";
    CacheFolder::SetRoot({});
    const std::string fresh = MistakeIn(broken);
    EXPECT_NE(fresh, "none");
    CacheFolder::SetRoot(folder.path);
    Node::Parse(kFile, "sample.yaml");
    EXPECT_EQ(MistakeIn(broken), fresh);
    EXPECT_EQ(MistakeIn(broken), fresh);
    EXPECT_EQ(Kept().size(), 1U) << "nothing is kept of a file with a mistake";
}

/// The pack's file, and which file it is: a pack written again is a new one.
std::pair<std::filesystem::path, ino_t> PackIn(const std::filesystem::path& folder) {
    for (const auto& entry : std::filesystem::directory_iterator(folder / "content")) {
        struct stat about {};
        if (entry.path().extension() == ".pack" && stat(entry.path().c_str(), &about) == 0) {
            return {entry.path(), about.st_ino};
        }
    }
    return {};
}

TEST_F(ParsedContentTest, AFolderIsReadBackFromItsPackAndNoChangeIsMissed) {
    TemporaryFolder content;
    const auto write = [&](const std::string& name, const std::string& text) {
        std::ofstream(content.path / name, std::ios::trunc) << text;
    };
    write("sample.yaml", kFile);
    write("short.yaml", "plain: 1\n");
    ContentFiles::Open(content.path);
    const std::string fresh = Dump(ContentFiles::Get("sample"));
    EXPECT_EQ(ContentFiles::Get("short")["plain"].Int(), 1);

    // Opening the folder again writes what was parsed into the pack, and takes it from there.
    ContentFiles::Open(content.path);
    const auto [pack, written] = PackIn(folder.path);
    ASSERT_FALSE(pack.empty());
    EXPECT_EQ(Dump(ContentFiles::Get("sample")), fresh);
    EXPECT_EQ(ContentFiles::Get("short")["plain"].Int(), 1);
    ContentFiles::Open(content.path);
    EXPECT_EQ(PackIn(folder.path).second, written) << "nothing was parsed, so nothing written";

    // A file of the folder changed, and a tree of the pack damaged: both parsed from their text.
    write("short.yaml", "plain: 2\n");
    ContentFiles::Open(content.path);
    EXPECT_EQ(ContentFiles::Get("short")["plain"].Int(), 2);
    write("short.yaml", "plain: 1\n");
    std::string bytes = *CacheFolder::Read(pack);
    // Past the path, the tree's hash and its size, into the tree.
    bytes[bytes.find("sample") + 6 + 12 + 30] ^= 1;
    std::ofstream(pack, std::ios::binary | std::ios::trunc) << bytes;
    ContentFiles::Open(content.path);
    EXPECT_EQ(Dump(ContentFiles::Get("sample")), fresh);

    // A file put in memory over one of the folder's is its own.
    Content::AddFile("short", "plain: 3\n");
    EXPECT_EQ(ContentFiles::Get("short")["plain"].Int(), 3);
    ContentFiles::Open(content.path);
}

TEST_F(ParsedContentTest, AFolderOfSettledFilesIsKnownByTheirStampsAndNoChangeIsMissed) {
    TemporaryFolder content;
    // Files changed long ago, which are known by their times, size and inode, not their text.
    const auto longAgo = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    const auto write = [&](const std::string& name, const std::string& text) {
        std::ofstream(content.path / name, std::ios::trunc) << text;
        std::filesystem::last_write_time(content.path / name, longAgo);
    };
    write("sample.yaml", kFile);
    write("level.yaml", "scene: Kept Level\nobjects: []\n");
    ContentFiles::Open(content.path);
    EXPECT_EQ(ContentFiles::PathOfScene("Kept Level"), "level");
    const std::string fresh = Dump(ContentFiles::Get("sample"));

    // The second opening writes the pack, the third finds everything in it.
    ContentFiles::Open(content.path);
    const auto [pack, written] = PackIn(folder.path);
    ASSERT_FALSE(pack.empty());
    ContentFiles::Open(content.path);
    EXPECT_EQ(PackIn(folder.path).second, written) << "nothing was parsed, so nothing written";
    EXPECT_EQ(ContentFiles::PathOfScene("Kept Level"), "level") << "the scenes kept in the pack";
    EXPECT_EQ(Dump(ContentFiles::Get("sample")), fresh);

    // Another text of the same size, with the time it had before: still noticed.
    std::string changed = kFile;
    changed.replace(changed.find("plain: 12"), 9, "plain: 13");
    write("sample.yaml", changed);
    ContentFiles::Open(content.path);
    EXPECT_EQ(ContentFiles::Get("sample")["plain"].Int(), 13);

    // A scene added, and one taken away.
    write("other.yaml", "scene: Added Level\nobjects: []\n");
    std::filesystem::remove(content.path / "level.yaml");
    ContentFiles::Open(content.path);
    ContentFiles::Open(content.path);
    EXPECT_EQ(ContentFiles::PathOfScene("Added Level"), "other");
    EXPECT_THROW(ContentFiles::PathOfScene("Kept Level"), ContentError);
}

}  // namespace
