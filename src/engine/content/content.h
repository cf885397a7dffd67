#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/asset.h"
#include "engine/content/node.h"

class Entity;

/// The files under content/, each parsed once. A path is relative to that folder and has no
/// extension: "sounds/ui/click" is sounds/ui/click.yaml, or the entry `click` of sounds/ui.yaml.
/// docs/content.md describes the formats. Mistakes are thrown as `ContentError`.
namespace Content {
const std::filesystem::path& Root();
bool Exists(std::string_view path);
/// The paths of the files in a folder, or of the entries of a file of assets, sorted.
std::vector<std::string> List(std::string_view folder);
/// The names of all scenes, sorted; or of those whose files lie below `folder`.
std::vector<std::string> SceneNames(std::string_view folder = {});

Ref<Asset> LoadAsset(std::string_view path);
Ref<Entity> Template(std::string_view path);
/// The template with its parameters filled in as a placed one's `with` does: `with` is a map
/// in the flow style of the files, such as "{skin: astro_pip}". Each is made once.
Ref<Entity> Template(std::string_view path, std::string_view with);
/// The `data` of a file that holds plain data.
const Node& Data(std::string_view path);
/// A whole file as written, for checks that hold one file against another.
const Node& File(std::string_view path);

[[noreturn]] void FailWrongType(std::string_view path, const std::type_info& wanted);

template <class T>
Ref<T> Load(std::string_view path) {
    const Ref<T> asset = LoadAsset(path).As<T>();
    if (!asset) {
        FailWrongType(path, typeid(T));
    }
    return asset;
}

/// Keeps an asset made by code for the life of the game.
void Keep(std::unique_ptr<Asset> asset);

/// A new asset with its defaults.
template <class T>
Ref<T> Create() {
    auto asset = std::make_unique<T>();
    const Ref<T> created = asset.get();
    Keep(std::move(asset));
    return created;
}

/// Adds a file that exists only in memory, for tests.
void AddFile(std::string_view path, std::string_view yaml);
/// Loads every file and gives every mistake found.
std::vector<std::string> Check();
}  // namespace Content

/// A template that content names and that is built when it is first followed, for the lists that
/// name every hero's templates and skins, of which one match spawns a few. The name is checked
/// when the list is read, so a misspelt one still fails there; `tumbo-rig check` builds them all.
class TemplateRef {
public:
    TemplateRef() = default;
    /// The template at `path` with its parameters filled in, as `Content::Template` makes it.
    /// Fails for a path that names no template.
    TemplateRef(std::string path, std::string with);

    void Read(const Node& node);
    const std::string& Path() const { return path; }

    /// Builds the template the first time; missing when no name was read.
    Ref<Entity> Get() const;
    operator Ref<Entity>() const { return Get(); }
    Entity& operator*() const { return *Get(); }
    Entity* operator->() const { return &*Get(); }

private:
    std::string path;
    std::string with;
    mutable Ref<Entity> built;
};

/// What code loads by a name of its own. "Increment Tables/ExpToLevelTable" is the content path
/// resources/increment_tables/exp_to_level_table. Absent resources give a missing reference.
namespace Resources {
/// Only letters, digits and slashes of `name` count, so no name leads out of the folder.
std::string PathOf(std::string_view name);
Ref<Entity> Template(std::string_view name);

template <class T>
Ref<T> Load(std::string_view name) {
    const std::string path = PathOf(name);
    return Content::Exists(path) ? Content::Load<T>(path) : nullptr;
}
}  // namespace Resources
