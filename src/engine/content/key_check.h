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

/// Notes every key, at any depth, that names no field of the record that reads it, each with its
/// file and line, so that one pass over a file tells all of its mistakes.
template <class T>
void FindUnknownKeys(const Node& node, T& record, std::vector<std::string>& mistakes) {
    using FieldLoading::kIs;
    if constexpr (HasFields<T>) {
        if (!node.IsMap()) {
            return;
        }
        std::vector<std::string_view> names;
        auto name = [&](std::string_view list, auto&... fields) {
            ((static_cast<void>(fields), names.push_back(TakeFieldName(list))), ...);
        };
        record.ListFields(name);
        // Member by member, so that a file's mistakes come in the order of its lines. Named
        // apart, since a lambda may not capture a structured binding in every compiler.
        for (const auto& entry : node.Map()) {
            const std::string& key = entry.first;
            const Node& member = entry.second;
            if (std::ranges::find(names, key) != names.end()) {
                auto visit = [&](std::string_view list, auto&... fields) {
                    const auto one = [&](auto& field) {
                        if (TakeFieldName(list) == key) {
                            FindUnknownKeys(member, field, mistakes);
                        }
                    };
                    (one(fields), ...);
                };
                record.ListFields(visit);
                continue;
            }
            std::string known;
            for (const std::string_view name : names) {
                known.append(" ").append(name);
            }
            mistakes.push_back(
                Format("{0}: unknown key '{1}'; there are:{2}", member.Where(), key, known));
        }
    } else if constexpr (kIs<T, std::vector>) {
        if (node.IsList()) {
            for (const Node& item : node.List()) {
                typename T::value_type element{};
                FindUnknownKeys(item, element, mistakes);
            }
        }
    } else if constexpr (kIs<T, std::map>) {
        if (node.IsMap()) {
            for (const auto& [key, member] : node.Map()) {
                typename T::mapped_type element{};
                FindUnknownKeys(member, element, mistakes);
            }
        }
    } else if constexpr (kIs<T, std::optional>) {
        typename T::value_type inner{};
        FindUnknownKeys(node, inner, mistakes);
    }
}
