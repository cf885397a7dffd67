/*
 * Draws tiers at random from a table of odds, as often as the named box asks; an unknown name
 * draws nothing.
 */
#include "meta/rewards/gacha_system.h"

#include "engine/content/register.h"
#include "engine/core/random.h"

REGISTER(GachaSystem, &GachaSystem::OpenLoot)

GachaTier GachaSystem::GetTier() const {
    const float draw = Random::Value();
    GachaTier tier = GachaTier::OTHERS;
    for (const DrawChances& entry : drawChances) {
        // With RARE at 0.5 and then LEGENDARY at 0.1, a draw of 0.05 ends as LEGENDARY, 0.3 as
        // RARE and 0.7 as OTHERS.
        if (entry.chance >= draw) {
            tier = entry.gachaTier;
        }
    }
    return tier;
}

void GachaSystem::OpenLoot(const std::string& name) {
    const auto box = std::ranges::find(lootBoxes, name, &LootBox::name);
    for (int draw = 0; box != lootBoxes.end() && draw < box->numberOfDraws; ++draw) {
        GetTier();
    }
}
