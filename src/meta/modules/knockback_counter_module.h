#pragma once

#include <string>
#include <vector>

#include "backend/records/feature_module.h"

struct CharacterKnockbackCount {
    std::string character;
    int intoWalls = 0;
    FIELDS(character, intoWalls)
};

struct UserKnockbackCounterValue {
    static constexpr const char* KEY = "USER_KNOCKBACKCOUNTER";

    std::vector<CharacterKnockbackCount> counts;
    FIELDS(counts)
};

namespace TumboFray::Modules::KnockbackCounter {

/// How many enemies the player has knocked into walls with each character. Keys match exactly.
class KnockbackCounterModule
    : public FeatureModule<KnockbackCounterModule, UserKnockbackCounterValue> {
public:
    void LoadUserValue(const Bundle& store);
    /// In the cache only; follow it with `Write`.
    void Add(const std::string& character, int amount);
    int Get(std::string_view character) const;
    int Total() const;
};

}  // namespace TumboFray::Modules::KnockbackCounter
