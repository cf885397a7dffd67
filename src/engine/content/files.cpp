#include "engine/content/files.h"

#include <algorithm>
#include <map>

#include "engine/content/content.h"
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
std::map<std::string, File, std::less<>> files;
std::map<std::string, std::string, std::less<>> scenePaths;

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

std::string ReadText(const std::filesystem::path& file) {
    return ReadWholeFile(file).value_or(std::string());
}

}  // namespace

namespace ContentFiles {

void Open(const std::filesystem::path& folder) {
    if (!std::filesystem::is_directory(folder)) {
        throw ContentError("There is no content folder at " + folder.string());
    }
    root = folder;
    hasMistake = false;
    files.clear();
    scenePaths.clear();
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (entry.path().extension() == kExtension) {
            const auto path = entry.path().lexically_relative(root).replace_extension();
            Content::AddFile(path.generic_string(), ReadText(entry.path()));
        }
    }
}

bool Has(std::string_view path) {
    return files.contains(path);
}

const Node& Get(std::string_view path, const Node& where) {
    const auto found = files.find(path);
    if (found == files.end()) {
        where.Fail(Format("there is no file {0}", FileName(path)));
    }
    File& file = found->second;
    if (!file.node) {
        file.node = Node::Parse(file.text, FileName(path));
        file.text = std::string();
    }
    return file.node;
}

std::vector<std::string> Paths() {
    std::vector<std::string> paths;
    paths.reserve(files.size());
    for (const auto& [path, file] : files) {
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
    files[std::string(path)] = {std::string(yaml), {}};
    IndexScene(std::string(path), yaml);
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
