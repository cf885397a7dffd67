#pragma once

#include "backend/backend_system.h"
#include "backend/records/missions.h"

class BackendSystem::UserGameModeProgressionController {
public:
    /// `NONE` unless the text is exactly a mode's key.
    static GameMode GetGameMode(std::string_view key);
    static std::string GetKey(GameMode mode);

    /// Reads the counters from the whole player store.
    static void Load(const Bundle& store);
    /// Counts a finished match toward the mode's current mission.
    static ProcessedUserGameModeProgression Process(std::string_view gameModeKey,
                                                    const SessionRecord& record);
};
