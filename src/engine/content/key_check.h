#pragma once

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/field_types.h"
#include "engine/content/node.h"
#include "engine/core/fields.h"
#include "engine/core/format.h"

// For data that is read as a bundle, which passes over keys that nothing reads: finds those keys in
// the file that the data came from, with their line. The values are left to the readers.

/// Fails on the first key, at any depth, that names no field of the record that reads it.
template <class T>
void RequireKnownKeys(const Node& node, T& record) {
    using FieldLoading::kIs;
    if constexpr (HasFields<T>) {
        if (!node.IsMap()) {
            return;
        }
        std::vector<std::string_view> names;
        auto visit = [&](std::string_view list, auto&... fields) {
            const auto one = [&](auto& field) {
                const std::string_view name = TakeFieldName(list);
                names.push_back(name);
                if (const Node& member = node[name]) {
                    RequireKnownKeys(member, field);
                }
            };
            (one(fields), ...);
        };
        record.ListFields(visit);
        for (const auto& [key, member] : node.Map()) {
            if (std::ranges::find(names, key) == names.end()) {
                std::string known;
                for (const std::string_view name : names) {
                    known.append(" ").append(name);
                }
                member.Fail(Format("unknown key '{0}'; there are:{1}", key, known));
            }
        }
    } else if constexpr (kIs<T, std::vector>) {
        if (node.IsList()) {
            for (const Node& item : node.List()) {
                typename T::value_type element{};
                RequireKnownKeys(item, element);
            }
        }
    } else if constexpr (kIs<T, std::map>) {
        if (node.IsMap()) {
            for (const auto& [key, member] : node.Map()) {
                typename T::mapped_type element{};
                RequireKnownKeys(member, element);
            }
        }
    } else if constexpr (kIs<T, std::optional>) {
        typename T::value_type inner{};
        RequireKnownKeys(node, inner);
    }
}
