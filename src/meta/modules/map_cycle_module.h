#pragma once

#include "backend/records/feature_module.h"
#include "backend/records/game_mode.h"

namespace MapCycle {

struct MapCycleGameMode {
    /// The number of the last map cycle that the player has seen.
    int seen = 0;
    FIELDS(seen)
};

struct UserMapCycleValue {
    static constexpr const char* KEY = "USER_MAP_CYCLE";

    MapCycleGameMode orbRush;
    MapCycleGameMode battleRoyale;
    MapCycleGameMode rpsMode;
    MapCycleGameMode payload;
    FIELDS(orbRush, battleRoyale, rpsMode, payload)
};

/// Lets a mode's button say "new map" until the player has looked.
class MapCycleModule : public FeatureModule<MapCycleModule, UserMapCycleValue> {
public:
    bool GetIsSeen(GameMode mode, int mapCycle);
    /// Marks the cycle as seen and stores that.
    void Log(GameMode mode, int mapCycle);

private:
    MapCycleGameMode* Find(GameMode mode);
};

}  // namespace MapCycle
