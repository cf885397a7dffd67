/*
 * Builds trees of blueprints out of authored nodes, for single templates and for whole scenes. An
 * object starts empty or as a copy of its template, and its body is then laid over it: components,
 * properties, children, and last the changes that `set` makes to descendants. A scene repeats this
 * for every file it extends, base first, on top of what its grid has placed. The reader gathers
 * the files used and counts the nesting as it goes, while templates read without parameters are
 * shared between readers. Code that follows a `Fail` relies on it not returning.
 */
#include "engine/content/blueprint.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <utility>

#include "engine/content/field_types.h"
#include "engine/content/files.h"
#include "engine/content/merge.h"
#include "engine/core/format.h"

namespace {

// Templates within templates and scenes that extend scenes count on the same `depth`. Level 32
// still passes; the next is taken for a cycle, which would otherwise recurse without end.
constexpr int kDeepestNesting = 32;
constexpr float kDefaultTile = 2;
constexpr std::array<std::string_view, 6> kProperties{"position", "rotation", "scale",
                                                      "active",   "layer",    "tags"};

bool IsRemoval(const Node& node) {
    return node.IsText() && node.Text() == "remove";
}

// A new key is appended even when its value is null, so a component can be added by its bare name.
// Null for a key that is already there changes nothing.
void SetMember(Node::Members& members, const std::string& key, const Node& value) {
    const auto member = std::ranges::find(members, key, &Node::Member::first);
    if (IsRemoval(value)) {
        if (member == members.end()) {
            value.Fail(Format("there is no {0} to remove", key));
        }
        members.erase(member);
    } else if (member == members.end()) {
        members.emplace_back(key, value);
    } else if (!value.IsNull()) {
        member->second = Merge(member->second, value);
    }
}

/// The parent of the shallowest descendant with this name; "A/B" is a B below an A.
Blueprint* FindParentOf(Blueprint& root, std::string_view path, const Node& where) {
    const std::string_view name = path.substr(0, path.find('/'));
    // Searches level by level and goes deeper only when a whole level has no match, so an object
    // near the root hides namesakes further down; two matches at the same level are an error. It
    // gives the parent, not the object, because `OverlayChild` may have to erase or replace the
    // object in the parent's list.
    for (std::vector<Blueprint*> level{&root}; !level.empty();) {
        std::vector<Blueprint*> next;
        std::vector<Blueprint*> found;
        for (Blueprint* parent : level) {
            for (Blueprint& child : parent->children) {
                next.push_back(&child);
                if (child.name == name) {
                    const bool isLast = name.size() == path.size();
                    found.push_back(
                        isLast ? parent : FindParentOf(child, path.substr(name.size() + 1), where));
                }
            }
        }
        // An A that has no B below it comes back as null. It must not count as a match, or it
        // would end the search for "A/B" before a deeper A is tried.
        std::erase(found, nullptr);
        if (found.size() > 1) {
            where.Fail(Format("more than one object is called '{0}'", path));
        }
        if (!found.empty()) {
            return found.front();
        }
        level = std::move(next);
    }
    return nullptr;
}

std::vector<std::string_view> RowsOf(const Node& grid) {
    std::vector<std::string_view> rows;
    // The rows are views into the grid's text and must not outlive it. The last row may lack a
    // line break, so the prefix is capped at what is left. "ab\ncd" and "ab\ncd\n" both give two
    // rows.
    for (std::string_view rest = grid.Text(); !rest.empty();) {
        rows.push_back(rest.substr(0, rest.find('\n')));
        rest.remove_prefix(std::min(rows.back().size() + 1, rest.size()));
    }
    return rows;
}

/// Columns and rows.
Vec2 SizeOf(const std::vector<std::string_view>& rows) {
    std::size_t columns = 0;
    for (const std::string_view row : rows) {
        columns = std::max(columns, row.size());
    }
    return {columns, rows.size()};
}

Node NumberNode(const Node& where, float number) {
    return where.WithText(Format("{0}", number));
}

void MoveBy(Blueprint& object, Vec3 offset, const Node& where) {
    // The offset is added to the object's own position, so a legend entry can stand off the centre
    // of its cell.
    const Vec3 position = ValueOf<Vec3>(where.WithMembers(object.properties)["position"]) + offset;
    SetMember(object.properties, "position",
              where.WithItems({NumberNode(where, position.x), NumberNode(where, position.y),
                               NumberNode(where, position.z)}));
}

}  // namespace

namespace {

/// A template read without parameters of its own is the same blueprint every time it is placed
/// (every effect of every hero, say), so it is read once for each version of the files.
struct ReadBefore {
    Blueprint blueprint;
    // Kept beside the blueprint so that a reader served from here still learns which files it
    // depends on. The template's own path is not put in by its reading; `ReadObject` notes that
    // before it asks for the template.
    std::set<std::string> usedFiles;
};
std::map<std::string, ReadBefore, std::less<>> readBefore;
int readBeforeOf = -1;

}  // namespace

Blueprint BlueprintReader::ReadTemplate(std::string_view path, const Node& with,
                                        const Node& where) {
    if (readBeforeOf != ContentFiles::Version()) {
        readBefore.clear();
        readBeforeOf = ContentFiles::Version();
    }
    // With parameters the result depends on more than the path, so it is neither looked up nor
    // stored.
    if (with) {
        return ReadTemplateFile(path, with, where);
    }
    if (const auto found = readBefore.find(path); found != readBefore.end()) {
        usedFiles.insert(found->second.usedFiles.begin(), found->second.usedFiles.end());
        return found->second.blueprint;
    }
    // What this template uses is noted apart, to be noted again wherever it is placed later.
    std::set<std::string> outer = std::exchange(usedFiles, {});
    try {
        Blueprint object = ReadTemplateFile(path, with, where);
        readBefore[std::string(path)] = {object, usedFiles};
        usedFiles.insert(outer.begin(), outer.end());
        return object;
    } catch (...) {
        // A failed read is not stored, but the files it had reached stay noted together with the
        // outer ones.
        usedFiles.insert(outer.begin(), outer.end());
        throw;
    }
}

Blueprint BlueprintReader::ReadTemplateFile(std::string_view path, const Node& with,
                                            const Node& where) {
    const Node& file = ContentFiles::Get(path, where);
    if (!file["name"]) {
        (where ? where : file).Fail(Format("{0} is not a template", path));
    }
    // Catches a misspelt parameter, which would otherwise be merged in and have no effect.
    for (const auto& [key, value] : with.Map()) {
        if (!file["params"][key]) {
            value.Fail(Format("{0} has no parameter '{1}'", path, key));
        }
    }
    if (++depth > kDeepestNesting) {
        file.Fail("this template contains itself");
    }
    // Its `tables` are what files of assets take from it (`each`), not a part of the object.
    const Node body = FillParams(Without(file, {"params", "tables"}), Merge(file["params"], with));
    Blueprint object = ReadObject(body["name"].Text(), Without(body, {"name"}));
    // `ReadObject` is about to give the object the name it is placed under, so the template's name
    // is kept here. Where templates build on templates, the innermost name comes first.
    object.aliases.push_back(object.name);
    --depth;
    return object;
}

Blueprint BlueprintReader::ReadObject(std::string name, const Node& body) {
    Blueprint object;
    if (const Node& path = body["template"]) {
        usedFiles.insert(path.Text());
        object = ReadTemplate(path.Text(), body["with"], path);
        Overlay(object, Without(body, {"template", "with"}));
    } else {
        Overlay(object, body);
    }
    object.name = std::move(name);
    return object;
}

void BlueprintReader::Overlay(Blueprint& object, const Node& body) {
    for (const auto& [key, value] : body.Map()) {
        // A capital first letter is what marks a component; other keys must be known ones. The
        // cast matters because `isupper` is undefined for negative characters.
        if (!key.empty() && std::isupper(static_cast<unsigned char>(key.front())) != 0) {
            SetMember(object.components, key, value);
        } else if (std::ranges::count(kProperties, key) > 0) {
            SetMember(object.properties, key, value);
        } else if (key == "with") {
            value.Fail("'with' needs a 'template' beside it");
        } else if (key != "children" && key != "set") {
            value.Fail(Format("an object has no '{0}'", key));
        }
    }
    // Children come before `set`, so that `set` can also reach those that this very body adds.
    OverlayChildren(object, body["children"]);
    OverlayDescendants(object, body["set"]);
}

void BlueprintReader::OverlayChildren(Blueprint& parent, const Node& children) {
    for (const auto& [name, body] : children.Map()) {
        if (!body.IsMap() || !body["repeat"]) {
            OverlayChild(parent, name, body);
            continue;
        }
        // The entry is wrapped in a map of its own so that its name goes through `FillIndex` along
        // with its body. Taking `repeat` out lets the call below treat it as a plain child.
        // Indices run from 0 to one less than the count.
        const Node single = children.WithMembers({{name, Without(body, {"repeat"})}});
        for (int i = 0; i < body["repeat"].Int(); ++i) {
            OverlayChildren(parent, FillIndex(single, i));
        }
    }
}

// An unknown name becomes a new child at the end. For a known one the body removes it, replaces it
// entirely if it names a template, or else is laid over it. A replacement keeps its place among
// its siblings.
void BlueprintReader::OverlayChild(Blueprint& parent, const std::string& name, const Node& body) {
    const auto child = std::ranges::find(parent.children, name, &Blueprint::name);
    if (child == parent.children.end()) {
        if (IsRemoval(body)) {
            body.Fail(Format("there is no {0} to remove", name));
        }
        parent.children.push_back(ReadObject(name, body));
    } else if (IsRemoval(body)) {
        parent.children.erase(child);
    } else if (body["template"]) {
        *child = ReadObject(name, body);
    } else {
        Overlay(*child, body);
    }
}

void BlueprintReader::OverlayDescendants(Blueprint& root, const Node& changes) {
    for (const auto& [path, body] : changes.Map()) {
        // Looked up afresh for each change, since the one before may have added, moved or erased
        // objects.
        Blueprint* parent = FindParentOf(root, path, body);
        if (parent == nullptr) {
            body.Fail(Format("there is no object called '{0}' to set", path));
        }
        // Without a slash `rfind` gives `npos`, and adding 1 wraps that to 0, so the whole path is
        // the name.
        OverlayChild(*parent, path.substr(path.rfind('/') + 1), body);
    }
}

void BlueprintReader::CollectLayers(const Node& file, std::vector<Node>& layers) {
    file.AllowOnly({"scene", "extends", "params", "objects", "set", "tile", "legend", "grid",
                    "startsOnFirstFrame"});
    if (++depth > kDeepestNesting) {
        file.Fail("this scene extends itself");
    }
    const Node& extends = file["extends"];
    for (const Node& base : extends.IsText() ? Node::Items{extends} : extends.List()) {
        usedFiles.insert(base.Text());
        CollectLayers(ContentFiles::Get(base.Text(), base), layers);
    }
    // A file goes in after all its bases, so that it has the last word. If C extends A and B, and
    // A extends Z, the order is Z, A, B, C.
    layers.push_back(file);
    --depth;
}

Blueprint BlueprintReader::ReadScene(std::string_view path) {
    std::vector<Node> layers;
    CollectLayers(ContentFiles::Get(path), layers);
    Node settings;
    for (const Node& layer : layers) {
        // Settings are merged across all layers before any object is read, so a scene can change a
        // parameter or the grid of its base and the base's objects follow. `objects` and `set` are
        // left out because they are applied layer by layer.
        settings = Merge(settings, Without(layer, {"objects", "set"}));
    }
    const float tile = ValueOf(settings["tile"], kDefaultTile);
    const Node& grid = settings["grid"];
    Node params = settings["params"];
    Blueprint scene;
    scene.startsOnFirstFrame = ValueOf(settings["startsOnFirstFrame"], false);
    if (grid) {
        // In world units: 10 columns and 6 rows at a tile of 2 give a `gridWidth` of 20 and a
        // `gridDepth` of 12, for the legend, `objects` and `set` to use.
        const Vec2 size = SizeOf(RowsOf(grid)) * tile;
        params = Merge(params, grid.WithMembers({{"gridWidth", NumberNode(grid, size.x)},
                                                 {"gridDepth", NumberNode(grid, size.y)}}));
        PlaceGrid(scene, grid, FillParams(settings["legend"], params), tile);
    }
    for (const Node& layer : layers) {
        OverlayChildren(scene, FillParams(layer["objects"], params));
        // Applied within the loop, so a layer's `set` reaches its own objects and those of the
        // layers before it, not of later ones.
        OverlayDescendants(scene, FillParams(layer["set"], params));
    }
    if (grid && !scene.children.empty() && scene.children.front().name == "Grid") {
        // Placed first so that `set` reaches it, but woken last: its objects look for managers.
        std::rotate(scene.children.begin(), scene.children.begin() + 1, scene.children.end());
    }
    return scene;
}

void BlueprintReader::PlaceGrid(Blueprint& scene, const Node& grid, const Node& legend,
                                float tile) {
    // Dots and spaces are known from the start and place nothing, unless the legend gives them
    // objects. Each entry is read once here and copied for every cell that holds its letter.
    std::map<char, std::vector<Blueprint>> kinds{{'.', {}}, {' ', {}}};
    for (const auto& [letter, entry] : legend.Map()) {
        if (letter.size() != 1) {
            entry.Fail("a legend's key is one letter");
        }
        std::vector<Blueprint>& objects = kinds[letter.front()];
        for (const Node& body : entry.IsList() ? entry.List() : Node::Items{entry}) {
            objects.push_back(ReadObject(body.Require("name").Text(), Without(body, {"name"})));
        }
    }
    Blueprint& holder = scene.children.emplace_back(Blueprint{"Grid"});
    std::map<std::string, int> counts;
    const std::vector<std::string_view> rows = RowsOf(grid);
    // Puts the middle of the grid at the origin. With 5 columns and 3 rows the centre is (2, 1),
    // so at a tile of 2 the first letter is moved by x -4 and z 2. The first row has the greatest
    // z.
    const Vec2 centre = (SizeOf(rows) - 1.0F) / 2.0F;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        for (std::size_t column = 0; column < rows[row].size(); ++column) {
            if (!kinds.contains(rows[row][column])) {
                grid.Fail(Format("the legend has no '{0}'", rows[row].substr(column, 1)));
            }
            for (Blueprint object : kinds[rows[row][column]]) {
                // Each name counts by itself from 0, along the rows from the top, so "Wall"
                // becomes "Wall 0", "Wall 1" and so on. That lets `set` pick out a single one, but
                // a letter added earlier in the grid shifts the numbers after it.
                object.name = Format("{0} {1}", object.name, counts[object.name]++);
                MoveBy(object, Vec3(float(column) - centre.x, 0, centre.y - float(row)) * tile,
                       grid);
                holder.children.push_back(std::move(object));
            }
        }
    }
}
