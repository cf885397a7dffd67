/*
 * Finds, builds and keeps named assets and templates, each made once and then found again by its
 * path. An asset's body is looked up in the files, merged with what it extends, given an object of
 * its class and loaded into it; a template goes through `BlueprintReader` and `Builder`. `owned`
 * holds the objects, while the maps `assets` and `templates` only refer to them. Assets written in
 * place go to whichever list `inPlaceOwner` points at, which `InPlaceAssets` switches for the
 * length of a scope.
 */
#include "engine/content/content.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "engine/content/builder.h"
#include "engine/content/files.h"
#include "engine/content/library.h"
#include "engine/content/merge.h"
#include "engine/content/register.h"
#include "engine/core/format.h"
#include "engine/core/text_map.h"

namespace {

// Ends the recursion of `WithInherited` when assets extend each other in a circle.
constexpr int kLongestExtendsChain = 16;

std::vector<std::unique_ptr<Object>> owned;
/// Where the assets written in place go.
std::vector<std::unique_ptr<Object>>* inPlaceOwner = &owned;
TextMap<Ref<Asset>> assets;
// Keyed by path, or by path and parameters as `Content::Template` joins them.
TextMap<Ref<Entity>> templates;

/// What is written for the asset at `path`, with its class; absent when there is none.
Node FindAssetBody(std::string_view path) {
    if (ContentFiles::Has(path)) {
        const Node& file = ContentFiles::Get(path);
        // A file with `assets` is no asset itself: its `asset` and other members are defaults for
        // its entries.
        return file["asset"] && !file["assets"] ? file : Node();
    }
    const std::size_t slash = path.rfind('/');
    if (slash == std::string_view::npos || !ContentFiles::Has(path.substr(0, slash))) {
        return {};
    }
    const Node& file = ContentFiles::Get(path.substr(0, slash));
    const Node& entry = file["assets"][path.substr(slash + 1)];
    // An entry that extends another goes without the file's defaults. Merged in, they would count
    // as the entry's own members and override what it inherits.
    if (!entry || !file["asset"] || entry["extends"]) {
        return entry;
    }
    return Merge(Without(file, {"assets"}), entry.WithMembers(entry.Map()));
}

/// Whether `FindAssetBody` finds anything, without laying a file's defaults over the entry.
bool HasAssetBody(std::string_view path) {
    if (ContentFiles::Has(path)) {
        const Node& file = ContentFiles::Get(path);
        return file["asset"] && !file["assets"];
    }
    const std::size_t slash = path.rfind('/');
    return slash != std::string_view::npos && ContentFiles::Has(path.substr(0, slash)) &&
           ContentFiles::Get(path.substr(0, slash))["assets"][path.substr(slash + 1)];
}

Node WithInherited(const Node& body, int depth = 0) {
    const Node& extends = body["extends"];
    if (!extends) {
        return body;
    }
    const Node base = FindAssetBody(ContentLibrary::AssetPathOf(extends));
    if (!base || depth > kLongestExtendsChain) {
        extends.Fail(Format("cannot extend '{0}'", extends.Text()));
    }
    // The base is resolved first and the body laid over it: `{extends: base, b: 3}` over `{asset:
    // Sound, a: 1, b: 2}` gives `{asset: Sound, a: 1, b: 3}`. The base's `assetName` stays behind,
    // since it names the base alone, and `extends` goes because it is no field.
    return Merge(Without(WithInherited(base, depth + 1), {"assetName"}),
                 Without(body, {"extends"}));
}

Asset& NewAsset(const ClassInfo& info, const Node& where,
                std::vector<std::unique_ptr<Object>>& owner = owned) {
    // The list owns the object from here on. The reference stays good when the list grows, since
    // only the pointers move.
    auto* asset = dynamic_cast<Asset*>(owner.emplace_back(info.create()).get());
    if (asset == nullptr) {
        where.Fail(Format("{0} is not an asset", NameOf(info.type)));
    }
    return *asset;
}

void LoadInto(Asset& asset, const Node& body) {
    const ClassInfo& info = Registry::ClassOf(typeid(asset));
    const Node fields = body.IsMap() ? Without(body, {"asset", "assetName"}) : body;
    if (body.IsMap()) {
        // Without an `assetName` the asset keeps the one it has, which `LoadAsset` took from the
        // path.
        asset.assetName = ValueOf(body["assetName"], asset.assetName);
    }
    BlameOn(body, [&] {
        if (info.read != nullptr) {
            info.read(asset, fields);
        } else {
            LoadFields(fields, info.listFields(asset), {});
            FieldLoading::RequireRefs(info.listFields(asset), body);
        }
        // Called last, with the asset's own fields set. An asset it refers to may still be loading
        // if the two refer to each other.
        asset.OnLoaded();
    });
}

/// Entered before it is loaded, so that files can refer to each other; taken out if loading fails.
template <class T, class Load>
Ref<T> Remember(TextMap<Ref<T>>& known, std::string_view path, T& object, Load load) {
    // `load` can add other entries to `known` while this one is held, so the map must keep its
    // iterators valid when it grows.
    const auto entry = known.emplace(path, &object).first;
    try {
        load();
    } catch (...) {
        known.erase(entry);
        throw;
    }
    return &object;
}

}  // namespace

namespace ContentLibrary {

bool HasAsset(std::string_view path) {
    return assets.contains(path) || HasAssetBody(path);
}

bool HasTemplate(std::string_view path) {
    return ContentFiles::Has(path) && ContentFiles::Get(path)["name"] && !HasAsset(path);
}

std::string AssetPathOf(const Node& name) {
    // A name is tried first as an entry of the file it is written in: `click` in `sounds/ui` means
    // `sounds/ui/click` if that exists. Otherwise it is taken as a full path, which need not exist
    // either.
    const std::string sibling = ContentFiles::PathOf(name) + "/" + name.Text();
    return HasAsset(sibling) ? sibling : name.Text();
}

Asset& MakeAsset(const Node& written, const std::type_info& wanted) {
    const Node body = written.IsMap() ? WithInherited(written) : written;
    const Node className = body.IsMap() ? body["asset"] : Node();
    // The class may be left out in place, where the type of the field decides it. Such an asset is
    // not entered in `assets`, so each call makes another.
    const std::string name = className ? className.Text() : NameOf(wanted);
    Asset& asset = NewAsset(Registry::ClassNamed(name, body), body, *inPlaceOwner);
    LoadInto(asset, body);
    return asset;
}

// Remembers the list used before, so that scopes can nest: a named asset loaded during the
// building of a scene switches to `owned`, and then the scene's list is back.
InPlaceAssets::InPlaceAssets(std::vector<std::unique_ptr<Object>>& owner)
    : before(std::exchange(inPlaceOwner, &owner)) {}

InPlaceAssets::~InPlaceAssets() {
    inPlaceOwner = before;
}

void Clear() {
    assets.clear();
    templates.clear();
    owned.clear();
}

}  // namespace ContentLibrary

namespace Content {

bool Exists(std::string_view path) {
    return ContentFiles::Has(path) || ContentLibrary::HasAsset(path);
}

std::vector<std::string> List(std::string_view folder) {
    const std::string prefix = Format("{0}/", folder);
    std::vector<std::string> paths = ContentFiles::Paths();
    // Keeps only what lies directly in the folder: for `sounds`, `sounds/click` stays and
    // `sounds/ui/click` goes.
    std::erase_if(paths, [&](const std::string& path) {
        return !path.starts_with(prefix) || path.find('/', prefix.size()) != std::string::npos;
    });
    if (ContentFiles::Has(folder)) {
        for (const auto& [name, entry] : ContentFiles::Get(folder)["assets"].Map()) {
            paths.push_back(prefix + name);
        }
    }
    std::ranges::sort(paths);
    return paths;
}

Ref<Asset> LoadAsset(std::string_view path) {
    if (const auto known = assets.find(path); known != assets.end()) {
        return known->second;
    }
    const Node written = FindAssetBody(path);
    if (!written) {
        throw ContentError(Format("There is no asset '{0}'", path));
    }
    const Node body = WithInherited(written);
    // A named asset lasts for good, and so do those written in place inside it.
    const ContentLibrary::InPlaceAssets keptForGood(owned);
    // The class is asked for after inheriting, so it may come from the base.
    Asset& asset = NewAsset(Registry::ClassNamed(body.Require("asset").Text(), body), body);
    asset.assetPath = path;
    // Without a slash, `npos + 1` wraps to 0 and the whole path is the name.
    asset.assetName = path.substr(path.rfind('/') + 1);
    return Remember(assets, path, asset, [&] { LoadInto(asset, body); });
}

Ref<Entity> Template(std::string_view path) {
    return Template(path, {});
}

Ref<Entity> Template(std::string_view path, std::string_view with) {
    // The parameters count as written, so `{a: 1, b: 2}` and `{b: 2, a: 1}` make two templates.
    const std::string key = with.empty() ? std::string(path) : Format("{0} {1}", path, with);
    if (const auto known = templates.find(key); known != templates.end()) {
        return known->second;
    }
    // Templates are kept, and so are the assets written in place in them.
    const ContentLibrary::InPlaceAssets keptForGood(owned);
    Builder builder;
    const Node parameters = with.empty() ? Node() : Node::Parse(with, key);
    World::Tree tree = builder.Create(BlueprintReader().ReadTemplate(path, parameters));
    Entity& root = *tree;
    // Moving the tree moves only its pointer, so `root` and the builder's component pointers stay
    // valid for `LoadFields`.
    owned.push_back(std::move(tree));
    return Remember(templates, key, root, [&] { builder.LoadFields(); });
}

void FailWrongType(std::string_view path, const std::type_info& wanted) {
    FindAssetBody(path).Fail(Format("{0} is not a {1}", path, NameOf(wanted)));
}

void Keep(std::unique_ptr<Asset> asset) {
    owned.push_back(std::move(asset));
}

}  // namespace Content

TemplateRef::TemplateRef(std::string path, std::string with)
    : path(std::move(path)), with(std::move(with)) {
    // `this->path` is the member; the parameter of the same name has been moved from.
    if (!ContentLibrary::HasTemplate(this->path)) {
        throw ContentError(Format("There is no template '{0}'", this->path));
    }
}

void TemplateRef::Read(const Node& node) {
    if (!ContentLibrary::HasTemplate(node.Text())) {
        node.Fail(Format("there is no template '{0}'", node.Text()));
    }
    path = node.Text();
    with.clear();
    built = nullptr;
}

Ref<Entity> TemplateRef::Get() const {
    // References with the same path and parameters share one entity, since `Content::Template`
    // keeps what it builds.
    if (!built && !path.empty()) {
        built = Content::Template(path, with);
    }
    return built;
}

std::string Resources::PathOf(std::string_view name) {
    std::string path = "resources/";
    bool startsWord = false;
    for (unsigned char previous = '/'; const unsigned char letter : name) {
        const bool isNamePart = std::isalnum(letter) != 0;
        startsWord = startsWord || (std::isupper(letter) != 0 && std::islower(previous) != 0);
        // An underscore goes before a word that follows skipped characters or begins with a
        // capital after a small letter, but not right after a slash. `Big  RedBox` gives
        // `big_red_box`, while `HPBar` gives `hpbar`, as no small letter comes before its `B`.
        if (isNamePart && startsWord && path.back() != '/') {
            path += '_';
        }
        if (isNamePart || letter == '/') {
            path += static_cast<char>(std::tolower(letter));
        }
        startsWord = !isNamePart;
        previous = letter;
    }
    return path;
}

Ref<Entity> Resources::Template(std::string_view name) {
    const std::string path = PathOf(name);
    return ContentLibrary::HasTemplate(path) ? Content::Template(path) : nullptr;
}
