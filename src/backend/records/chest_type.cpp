/*
 * Looks chest tiers up in one table, by exact text for the number and by number for the name: "T2"
 * gives 2, and 2 gives "Huge".
 */
#include "backend/records/chest_type.h"

namespace {

struct Tier {
    int number;
    const char* text;
    const char* name;
};

constexpr Tier kTiers[] = {{1, "T1", "Normal"}, {2, "T2", "Huge"}, {3, "T3", "Supreme"}};

}  // namespace

int ChestType::GetTier(std::string_view text) {
    for (const Tier& tier : kTiers) {
        if (text == tier.text) {
            return tier.number;
        }
    }
    return 0;
}

std::string ChestType::GetString(int number) {
    for (const Tier& tier : kTiers) {
        if (number == tier.number) {
            return tier.name;
        }
    }
    return "NIL";
}
