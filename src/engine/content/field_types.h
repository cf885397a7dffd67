#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/content/asset.h"
#include "engine/content/calls.h"
#include "engine/content/node.h"
#include "engine/core/color.h"
#include "engine/core/enum_names.h"
#include "engine/core/fields.h"
#include "engine/core/math.h"
#include "engine/scene/layer.h"

// How each type of field is read from content. Include this from source files only.

class Entity;
class Component;
class ObjectNames;

/// Where the names in a value are looked up.
struct LoadScope {
    /// The objects of the file being built, and the one whose field this is; null in an asset.
    const ObjectNames* names = nullptr;
    Entity* entity = nullptr;
};

using RefVisitor = std::function<void(AnyRef& ref, bool required)>;

struct FieldType {
    const std::type_info& type;
    void (*load)(const Node& node, void* value, const LoadScope& scope);
    void (*assign)(void* to, const void* from);
    void (*visitRefs)(void* value, const RefVisitor& visit);
};

/// One authored field of one object.
struct Field {
    std::string_view name;
    void* value;
    const FieldType* type;

    /// Null unless the field is a T.
    template <class T>
    T* As() const {
        return type->type == typeid(T) ? static_cast<T*>(value) : nullptr;
    }
};
using FieldList = std::vector<Field>;

/// The authored fields of a component or asset whose class is registered.
FieldList FieldsOf(Object& object);
/// Sets the fields that the map names; any other member is a mistake.
void LoadFields(const Node& map, const FieldList& fields, const LoadScope& scope);
/// Runs a load that tells every unknown key it meets at once: they are thrown together as it
/// ends, in the order of their files and lines, with any other mistake after them. Loads that it
/// holds, and the fields of one record, are each such a load.
void TellingEveryUnknownKey(const std::function<void()>& load);

void LoadValue(const Node& node, bool& value, const LoadScope& scope = {});
void LoadValue(const Node& node, int& value, const LoadScope& scope = {});
void LoadValue(const Node& node, std::int64_t& value, const LoadScope& scope = {});
void LoadValue(const Node& node, float& value, const LoadScope& scope = {});
void LoadValue(const Node& node, double& value, const LoadScope& scope = {});
void LoadValue(const Node& node, std::string& value, const LoadScope& scope = {});
/// One number stands for the same on every axis.
void LoadValue(const Node& node, Vec2& value, const LoadScope& scope = {});
void LoadValue(const Node& node, Vec3& value, const LoadScope& scope = {});
void LoadValue(const Node& node, Vec4& value, const LoadScope& scope = {});
void LoadValue(const Node& node, Color& value, const LoadScope& scope = {});
void LoadValue(const Node& node, LayerMask& value, const LoadScope& scope = {});
void LoadValue(const Node& node, Calls& value, const LoadScope& scope = {});
void LoadValue(const Node& node, Bundle& value, const LoadScope& scope = {});
void LoadValue(const Node& node, Node& value, const LoadScope& scope = {});
template <class T>
void LoadValue(const Node& node, T& value, const LoadScope& scope = {});

namespace FieldLoading {
template <class T, template <class...> class Template>
inline constexpr bool kIs = false;
template <template <class...> class Template, class... Args>
inline constexpr bool kIs<Template<Args...>, Template> = true;
template <class T>
inline constexpr bool kIsArray = false;
template <class T, std::size_t Size>
inline constexpr bool kIsArray<std::array<T, Size>> = true;

template <class T>
concept ReadsItself = requires(T value, const Node& node) {
    value.Read(node);
};

/// What a reference must lead to.
struct Wanted {
    const std::type_info& type;
    bool isAsset;
    bool (*accepts)(Object& object);
};
Object& Resolve(const Node& node, const Wanted& wanted, const LoadScope& scope);
/// The objects that a name ending in `*` stands for, in tree order.
std::vector<Object*> ResolveAll(const Node& node, const Wanted& wanted, const LoadScope& scope);
int LoadEnum(const Node& node, const EnumNames& names);
/// Fails at `where` for a required reference that is not set.
void RequireRefs(const FieldList& fields, const Node& where);

template <class T>
Wanted Want() {
    return {typeid(T), std::is_base_of_v<Asset, T>,
            [](Object& object) { return dynamic_cast<T*>(&object) != nullptr; }};
}

template <class T>
void LoadRef(const Node& node, Ref<T>& ref, const LoadScope& scope) {
    if (node.IsNull()) {
        ref = nullptr;
        return;
    }
    if constexpr (requires { ref = T::FromText(node); }) {
        if (node.IsText()) {
            ref = T::FromText(node);
            return;
        }
    }
    ref = dynamic_cast<T*>(&Resolve(node, Want<T>(), scope));
}

template <class T>
void LoadList(const Node& node, std::vector<T>& list, const LoadScope& scope) {
    list.clear();
    if constexpr (std::is_base_of_v<AnyRef, T>) {
        using Target = std::remove_pointer_t<decltype(T().Get())>;
        if (node.IsText()) {
            for (Object* object : ResolveAll(node, Want<Target>(), scope)) {
                list.emplace_back(dynamic_cast<Target*>(object));
            }
            return;
        }
    }
    for (const Node& item : node.List()) {
        T value{};
        LoadValue(item, value, scope);
        list.push_back(std::move(value));
    }
}

template <class T>
void VisitRefs(T& value, const RefVisitor& visit) {
    if constexpr (std::is_base_of_v<AnyRef, T>) {
        visit(value, !kIs<T, OptionalRef>);
    } else if constexpr (std::is_same_v<T, Calls>) {
        for (Calls::Call& call : value.list) {
            visit(call.target, true);
        }
    } else if constexpr (HasFields<T>) {
        auto each = [&](std::string_view, auto&... fields) { (VisitRefs(fields, visit), ...); };
        value.ListFields(each);
    } else if constexpr (kIs<T, std::vector> || kIsArray<T>) {
        if constexpr (std::is_class_v<typename T::value_type>) {
            for (auto& item : value) {
                VisitRefs(item, visit);
            }
        }
    } else if constexpr (kIs<T, std::map>) {
        for (auto& member : value) {
            VisitRefs(member.second, visit);
        }
    } else if constexpr (kIs<T, std::optional>) {
        if (value) {
            VisitRefs(*value, visit);
        }
    }
}

template <class T>
inline const FieldType kFieldType{
    typeid(T),
    [](const Node& node, void* value, const LoadScope& scope) {
        LoadValue(node, *static_cast<T*>(value), scope);
    },
    [](void* to, const void* from) { *static_cast<T*>(to) = *static_cast<const T*>(from); },
    [](void* value, const RefVisitor& visit) { VisitRefs(*static_cast<T*>(value), visit); }};

void AppendFields(FieldList& list, std::string_view names, std::initializer_list<Field> fields);

struct FieldCollector {
    template <class... Values>
    void operator()(std::string_view names, Values&... values) {
        AppendFields(fields, names, {Field{{}, &values, &kFieldType<Values>}...});
    }
    FieldList fields;
};

struct FieldCounter {
    template <class... Values>
    void operator()(std::string_view, Values&...) {
        count += sizeof...(Values);
    }
    std::size_t count = 0;
};

/// Counted first, so that a class with bases fills its list in one allocation instead of one for
/// each base: loading and copying objects collect a list for every object.
template <class T>
FieldList Collect(T& record) {
    FieldCounter counter;
    record.ListFields(counter);
    FieldCollector collector;
    collector.fields.reserve(counter.count);
    record.ListFields(collector);
    return std::move(collector.fields);
}
}  // namespace FieldLoading

template <class T>
void LoadValue(const Node& node, T& value, const LoadScope& scope) {
    using namespace FieldLoading;
    if constexpr (std::is_base_of_v<AnyRef, T>) {
        LoadRef(node, value, scope);
    } else if constexpr (std::is_enum_v<T>) {
        value = static_cast<T>(LoadEnum(node, EnumNames::Of<T>()));
    } else if constexpr (ReadsItself<T>) {
        value.Read(node);
    } else if constexpr (HasFields<T>) {
        LoadFields(node, Collect(value), scope);
    } else if constexpr (kIs<T, std::vector>) {
        LoadList(node, value, scope);
    } else if constexpr (kIsArray<T>) {
        if (node.List().size() != value.size()) {
            node.Fail("expected a list of " + std::to_string(value.size()));
        }
        for (std::size_t i = 0; i < value.size(); ++i) {
            LoadValue(node.List()[i], value[i], scope);
        }
    } else if constexpr (kIs<T, std::map>) {
        for (const auto& [key, member] : node.Map()) {
            LoadValue(member, value[key], scope);
        }
    } else {
        static_assert(kIs<T, std::optional>, "content cannot set a field of this type");
        value.reset();
        if (!node.IsNull()) {
            LoadValue(node, value.emplace(), scope);
        }
    }
}

/// For classes that read nodes themselves: `ValueOf<Color>(node["tint"], kWhite)`.
template <class T>
T ValueOf(const Node& node, T whenAbsent = {}) {
    if (node) {
        LoadValue(node, whenAbsent);
    }
    return whenAbsent;
}
