#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

enum class GachaTier { LEGENDARY, MYTHIC, RARE, OTHERS };

struct LootBox {
    std::string name;
    int numberOfDraws = 0;
    int maxItems = 0;
    FIELDS(name, numberOfDraws, maxItems)
};

struct DrawChances {
    GachaTier gachaTier = GachaTier::OTHERS;
    /// The highest draw, from 0 to 1, that still gives this tier.
    float chance = 0;
    FIELDS(gachaTier, chance)
};

/// A draw table for trying out odds on the device. The players' chests are drawn by the backend.
class GachaSystem : public Component {
public:
    std::vector<LootBox> lootBoxes;
    /// From the likeliest to the rarest, as the last that a draw fits wins.
    std::vector<DrawChances> drawChances;
    std::vector<std::string> legendaryNames;
    std::vector<std::string> mythicNames;
    std::vector<std::string> rareNames;
    FIELDS(lootBoxes, drawChances, legendaryNames, mythicNames, rareNames)

    GachaTier GetTier() const;
    /// Makes the draws of the box of exactly this name, and keeps none.
    void OpenLoot(const std::string& name);
};
