/*
 * Turns nodes of content into the values of fields. `LoadFields` matches the keys of a map with a
 * class's fields and lets each field's type load its value, through the `LoadValue` overloads for
 * plain values and `FieldLoading::Resolve` for references. Unknown keys do not stop a load: they
 * gather in a list that belongs to the outermost load on the thread, and `TellingEveryUnknownKey`
 * throws them together at its end. `AppendFields` joins the names of a class's fields to the
 * fields themselves.
 */
#include "engine/content/field_types.h"

#include <algorithm>
#include <charconv>
#include <unordered_map>

#include "engine/content/files.h"
#include "engine/content/library.h"
#include "engine/content/object_names.h"
#include "engine/core/bundle.h"
#include "engine/core/format.h"
#include "engine/scene/component.h"

namespace {

template <class Vector>
void LoadVector(const Node& node, Vector& vector) {
    if (node.IsText()) {
        // One number fills all components: `scale: 2` is (2, 2, 2).
        vector = Vector(node.Float());
        return;
    }
    if (std::ssize(node.List()) != Vector::length()) {
        node.Fail(Format("expected {0} numbers", Vector::length()));
    }
    for (int i = 0; i < Vector::length(); ++i) {
        vector[i] = node.List()[i].Float();
    }
}

Color ParseHexColor(const Node& node, std::string_view digits) {
    std::uint32_t bits = 0;
    const char* end = digits.data() + digits.size();
    // Six digits are red, green and blue, and eight have alpha last. The number must also end
    // where the digits do, so `12345g` fails instead of being read as 0x12345.
    if ((digits.size() != 6 && digits.size() != 8) ||
        std::from_chars(digits.data(), end, bits, 16).ptr != end) {
        node.Fail(Format("'{0}' is not a colour", node.Text()));
    }
    // `ff800080` gives the colour ff8000, and its last byte, 0x80, an alpha of 128 / 255, about
    // 0.5.
    return digits.size() == 6 ? Color::Hex(bits)
                              : Color::Hex(bits >> 8).WithAlpha(float(bits & 0xff) / 255);
}

Color ParseColor(const Node& node) {
    const std::string_view text = node.Text();
    const std::string_view name = text.substr(0, text.find(' '));
    Color color;
    if (name.starts_with('#')) {
        color = ParseHexColor(node, name.substr(1));
    } else if (const Node& named = Content::Data("theme/colors")[name]) {
        // A theme colour may be written in any form a colour takes, even as the name of another.
        LoadValue(named, color);
    } else {
        node.Fail(Format("the theme has no colour '{0}'", name));
    }
    if (name.size() < text.size()) {
        // A number after the colour scales its alpha instead of replacing it: a colour with alpha
        // 0.8, followed by ` 0.5`, ends at 0.4. `WithText` keeps the number tied to this node, for
        // the message if it is malformed.
        color.a *= node.WithText(std::string(text.substr(name.size() + 1))).Float();
    }
    return color;
}

Object& ResolveAsset(const Node& node, const FieldLoading::Wanted& wanted) {
    if (!node.IsText()) {
        return ContentLibrary::MakeAsset(node, wanted.type);
    }
    const std::string path = ContentLibrary::AssetPathOf(node);
    // Asked before loading, so that a wrong name is blamed on the place that wrote it; `LoadAsset`
    // knows only the path.
    if (!ContentLibrary::HasAsset(path)) {
        node.Fail(Format("there is no asset '{0}'", path));
    }
    return *Content::LoadAsset(path);
}

// Tries the objects in scope first, then templates, then assets, so an object hides a template of
// the same name. Null means that the name is known in scope, or starts with a dot, but gave
// nothing of the wanted type; `Resolve` then words the failure.
Object* ResolveObject(const Node& node, const FieldLoading::Wanted& wanted,
                      const LoadScope& scope) {
    if (scope.names != nullptr) {
        if (Object* found = scope.names->Find(node, wanted, *scope.entity)) {
            return found;
        }
    }
    if (ContentLibrary::HasTemplate(node.Text())) {
        return PickFrom(*Content::Template(node.Text()), wanted);
    }
    if (ContentLibrary::HasAsset(ContentLibrary::AssetPathOf(node))) {
        return &ResolveAsset(node, wanted);
    }
    if (scope.names == nullptr ||
        !(scope.names->Has(node.Text()) || node.Text().starts_with('.'))) {
        node.Fail(Format("there is no object or template '{0}' that is a {1}", node.Text(),
                         NameOf(wanted.type)));
    }
    return nullptr;
}

}  // namespace

void LoadValue(const Node& node, bool& value, const LoadScope&) {
    value = node.Bool();
}
void LoadValue(const Node& node, int& value, const LoadScope&) {
    value = node.Int();
}
void LoadValue(const Node& node, float& value, const LoadScope&) {
    value = node.Float();
}
void LoadValue(const Node& node, double& value, const LoadScope&) {
    value = node.Double();
}
void LoadValue(const Node& node, Vec2& value, const LoadScope&) {
    LoadVector(node, value);
}
void LoadValue(const Node& node, Vec3& value, const LoadScope&) {
    LoadVector(node, value);
}
void LoadValue(const Node& node, Vec4& value, const LoadScope&) {
    LoadVector(node, value);
}
void LoadValue(const Node& node, Bundle& value, const LoadScope&) {
    value = node.ToBundle();
}
void LoadValue(const Node& node, Node& value, const LoadScope&) {
    value = node;
}

void LoadValue(const Node& node, std::int64_t& value, const LoadScope&) {
    const Bundle number = node.ToBundle();
    if (!number.IsInteger()) {
        // A number such as 2.5 fails here instead of being rounded.
        node.Fail("expected a whole number");
    }
    value = number.AsLong();
}

void LoadValue(const Node& node, std::string& value, const LoadScope&) {
    // A key with nothing after it gives an empty text.
    value = node.IsNull() ? std::string() : node.Text();
}

void LoadValue(const Node& node, Color& value, const LoadScope&) {
    if (!node.IsList()) {
        value = ParseColor(node);
        return;
    }
    // Three channels get an alpha of 1. Any other count is read as four, so a list of two or five
    // fails in `LoadVector`.
    const Vec4 channels =
        node.List().size() == 3 ? Vec4(ValueOf<Vec3>(node), 1) : ValueOf<Vec4>(node);
    value = {channels.r, channels.g, channels.b, channels.a};
}

void LoadValue(const Node& node, LayerMask& value, const LoadScope&) {
    // `all` has this meaning only when it stands alone; in a list it must be a layer that `layers`
    // names.
    if (node.IsText() && node.Text() == "all") {
        value = LayerMask::All();
        return;
    }
    // Starts from nothing, so the layers written replace the field's default instead of adding to
    // it.
    value = {};
    const Node::Items& known = Content::Data("layers").List();
    for (const Node& name : node.IsText() ? Node::Items{node} : node.List()) {
        if (std::ranges::count(known, name.Text(), &Node::Text) == 0) {
            name.Fail(Format("layers.yaml does not list '{0}'", name.Text()));
        }
        value = value | LayerMask::Of({name.Text()});
    }
}

namespace {

/// An unknown key that a load has met, to be told with the others at its end.
struct UnknownKey {
    std::string file;
    int line;
    std::string text;
};

/// Those of the outermost load under way on this thread; null outside one.
thread_local std::vector<UnknownKey>* unknownKeys = nullptr;

// Needs a load under way, since it writes to `unknownKeys` without a test.
void NoteUnknownKey(const Node& value, std::string_view name, const FieldList& fields) {
    std::string known;
    for (const Field& other : fields) {
        known.append(" ").append(other.name);
    }
    const std::string where = value.Where();
    // The line is what follows the last colon of the place, and stays 0 if no number is there.
    const size_t colon = where.rfind(':');
    int line = 0;
    std::from_chars(where.data() + colon + 1, where.data() + where.size(), line);
    ContentFiles::NoteMistake();
    unknownKeys->push_back(
        {value.File(), line, Format("{0}: unknown key '{1}'; there are:{2}", where, name, known)});
}

void LoadMembers(const Node& map, const FieldList& fields, const LoadScope& scope) {
    // Goes by what is written, so a field without a key keeps the value it had.
    for (const auto& [name, value] : map.Map()) {
        const auto field = std::ranges::find(fields, name, &Field::name);
        if (field == fields.end()) {
            NoteUnknownKey(value, name, fields);
            continue;
        }
        field->type->load(value, field->value, scope);
    }
}

}  // namespace

void TellingEveryUnknownKey(const std::function<void()>& load) {
    // Inside another load the keys go to that one's list, and it tells them at its end.
    if (unknownKeys != nullptr) {
        load();
        return;
    }
    std::vector<UnknownKey> met;
    unknownKeys = &met;
    std::string other;
    try {
        load();
    } catch (const ContentError& error) {
        // Reset on each way out, since `met` is local and the pointer would otherwise outlive it.
        unknownKeys = nullptr;
        if (met.empty()) {
            throw;
        }
        // The load stopped at another mistake. Its message is kept, to follow the unknown keys met
        // before it.
        other = error.what();
    } catch (...) {
        // An exception of another kind passes on unchanged, and the keys met so far are dropped.
        unknownKeys = nullptr;
        throw;
    }
    unknownKeys = nullptr;
    if (met.empty()) {
        return;
    }
    // Told by file and then by line, whatever the order of loading: b:3, a:10, a:9 becomes a:9,
    // a:10, b:3. Keys on the same line stay in the order they were met.
    std::ranges::stable_sort(met, {}, [](const UnknownKey& key) {
        return std::pair<const std::string&, int>(key.file, key.line);
    });
    std::string text;
    for (const UnknownKey& key : met) {
        text.append(text.empty() ? "" : "\n").append(key.text);
    }
    if (!other.empty()) {
        text.append("\n").append(other);
    }
    throw ContentError(text);
}

void LoadFields(const Node& map, const FieldList& fields, const LoadScope& scope) {
    // Within an outer load this returns normally even after an unknown key, so a return does not
    // mean that all keys were known.
    if (unknownKeys != nullptr) {
        LoadMembers(map, fields, scope);
        return;
    }
    TellingEveryUnknownKey([&] { LoadMembers(map, fields, scope); });
}

namespace FieldLoading {

Object& Resolve(const Node& node, const Wanted& wanted, const LoadScope& scope) {
    Object* found =
        wanted.isAsset ? &ResolveAsset(node, wanted) : ResolveObject(node, wanted, scope);
    // `ResolveObject` may return null or an object found by name alone, so the type is tested here
    // for all of them.
    if (found == nullptr || !wanted.accepts(*found)) {
        node.Fail(
            Format("'{0}' is no {1}", node.IsText() ? node.Text() : "this", NameOf(wanted.type)));
    }
    return *found;
}

std::vector<Object*> ResolveAll(const Node& node, const Wanted& wanted, const LoadScope& scope) {
    // A pattern such as `Enemy*` needs the names of a scene or template, so an asset's fields
    // cannot use one. Matching nothing is a mistake too, not an empty list.
    if (scope.names == nullptr || !node.Text().ends_with('*')) {
        node.Fail("expected a list, or an object's name ending in *");
    }
    std::vector<Object*> found = scope.names->FindAll(node, wanted, *scope.entity);
    if (found.empty()) {
        node.Fail(Format("no {0} matches '{1}'", NameOf(wanted.type), node.Text()));
    }
    return found;
}

int LoadEnum(const Node& node, const EnumNames& names) {
    const std::optional<int> value = names.ValueOf(node.Text());
    if (!value) {
        node.Fail(Format("'{0}' is not one of: {1}", node.Text(), names.Choices()));
    }
    return *value;
}

// To be called after the fields are loaded. It blames the whole object, since a reference that was
// left out has no node of its own.
void RequireRefs(const FieldList& fields, const Node& where) {
    for (const Field& field : fields) {
        field.type->visitRefs(field.value, [&](const AnyRef& ref, bool required) {
            if (required && !ref.IsSet()) {
                where.Fail(Format("a required reference in '{0}' is not set", field.name));
            }
        });
    }
}

namespace {

/// A class's list of field names, as its `FIELDS` wrote them, split into names once: the same
/// list is met whenever an object of the class is loaded or copied.
const std::vector<std::string_view>& SplitNames(std::string_view names) {
    struct Split {
        // A copy, only for comparing; `names` points into the text that was passed in, which must
        // therefore stay alive.
        std::string text;
        std::vector<std::string_view> names;
    };
    // Keyed by where the list lies, since each is a text of the program, and the names are
    // parts of that text; the text is compared too, so that a list made anywhere else can never
    // be taken for another.
    thread_local std::unordered_map<const char*, Split> known;
    Split& split = known[names.data()];
    if (split.text != names || split.names.empty()) {
        split.text = names;
        split.names.clear();
        // `TakeFieldName` must shorten `rest` each time, or this would not end.
        for (std::string_view rest = names; !rest.empty();) {
            split.names.push_back(TakeFieldName(rest));
        }
    }
    // The reference survives later additions, since an `unordered_map` does not move its elements
    // when it grows.
    return split.names;
}

}  // namespace

void AppendFields(FieldList& list, std::string_view names, std::initializer_list<Field> fields) {
    const std::vector<std::string_view>& split = SplitNames(names);
    std::size_t at = 0;
    for (Field field : fields) {
        // Names and fields are paired by position alone, so both must be in the same order: names
        // `speed` and `height` go to the first and second field. A field beyond the last name gets
        // an empty one.
        field.name = at < split.size() ? split[at++] : std::string_view();
        list.push_back(field);
    }
}

}  // namespace FieldLoading
