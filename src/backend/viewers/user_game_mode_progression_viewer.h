#pragma once

#include "backend/backend_system.h"
#include "backend/records/missions.h"

/// The missions of each mode.
class BackendSystem::UserGameModeProgressionViewer {
public:
    /// Empty for a mode without missions.
    static const std::vector<Objective>& GetObjectives(GameMode mode);
    /// The current mission: one past the last completed one. -1 for a mode without missions.
    static int GetIndex(GameMode mode);
    static bool IsDoingMission(GameMode mode);

    /// A mission's text, its "2 / 5" and its ratio; empty or 0 when there is no such mission.
    static std::string GetKey(GameMode mode, int index);
    static std::string GetFraction(GameMode mode, int index);
    static float GetProgress(GameMode mode, int index);

    /// True only the first time that it is asked.
    static bool IsDirty();
    /// The counters, as "GameEnd" takes them.
    static Bundle GetAsBundle();
};
