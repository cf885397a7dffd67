#include "engine/content/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <unordered_map>

#include "engine/content/content.h"
#include "engine/content/merge.h"
#include "engine/core/cache_folder.h"
#include "engine/core/format.h"

namespace {

constexpr std::string_view kExtension = ".yaml";
/// Raise this whenever the parser's trees or their encoding change, so that no pack of another
/// layout is read.
constexpr std::string_view kPackVersion = "tumbo-fray content 3";
/// A file changed less than this long ago may change again within the same tick of the file
/// system's clock, which its times would not tell: such a file is known by its text instead.
constexpr std::int64_t kSettledNanoseconds = 2'000'000'000;

/// What tells one state of a file of the folder from another without reading it.
struct Stamp {
    std::uint64_t size = 0;
    std::int64_t modified = 0;
    std::int64_t changed = 0;
    std::uint64_t inode = 0;
};

struct File {
    /// Dropped once it is parsed; not read at all for a file of the folder whose tree the pack
    /// holds.
    std::string text;
    Node node;
    /// As parsed, before its `each` was worked in; kept for the pack.
    Node parsed;
    /// Read from the content folder, so that the pack's tree for its path is its own.
    bool inFolder = false;
    /// Parsed here rather than taken from the pack.
    bool newlyParsed = false;
    /// Its text is still to be read from the folder.
    bool isUnread = false;
    /// Absent for a file that is not of the folder, or that could not be looked at.
    std::optional<Stamp> stamp;
};

std::filesystem::path root;
bool hasMistake = false;
int version = 0;
/// Never freed: the parsed files are the game's until it quits, and freeing every node of them
/// on the way out is work that nobody sees.
using Files = std::map<std::string, File, std::less<>>;
Files& AllFiles() {
    static Files* const all = new Files;
    return *all;
}
/// The same files by their paths' hashes: a file is looked for far more often than the files are
/// walked in order, and the paths of one folder share long beginnings, which every comparison of
/// the ordered map reads again.
std::unordered_map<std::string_view, Files::value_type*>& FilesByPath() {
    static auto* const all = new std::unordered_map<std::string_view, Files::value_type*>;
    return *all;
}

/// The path, as the files keep it, and its file; null when there is none.
Files::value_type* FindFile(std::string_view path) {
    const auto found = FilesByPath().find(path);
    return found != FilesByPath().end() ? found->second : nullptr;
}

File& PutFile(const std::string& path, File file) {
    const auto entry = AllFiles().insert_or_assign(path, std::move(file)).first;
    FilesByPath()[entry->first] = &*entry;
    return entry->second;
}
std::map<std::string, std::string, std::less<>> scenePaths;
/// The members of `tables` that the files read so far take, each with the folder it is taken from.
std::set<std::pair<std::string, std::string>> takenMembers;

std::string FileName(std::string_view path) {
    return Format("{0}{1}", path, kExtension);
}

/// A hash of many bytes, taken eight at a time. Each step is a one-to-one change of the hash for
/// any given word, so two texts that differ in one place never hash alike.
std::uint64_t HashOf(std::string_view bytes, std::uint64_t hash = 0x84222325CBF29CE4ULL) {
    constexpr std::uint64_t kMultiplier = 0x9E3779B97F4A7C15ULL;
    constexpr int kHalf = 32;
    for (; bytes.size() >= sizeof(std::uint64_t); bytes.remove_prefix(sizeof(std::uint64_t))) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes.data(), sizeof(word));
        hash = (hash ^ word) * kMultiplier;
        hash ^= hash >> kHalf;
    }
    for (const char byte : bytes) {
        hash = (hash ^ static_cast<unsigned char>(byte)) * kMultiplier;
        hash ^= hash >> kHalf;
    }
    return hash;
}

/// The parsed trees of the files of one version of the content folder, kept together in one
/// file of the cache folder: one read instead of one for each file, and no parse at all for the
/// short files that are not worth a kept file of their own. Its name is a hash of every file's
/// path and text, so any change to the folder makes a new one; each tree carries a hash of its
/// own, so that damage is noticed and that file parsed again. A process that parsed files which
/// the pack lacked writes the pack again with them as it ends, or as the folder is opened anew.
class Pack {
public:
    /// Call `Write` first for what was parsed of the folder before.
    void Open(std::filesystem::path place) {
        *this = {};
        this->place = std::move(place);
        if (this->place.empty()) {
            return;
        }
        if (std::optional<std::string> read = CacheFolder::Read(this->place)) {
            bytes = std::move(*read);
            Index();
        }
        static const bool written = std::atexit([] { TheOne().Write(); }) == 0;
        static_cast<void>(written);
    }

    /// The tree kept for the file at `path`; nothing when there is none or it is damaged.
    std::optional<Node> Find(const std::string& path) const {
        const std::optional<std::string_view> tree = Entry(path);
        return tree ? Node::Decode(*tree, FileName(path)) : std::nullopt;
    }

    /// The names of the folder's scenes with their files' paths, a line each, as `Write` kept
    /// them; nothing when the pack has none.
    std::optional<std::string_view> Scenes() const { return Entry(kScenesEntry); }
    /// What `Write` keeps as the folder's scenes.
    void SetScenes(std::string lines) { scenes = std::move(lines); }

    /// Writes the pack again when files were parsed that it lacked.
    void Write() {
        std::vector<std::pair<std::string, std::string>> added;
        for (const auto& [path, file] : AllFiles()) {
            if (file.newlyParsed && file.inFolder && file.parsed) {
                added.emplace_back(path, Node::Encode(file.parsed));
            }
        }
        const bool lacksScenes = !scenes.empty() && Scenes() != scenes;
        if (place.empty() || (added.empty() && !lacksScenes)) {
            return;
        }
        std::map<std::string_view, std::string_view> all;
        for (const auto& [path, entry] : trees) {
            all[path] = entry.second;
        }
        for (const auto& [path, tree] : added) {
            all[path] = tree;
        }
        if (!scenes.empty()) {
            all[kScenesEntry] = scenes;
        }
        std::string out(kFormat);
        for (const auto& [path, tree] : all) {
            PutNumber(out, path.size());
            out.append(path);
            const std::uint64_t hash = HashOf(tree);
            out.append(reinterpret_cast<const char*>(&hash), sizeof(hash));
            PutNumber(out, tree.size());
            out.append(tree);
        }
        CacheFolder::Write(place, out);
        for (auto& [path, file] : AllFiles()) {
            file.newlyParsed = false;
        }
        scenes.clear();
    }

    static Pack& TheOne() {
        static Pack* const pack = new Pack;
        return *pack;
    }

private:
    static constexpr std::string_view kFormat = "tumbo-fray content pack 1\n";
    /// No file has an empty path.
    static constexpr std::string_view kScenesEntry = "";

    std::optional<std::string_view> Entry(std::string_view path) const {
        const auto found = trees.find(path);
        if (found == trees.end() || HashOf(found->second.second) != found->second.first) {
            return std::nullopt;
        }
        return found->second.second;
    }

    static void PutNumber(std::string& out, std::size_t number) {
        const auto fixed = static_cast<std::uint32_t>(number);
        out.append(reinterpret_cast<const char*>(&fixed), sizeof(fixed));
    }
    static bool TakeNumber(std::string_view& rest, std::size_t& number) {
        std::uint32_t fixed = 0;
        if (rest.size() < sizeof(fixed)) {
            return false;
        }
        std::memcpy(&fixed, rest.data(), sizeof(fixed));
        rest.remove_prefix(sizeof(fixed));
        number = fixed;
        return number <= rest.size();
    }

    /// Reads the pack's table of trees, up to the first place that does not read as one.
    void Index() {
        std::string_view rest = bytes;
        if (!rest.starts_with(kFormat)) {
            return;
        }
        rest.remove_prefix(kFormat.size());
        for (std::size_t size = 0; TakeNumber(rest, size);) {
            const std::string_view path = rest.substr(0, size);
            rest.remove_prefix(size);
            std::uint64_t hash = 0;
            if (rest.size() < sizeof(hash)) {
                return;
            }
            std::memcpy(&hash, rest.data(), sizeof(hash));
            rest.remove_prefix(sizeof(hash));
            if (!TakeNumber(rest, size)) {
                return;
            }
            trees.emplace(path, std::pair(hash, rest.substr(0, size)));
            rest.remove_prefix(size);
        }
    }

    std::filesystem::path place;
    std::string bytes;
    /// By path: each tree's hash and bytes, both within `bytes`.
    std::unordered_map<std::string_view, std::pair<std::uint64_t, std::string_view>> trees;
    /// The scenes' lines to keep, when the pack lacks them.
    std::string scenes;
};

/// Finds a scene's name without the cost of parsing its whole file.
void IndexScene(const std::string& path, std::string_view text) {
    const std::size_t at = text.starts_with("scene:") ? 0 : text.find("\nscene:");
    if (at == std::string_view::npos) {
        return;
    }
    const Node line = Node::Parse(text.substr(at, text.find('\n', at + 1) - at), FileName(path));
    const auto [entry, isNew] = scenePaths.emplace(line["scene"].Text(), path);
    if (!isNew && entry->second != path) {
        line.Fail(Format("{0} is also the scene '{1}'", FileName(entry->second), entry->first));
    }
}

void AddText(const std::string& path, std::string yaml, bool inFolder) {
    ++version;
    File& file = PutFile(path, {.text = std::move(yaml), .inFolder = inFolder});
    IndexScene(path, file.text);
}

std::int64_t Nanoseconds(const timespec& time) {
    constexpr std::int64_t kPerSecond = 1'000'000'000;
    return static_cast<std::int64_t>(time.tv_sec) * kPerSecond + time.tv_nsec;
}

/// The whole of the file called `name` in the open folder; empty when it cannot be read.
std::string ReadText(int folder, const char* name) {
    std::string text;
    const int file = openat(folder, name, O_RDONLY | O_CLOEXEC);
    struct stat status {};
    if (file >= 0 && fstat(file, &status) == 0 && status.st_size > 0) {
        text.resize(static_cast<std::size_t>(status.st_size));
        if (read(file, text.data(), text.size()) != static_cast<ssize_t>(text.size())) {
            text.clear();
        }
    }
    if (file >= 0) {
        close(file);
    }
    return text;
}

/// Reads the text of a file of the folder that is still unread.
void ReadFromFolder(const std::string& path, File& file) {
    if (file.isUnread) {
        file.text = ReadText(AT_FDCWD, (root / FileName(path)).c_str());
        file.isUnread = false;
    }
}

/// Lists every content file in the open folder and the folders in it, whose paths begin with
/// `below`, with its stamp, and closes the folder; no file is read. It asks the folder's own list
/// of entries which are folders, and looks at each file by its name within its folder, since that
/// is what most of the start's time went to with a walk of whole paths. Links to folders are not
/// followed.
void AddFolder(int folder, const std::string& below) {
    DIR* const entries = folder >= 0 ? fdopendir(folder) : nullptr;
    if (entries == nullptr) {
        if (folder >= 0) {
            close(folder);
        }
        return;
    }
    std::vector<std::string> folders;
    while (const dirent* entry = readdir(entries)) {
        const std::string_view name = entry->d_name;
        if (name == "." || name == "..") {
            continue;
        }
        bool isFolder = entry->d_type == DT_DIR;
        if (entry->d_type == DT_UNKNOWN) {
            struct stat status {};
            isFolder = fstatat(folder, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0 &&
                       S_ISDIR(status.st_mode);
        }
        if (isFolder) {
            folders.emplace_back(name);
        } else if (name.size() > kExtension.size() && name.ends_with(kExtension)) {
            const std::string path =
                below + std::string(name.substr(0, name.size() - kExtension.size()));
            struct stat status {};
            std::optional<Stamp> stamp;
            if (fstatat(folder, entry->d_name, &status, 0) == 0) {
                stamp = {static_cast<std::uint64_t>(status.st_size), Nanoseconds(status.st_mtim),
                         Nanoseconds(status.st_ctim), static_cast<std::uint64_t>(status.st_ino)};
            }
            ++version;
            PutFile(path, {.inFolder = true, .isUnread = true, .stamp = stamp});
        }
    }
    for (const std::string& name : folders) {
        AddFolder(openat(folder, name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC),
                  below + name + "/");
    }
    closedir(entries);
}

/// The files right inside `folder`: first those that `order` names, in its order, then the rest
/// by name. `order` is a list of names, or the path of a file whose `data` is one.
std::vector<std::string> FolderFiles(std::string_view folder, const Node& order) {
    const std::string prefix = Format("{0}/", folder);
    std::vector<std::string> paths;
    // An order that several files share is written once, as the `data` of a file of its own.
    const Node& names =
        order.IsText() ? ContentFiles::Get(order.Text(), order).Require("data") : order;
    for (const Node& name : names.List()) {
        paths.push_back(prefix + name.Text());
        if (FindFile(paths.back()) == nullptr) {
            name.Fail(Format("there is no file {0}", FileName(paths.back())));
        }
    }
    for (const auto& [path, file] : AllFiles()) {
        if (path.starts_with(prefix) && path.find('/', prefix.size()) == std::string::npos &&
            std::ranges::count(paths, path) == 0) {
            paths.push_back(path);
        }
    }
    return paths;
}

/// What one way of `each` gives for the file at `path`: the member of its `tables` that it
/// takes, its own body with `$name` filled in, or with both the member laid over the body.
/// Absent for a file without that member, unless there is a body.
Node EntryFrom(const Node& each, const std::string& path) {
    Node body;
    if (const Node& is = each["is"]) {
        const std::string name = path.substr(path.rfind('/') + 1);
        body = FillParams(is, is.WithMembers({{"name", is.WithText(name)}}));
    }
    if (body && !each["take"]) {
        return body;
    }
    const std::string& member = each.Require("take").Text();
    takenMembers.emplace(each.Require("for").Text(), member);
    const Node& taken = ContentFiles::Get(path, each)["tables"][member];
    return body && taken ? Merge(body, taken) : taken ? taken : body;
}

/// The node with the member at `path` ("value/characterSkins") changed.
Node WithChanged(const Node& node, std::string_view path,
                 const std::function<Node(const Node&)>& change) {
    const std::size_t slash = path.find('/');
    const std::string key(path.substr(0, slash));
    Node::Members members = node.Map();
    const auto member = std::ranges::find(members, key, &Node::Member::first);
    const Node current = member != members.end() ? member->second : Node();
    const Node changed =
        slash == std::string_view::npos
            ? change(current)
            : WithChanged(current ? current : node.WithMembers({}), path.substr(slash + 1), change);
    if (member != members.end()) {
        member->second = changed;
    } else {
        members.emplace_back(key, changed);
    }
    return node.WithMembers(std::move(members));
}

/// A file's `each` adds an entry from each file of a folder, so that what belongs to one thing
/// is written in its own file (docs/content.md). An entry that is written already comes first.
Node WithEach(const Node& file) {
    const Node& ways = file["each"];
    if (!ways) {
        return file;
    }
    Node result = Without(file, {"each"});
    for (const Node& each : ways.IsList() ? ways.List() : Node::Items{ways}) {
        const std::string folder = each.Require("for").Text();
        const std::string as = each["as"] ? each["as"].Text() : "{0}";
        const auto add = [&](const Node& written) {
            const bool isList = bool(each["into"]);
            Node::Members members = isList ? Node::Members{} : written.Map();
            Node::Items items = isList ? written.List() : Node::Items{};
            for (const std::string& path : FolderFiles(folder, each["order"])) {
                const Node entry = EntryFrom(each, path);
                const std::string name = Format(as, path.substr(path.rfind('/') + 1));
                if (!entry) {
                    continue;
                }
                if (isList) {
                    items.push_back(entry);
                } else if (std::ranges::count(members, name, &Node::Member::first) == 0) {
                    members.emplace_back(name, entry);
                }
            }
            const Node& where = written ? written : each;
            return isList ? where.WithItems(std::move(items))
                          : where.WithMembers(std::move(members));
        };
        result = WithChanged(result, each["into"] ? each["into"].Text() : "assets", add);
    }
    return result;
}

}  // namespace

namespace ContentFiles {

void Open(const std::filesystem::path& folder) {
    if (!std::filesystem::is_directory(folder)) {
        throw ContentError("There is no content folder at " + folder.string());
    }
    Pack::TheOne().Write();
    root = folder;
    hasMistake = false;
    FilesByPath().clear();
    AllFiles().clear();
    ++version;
    scenePaths.clear();
    takenMembers.clear();
    AddFolder(open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC), "");
    // The pack is named by every file's path and stamp: what the times, size and inode tell of
    // its state, without reading it. A file changed lately is known by its text instead.
    const std::filesystem::path kept = CacheFolder::Of("content");
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    const std::int64_t settledBefore = Nanoseconds(now) - kSettledNanoseconds;
    std::uint64_t packName = HashOf(kPackVersion);
    for (auto& [path, file] : AllFiles()) {
        const std::optional<Stamp>& stamp = file.stamp;
        const bool isSettled =
            stamp && stamp->modified < settledBefore && stamp->changed < Nanoseconds(now);
        if (isSettled) {
            const Stamp& known = *stamp;
            const std::array<std::uint64_t, 6> fields{path.size(),
                                                      0,
                                                      known.size,
                                                      static_cast<std::uint64_t>(known.modified),
                                                      static_cast<std::uint64_t>(known.changed),
                                                      known.inode};
            packName =
                HashOf({reinterpret_cast<const char*>(fields.data()), sizeof(fields)}, packName);
            packName = HashOf(path, packName);
            continue;
        }
        ReadFromFolder(path, file);
        const std::array<std::uint64_t, 2> sizes{path.size(), file.text.size() + 1};
        packName = HashOf({reinterpret_cast<const char*>(sizes.data()), sizeof(sizes)}, packName);
        packName = HashOf(file.text, HashOf(path, packName));
    }
    Pack& pack = Pack::TheOne();
    pack.Open(kept.empty() ? kept : kept / fmt::format("{:016x}.pack", packName));
    const std::optional<std::string_view> scenes = pack.Scenes();
    if (scenes) {
        // A name's line and its path's line, one pair after another.
        std::vector<std::string_view> lines;
        for (std::string_view rest = *scenes; !rest.empty();) {
            const std::size_t end = std::min(rest.find('\n'), rest.size());
            lines.push_back(rest.substr(0, end));
            rest.remove_prefix(std::min(end + 1, rest.size()));
        }
        for (std::size_t i = 0; i + 1 < lines.size(); i += 2) {
            scenePaths.emplace(lines[i], lines[i + 1]);
        }
        return;
    }
    // Without the pack's list of scenes, every file is read to find them.
    std::string lines;
    for (auto& [path, file] : AllFiles()) {
        ReadFromFolder(path, file);
        IndexScene(path, file.text);
    }
    for (const auto& [name, path] : scenePaths) {
        lines.append(name).append("\n").append(path).append("\n");
    }
    // A folder without scenes keeps a line of its own, so that the pack still has the list.
    pack.SetScenes(lines.empty() ? "\n" : lines);
}

bool Has(std::string_view path) {
    return FindFile(path) != nullptr;
}

void WriteKept() {
    Pack::TheOne().Write();
}

const Node& Get(std::string_view path, const Node& where) {
    Files::value_type* const found = FindFile(path);
    if (found == nullptr) {
        where.Fail(Format("there is no file {0}", FileName(path)));
    }
    File& file = found->second;
    if (!file.node) {
        std::optional<Node> packed =
            file.inFolder ? Pack::TheOne().Find(found->first) : std::nullopt;
        if (!packed) {
            ReadFromFolder(found->first, file);
        }
        file.newlyParsed = !packed;
        file.parsed = packed ? *packed : Node::Parse(file.text, FileName(path));
        file.node = WithEach(file.parsed);
        file.text = std::string();
    }
    return file.node;
}

std::vector<std::string> Paths() {
    std::vector<std::string> paths;
    paths.reserve(AllFiles().size());
    for (const auto& [path, file] : AllFiles()) {
        paths.push_back(path);
    }
    return paths;
}

const std::string& PathOfScene(std::string_view name) {
    const auto found = scenePaths.find(name);
    if (found == scenePaths.end()) {
        throw ContentError(Format("There is no scene called '{0}'", name));
    }
    return found->second;
}

std::string PathOf(const Node& node) {
    return node.File().substr(0, node.File().rfind(kExtension));
}

bool IsTaken(std::string_view folder, std::string_view member) {
    return takenMembers.contains({std::string(folder), std::string(member)});
}

void NoteMistake() {
    hasMistake = true;
}

int Version() {
    return version;
}

bool HasMistake() {
    return hasMistake;
}

}  // namespace ContentFiles

const std::filesystem::path& Content::Root() {
    return root;
}

void Content::AddFile(std::string_view path, std::string_view yaml) {
    AddText(std::string(path), std::string(yaml), false);
}

std::vector<std::string> Content::SceneNames(std::string_view folder) {
    std::vector<std::string> names;
    for (const auto& [name, path] : scenePaths) {
        if (folder.empty() || path.starts_with(Format("{0}/", folder))) {
            names.push_back(name);
        }
    }
    return names;
}

const Node& Content::Data(std::string_view path) {
    return ContentFiles::Get(path).Require("data");
}

const Node& Content::File(std::string_view path) {
    return ContentFiles::Get(path);
}
