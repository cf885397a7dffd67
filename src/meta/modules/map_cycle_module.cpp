/*
 * Remembers for four game modes which map cycle the player last saw. Reading and marking both go
 * through `Find`, which turns a mode into its field of the cached record.
 */
#include "meta/modules/map_cycle_module.h"

#include "backend/login/store_readers.h"
#include "engine/core/enum_names.h"
#include "engine/core/format.h"
#include "engine/core/log.h"

namespace MapCycle {

bool MapCycleModule::GetIsSeen(GameMode mode, int mapCycle) {
    const MapCycleGameMode* entry = Find(mode);
    if (entry == nullptr) {
        ::Log::Info(Format("No such key: {0}", EnumName(mode)));
        return false;
    }
    // Only the exact number counts: after `Log` with 3, cycle 3 is seen, while 2 and 4 are not.
    return entry->seen == mapCycle;
}

void MapCycleModule::Log(GameMode mode, int mapCycle) {
    // A mode without a field is ignored, and nothing is written.
    if (MapCycleGameMode* entry = Find(mode)) {
        entry->seen = mapCycle;
        Write();
    }
}

MapCycleGameMode* MapCycleModule::Find(GameMode mode) {
    // The pointer leads into `userValue`, so `Log` changes the cached record itself. A new mode
    // needs a field there and a case here.
    switch (mode) {
        case GameMode::ORB_RUSH:
            return &userValue.orbRush;
        case GameMode::BATTLE_ROYALE:
            return &userValue.battleRoyale;
        case GameMode::PAY_LOAD:
            return &userValue.payload;
        case GameMode::RPS_MODE:
            return &userValue.rpsMode;
        default:
            return nullptr;
    }
}

}  // namespace MapCycle

namespace {

[[maybe_unused]] const bool readsMapCycle =
    StoreReaders::RegisterMember<&MapCycle::MapCycleModule::LoadUserValue>(StoreReader::MapCycle);

}  // namespace
