#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/content/field_types.h"

/// Finds the objects of the file being built by name, nearest first.
class ObjectNames {
public:
    /// In tree order.
    void Add(Entity& entity, const std::vector<std::string>& aliases);

    /// The entity or component that the name stands for, as seen from `from`; null if there is
    /// none.
    Object* Find(const Node& name, const FieldLoading::Wanted& wanted, Entity& from) const;
    std::vector<Object*> FindAll(const Node& pattern, const FieldLoading::Wanted& wanted,
                                 Entity& from) const;
    bool Has(const std::string& name) const { return byName.contains(name); }

private:
    bool HasAncestors(const Entity& entity, std::string_view path) const;

    std::vector<Entity*> all;
    std::unordered_map<std::string, std::vector<Entity*>> byName;
};

/// The entity itself, or its first component, if that is what is wanted.
Object* PickFrom(Entity& entity, const FieldLoading::Wanted& wanted);
