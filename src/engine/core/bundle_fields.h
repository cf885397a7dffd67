/*
 * Turns values into bundles and back by choosing a branch at compile time from the value's type.
 * Records, vectors, maps and optionals recurse into their parts until a plain value or an
 * enumeration is reached. Writing builds a new bundle. Reading works on an existing value, so
 * defaults set in a record survive wherever the bundle has nothing to say.
 */
#pragma once

#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/bundle.h"
#include "engine/core/fields.h"

// Records to and from bundles by their FIELDS list. Include this from source files only.

namespace BundleFields {
// True when T is made from Template: kIs<std::vector<int>, std::vector> matches the specialization
// below, kIs<int, std::vector> stays false.
template <class T, template <class...> class Template>
inline constexpr bool kIs = false;
template <template <class...> class Template, class... Args>
inline constexpr bool kIs<Template<Args...>, Template> = true;
}  // namespace BundleFields

/// Fields in declaration order, enumerations as integers, an empty optional as null.
template <class T>
Bundle ToBundle(const T& value) {
    using BundleFields::kIs;
    if constexpr (HasFields<T>) {
        Bundle object = Bundle::EmptyObject();
        // The comma fold runs left to right, so the calls that take names happen in the same order
        // as the fields they belong to. `names` is a copy local to this call.
        auto write = [&](std::string_view names, const auto&... fields) {
            (object.Set(TakeFieldName(names), ToBundle(fields)), ...);
        };
        // ListFields is called on a non-const object; the lambda takes each field as const, so
        // nothing is changed through it.
        const_cast<T&>(value).ListFields(write);
        return object;
    } else if constexpr (kIs<T, std::vector>) {
        Bundle list = Bundle::EmptyList();
        for (const typename T::value_type& item : value) {
            list.Add(ToBundle(item));
        }
        return list;
    } else if constexpr (kIs<T, std::map>) {
        Bundle object = Bundle::EmptyObject();
        for (const auto& [key, member] : value) {
            object.Set(key, ToBundle(member));
        }
        return object;
    } else if constexpr (kIs<T, std::optional>) {
        return value ? ToBundle(*value) : Bundle();
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<int>(value);
    } else {
        return value;
    }
}

/// Overwrites what `bundle` holds in the right shape; everything else keeps its value.
template <class T>
void ReadBundle(const Bundle& bundle, T& value);

/// A default-made T, overwritten with what `bundle` holds.
template <class T>
T FromBundle(const Bundle& bundle) {
    T value{};
    ReadBundle(bundle, value);
    return value;
}

template <class T>
void ReadBundle(const Bundle& bundle, T& value) {
    using BundleFields::kIs;
    // Null counts as "nothing given" for every type, so a null does not empty an optional that
    // holds a value.
    if (bundle.IsNull()) {
        return;
    }
    if constexpr (HasFields<T>) {
        auto read = [&](std::string_view names, auto&... fields) {
            (ReadBundle(bundle[TakeFieldName(names)], fields), ...);
        };
        value.ListFields(read);
    } else if constexpr (kIs<T, std::vector>) {
        if (bundle.IsList()) {
            // A list replaces the old elements instead of adding to them; any other shape leaves
            // them in place.
            value.clear();
        }
        for (const Bundle& item : bundle.AsList()) {
            // Each element starts from a default, so a null in the list still takes its place: 1,
            // null, 3 reads into a vector of int as 1, 0, 3.
            value.push_back(FromBundle<typename T::value_type>(item));
        }
    } else if constexpr (kIs<T, std::map>) {
        for (const auto& [key, member] : bundle.AsObject()) {
            // Maps merge: a key already there is read over its present member, a new key starts
            // from a default member, and keys the bundle lacks stay.
            ReadBundle(member, value[key]);
        }
    } else if constexpr (kIs<T, std::optional>) {
        // Reads into a fresh value, so fields the bundle leaves out get their defaults and not
        // what the optional held before.
        value = FromBundle<typename T::value_type>(bundle);
    } else if constexpr (std::is_enum_v<T>) {
        // The present value goes in as an int and the result is cast straight back, with no check
        // that it names a member.
        value = static_cast<T>(bundle.AsInt(static_cast<int>(value)));
    } else if constexpr (std::is_same_v<T, bool>) {
        // bool and int must be tested before the general integer branch, which would match them
        // too.
        value = bundle.AsBool(value);
    } else if constexpr (std::is_same_v<T, int>) {
        value = bundle.AsInt(value);
    } else if constexpr (std::is_integral_v<T>) {
        value = bundle.AsLong(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        value = static_cast<T>(bundle.AsDouble(value));
    } else if constexpr (std::is_same_v<T, std::string>) {
        value = bundle.AsString(value);
    } else {
        value = bundle;
    }
}
