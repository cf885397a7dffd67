/*
 * Holds a JSON-like value in one variant and converts it to and from JSON text. Parse lets the
 * JSON library read the text and then copies the tree with FromJson; ToJson goes the other way
 * through AsJson. The readers return a fallback or a shared empty value when the kind does not
 * match, while Edit and EditList change the kind to suit. Set and Add are built on those two.
 */
#include "engine/core/bundle.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::ordered_json;

// FromJson calls itself once for each level, so this also bounds its use of the stack.
constexpr int kDeepestNesting = 64;

Bundle FromJson(const Json& json) {
    if (json.is_object()) {
        Bundle object = Bundle::EmptyObject();
        for (const auto& [key, member] : json.items()) {
            object.Set(key, FromJson(member));
        }
        return object;
    }
    if (json.is_array()) {
        Bundle list = Bundle::EmptyList();
        for (const Json& item : json) {
            list.Add(FromJson(item));
        }
        return list;
    }
    if (json.is_string()) {
        return json.get<std::string>();
    }
    if (json.is_boolean()) {
        return json.get<bool>();
    }
    // An unsigned number above the int64 maximum turns negative when read as int64. Such a number
    // is kept as a double instead, so 18446744073709551615 becomes about 1.8e19.
    const bool isHuge = json.is_number_unsigned() && json.get<std::int64_t>() < 0;
    if (json.is_number_integer() && !isHuge) {
        return json.get<std::int64_t>();
    }
    return json.is_number() ? Bundle(json.get<double>()) : Bundle();
}

Json AsJson(const Bundle& bundle) {
    if (bundle.IsObject()) {
        Json object = Json::object();
        for (const auto& [key, member] : bundle.AsObject()) {
            object[key] = AsJson(member);
        }
        return object;
    }
    if (bundle.IsList()) {
        Json list = Json::array();
        for (const Bundle& item : bundle.AsList()) {
            list.push_back(AsJson(item));
        }
        return list;
    }
    if (bundle.IsString()) {
        return bundle.AsString();
    }
    if (bundle.IsBool()) {
        return bundle.AsBool();
    }
    // Must come before the IsNumber test, which also holds for integers and would send them
    // through a double, losing digits beyond 2^53.
    if (bundle.IsInteger()) {
        return bundle.AsLong();
    }
    return bundle.IsNumber() ? Json(bundle.AsDouble()) : Json();
}

/// The double that prints as the float does: 0.1, not 0.10000000149.
double Widen(float number) {
    char text[32];
    double wide = number;
    // to_chars writes the shortest text that reads back as the same float, and parsing that text
    // as a double gives the nearest double to it.
    std::from_chars(text, std::to_chars(std::begin(text), std::end(text), number).ptr, wide);
    return wide;
}

}  // namespace

Bundle::Bundle() = default;
Bundle::Bundle(bool flag) : value(flag) {}
Bundle::Bundle(int number) : value(std::int64_t{number}) {}
Bundle::Bundle(std::int64_t number) : value(number) {}
Bundle::Bundle(float number) : value(Widen(number)) {}
Bundle::Bundle(double number) : value(number) {}
// Without this overload a string literal would convert to bool, since that conversion is preferred
// to one through std::string.
Bundle::Bundle(const char* text) : value(std::string(text)) {}
Bundle::Bundle(std::string text) : value(std::move(text)) {}
Bundle::Bundle(std::string_view text) : value(std::string(text)) {}
Bundle::Bundle(List items) : value(std::move(items)) {}
Bundle::Bundle(const Bundle& other) = default;
Bundle::Bundle(Bundle&& other) noexcept = default;
Bundle::~Bundle() = default;

// The argument is a separate value before the old one is replaced, so a bundle can be assigned one
// of its own members, as in b = b["x"].
Bundle& Bundle::operator=(Bundle other) noexcept {
    value = std::move(other.value);
    return *this;
}

Bundle Bundle::Of(std::initializer_list<Member> members) {
    Bundle object;
    object.value = Members(members);
    return object;
}

Bundle Bundle::EmptyObject() {
    return Of({});
}

Bundle Bundle::EmptyList() {
    return List();
}

std::optional<Bundle> Bundle::Parse(std::string_view text) {
    bool tooDeep = false;
    const auto limitDepth = [&](int depth, Json::parse_event_t, Json&) {
        // Returning false only drops the value at hand, and parsing goes on. The flag stays set so
        // that Parse can refuse the whole text rather than give a tree with parts left out.
        tooDeep = tooDeep || depth > kDeepestNesting;
        return !tooDeep;
    };
    // The last argument turns exceptions off; malformed text gives a discarded value instead.
    const Json json = Json::parse(text, limitDepth, false);
    if (tooDeep || json.is_discarded()) {
        return std::nullopt;
    }
    return FromJson(json);
}

std::string Bundle::ToJson(int indent) const {
    // Bytes that are not valid UTF-8 are written as the replacement character; by default dump
    // would throw on them.
    return AsJson(*this).dump(indent, ' ', false, Json::error_handler_t::replace);
}

bool Bundle::IsNull() const {
    return std::holds_alternative<std::monostate>(value);
}
bool Bundle::IsBool() const {
    return std::holds_alternative<bool>(value);
}
bool Bundle::IsNumber() const {
    return IsInteger() || std::holds_alternative<double>(value);
}
bool Bundle::IsInteger() const {
    return std::holds_alternative<std::int64_t>(value);
}
bool Bundle::IsString() const {
    return std::holds_alternative<std::string>(value);
}
bool Bundle::IsList() const {
    return std::holds_alternative<List>(value);
}
bool Bundle::IsObject() const {
    return std::holds_alternative<Members>(value);
}

bool Bundle::AsBool(bool fallback) const {
    return IsBool() ? std::get<bool>(value) : fallback;
}

int Bundle::AsInt(int fallback) const {
    const std::int64_t number = AsLong(fallback);
    // 3000000000 fits AsLong but not a 32-bit int, so it gives the fallback rather than a wrapped
    // number.
    return std::in_range<int>(number) ? static_cast<int>(number) : fallback;
}

std::int64_t Bundle::AsLong(std::int64_t fallback) const {
    if (IsInteger()) {
        return std::get<std::int64_t>(value);
    }
    constexpr auto kLimit = static_cast<double>(std::numeric_limits<std::int64_t>::max());
    // The int64 maximum rounds up to 2^63 as a double, which is itself out of range, hence the
    // strict comparison. NaN fails it too and gives the fallback. The cast cuts toward zero: 2.9
    // gives 2 and -2.9 gives -2.
    const bool fits = IsNumber() && std::abs(AsDouble()) < kLimit;
    return fits ? static_cast<std::int64_t>(AsDouble()) : fallback;
}

double Bundle::AsDouble(double fallback) const {
    if (IsInteger()) {
        return static_cast<double>(std::get<std::int64_t>(value));
    }
    return IsNumber() ? std::get<double>(value) : fallback;
}

std::string Bundle::AsString(std::string_view fallback) const {
    return IsString() ? std::get<std::string>(value) : std::string(fallback);
}

const Bundle::List& Bundle::AsList() const {
    // Static, because the caller gets a reference that must outlive the call.
    static const List none;
    return IsList() ? std::get<List>(value) : none;
}

const Bundle::Members& Bundle::AsObject() const {
    static const Members none;
    return IsObject() ? std::get<Members>(value) : none;
}

bool Bundle::Has(std::string_view key) const {
    return std::ranges::find(AsObject(), key, &Member::first) != AsObject().end();
}

const Bundle& Bundle::operator[](std::string_view key) const {
    // A missing member reads as null, so chained reads such as b["a"]["b"] need no checks in
    // between.
    static const Bundle none;
    const auto member = std::ranges::find(AsObject(), key, &Member::first);
    return member == AsObject().end() ? none : member->second;
}

Bundle& Bundle::Edit(std::string_view key) {
    // A value of another kind is discarded here, not merged.
    Members& members = IsObject() ? std::get<Members>(value) : value.emplace<Members>();
    const auto member = std::ranges::find(members, key, &Member::first);
    // Adding a member may move the others, so references from earlier calls on this object must
    // not be kept across it.
    return member == members.end() ? members.emplace_back(key, Bundle()).second : member->second;
}

Bundle::List& Bundle::EditList() {
    return IsList() ? std::get<List>(value) : value.emplace<List>();
}

Bundle& Bundle::Set(std::string_view key, Bundle member) {
    Edit(key) = std::move(member);
    return *this;
}

Bundle& Bundle::Add(Bundle item) {
    EditList().push_back(std::move(item));
    return *this;
}

void Bundle::Remove(std::string_view key) {
    if (IsObject()) {
        // Erases each entry with this key, as Of keeps repeated keys while lookups see only the
        // first.
        std::erase_if(std::get<Members>(value), [&](const Member& it) { return it.first == key; });
    }
}

bool Bundle::operator==(const Bundle& other) const {
    // The variant compares unequal across its alternatives, so 1 and 1.0 need this case. Two
    // integers skip it and are compared exactly.
    if (IsNumber() && other.IsNumber() && IsInteger() != other.IsInteger()) {
        return AsDouble() == other.AsDouble();
    }
    if (!IsObject() || !other.IsObject()) {
        // Lists compare item by item through this same operator, so the number and object rules
        // hold inside them as well.
        return value == other.value;
    }
    const auto isShared = [&](const Member& member) {
        return other.Has(member.first) && other[member.first] == member.second;
    };
    return AsObject().size() == other.AsObject().size() &&
           std::ranges::all_of(AsObject(), isShared);
}
