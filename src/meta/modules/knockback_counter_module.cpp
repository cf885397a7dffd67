/*
 * Counts wall knockbacks per character in a list that is searched from end to end on each call. An
 * entry is made the first time a character is added, so `Get` and `Total` work on whatever has
 * been counted so far and give 0 for an empty list.
 */
#include "meta/modules/knockback_counter_module.h"

#include "backend/login/store_readers.h"
#include "engine/core/log.h"

namespace TumboFray::Modules::KnockbackCounter {

void KnockbackCounterModule::LoadUserValue(const Bundle& store) {
    if (!store[UserKnockbackCounterValue::KEY].IsObject()) {
        Log::Info("Nothing to load UserKnockbackCounterValue");
    }
    // Runs in either case; the check above only decides whether a line is logged.
    FeatureModule::LoadUserValue(store);
}

void KnockbackCounterModule::Add(const std::string& character, int amount) {
    bool isListed = false;
    for (CharacterKnockbackCount& count : userValue.counts) {
        if (count.character == character) {
            count.intoWalls += amount;
            isListed = true;
        }
    }
    if (!isListed) {
        // The first amount becomes the starting count, so adding 2 and then 3 for a new character
        // leaves one entry with 5.
        userValue.counts.push_back({character, amount});
    }
}

int KnockbackCounterModule::Get(std::string_view character) const {
    int intoWalls = 0;
    for (const CharacterKnockbackCount& count : userValue.counts) {
        // Without a matching entry the initial 0 stands.
        intoWalls = count.character == character ? count.intoWalls : intoWalls;
    }
    return intoWalls;
}

int KnockbackCounterModule::Total() const {
    int total = 0;
    for (const CharacterKnockbackCount& count : userValue.counts) {
        total += count.intoWalls;
    }
    return total;
}

}  // namespace TumboFray::Modules::KnockbackCounter

namespace {

[[maybe_unused]] const bool readsKnockbackCounter = StoreReaders::RegisterMember<
    &TumboFray::Modules::KnockbackCounter::KnockbackCounterModule::LoadUserValue>(
    StoreReader::KnockbackCounter);

}  // namespace
