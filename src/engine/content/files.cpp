#include "engine/content/files.h"

#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include "engine/content/content.h"
#include "engine/content/merge.h"
#include "engine/core/format.h"
#include "engine/core/whole_file.h"

namespace {

constexpr std::string_view kExtension = ".yaml";

struct File {
    /// Dropped once it is parsed.
    std::string text;
    Node node;
};

std::filesystem::path root;
bool hasMistake = false;
/// Never freed: the parsed files are the game's until it quits, and freeing every node of them
/// on the way out is work that nobody sees.
using Files = std::map<std::string, File, std::less<>>;
Files& AllFiles() {
    static Files* const all = new Files;
    return *all;
}
std::map<std::string, std::string, std::less<>> scenePaths;
/// The members of `tables` that the files read so far take, each with the folder it is taken from.
std::set<std::pair<std::string, std::string>> takenMembers;

std::string FileName(std::string_view path) {
    return Format("{0}{1}", path, kExtension);
}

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

void AddText(const std::string& path, std::string yaml) {
    File& file = AllFiles()[path] = {std::move(yaml), {}};
    IndexScene(path, file.text);
}

std::string ReadText(const std::filesystem::path& file) {
    return ReadWholeFile(file).value_or(std::string());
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
        if (!AllFiles().contains(paths.back())) {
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
    root = folder;
    hasMistake = false;
    AllFiles().clear();
    scenePaths.clear();
    takenMembers.clear();
    // Every path found lies below the root, so its own part follows the root and a separator.
    const std::string_view top = root.native();
    const std::size_t start = top.size() + (top.ends_with('/') ? 0 : 1);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        const std::string_view found = entry.path().native();
        if (found.size() > start + kExtension.size() && found.ends_with(kExtension) &&
            found[found.size() - kExtension.size() - 1] != '/') {
            const std::string_view path =
                found.substr(start, found.size() - start - kExtension.size());
            AddText(std::string(path), ReadText(entry.path()));
        }
    }
}

bool Has(std::string_view path) {
    return AllFiles().contains(path);
}

const Node& Get(std::string_view path, const Node& where) {
    const auto found = AllFiles().find(path);
    if (found == AllFiles().end()) {
        where.Fail(Format("there is no file {0}", FileName(path)));
    }
    File& file = found->second;
    if (!file.node) {
        file.node = WithEach(Node::Parse(file.text, FileName(path)));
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

bool HasMistake() {
    return hasMistake;
}

}  // namespace ContentFiles

const std::filesystem::path& Content::Root() {
    return root;
}

void Content::AddFile(std::string_view path, std::string_view yaml) {
    AddText(std::string(path), std::string(yaml));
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
