/*
 * Reads mission progress for a game mode straight from the backend cache. GetObjectives picks the
 * mode's list, and the getters for one mission go through Find, which turns an index outside that
 * list into null. Callers may therefore pass on the result of GetIndex unchecked, even when it is
 * -1 or one past the end.
 */
#include "backend/viewers/user_game_mode_progression_viewer.h"

#include <utility>

#include "backend/backend_cache.h"
#include "engine/core/enum_names.h"
#include "engine/core/format.h"
#include "engine/core/log.h"

using Viewer = BackendSystem::UserGameModeProgressionViewer;

namespace {

const Objective* Find(GameMode mode, int index) {
    const std::vector<Objective>& objectives = Viewer::GetObjectives(mode);
    return index >= 0 && index < std::ssize(objectives) ? &objectives[index] : nullptr;
}

Bundle CountersOf(GameMode mode) {
    Bundle counters = Bundle::EmptyList();
    for (const Objective& objective : Viewer::GetObjectives(mode)) {
        counters.Add(objective.counter);
    }
    return counters;
}

}  // namespace

const std::vector<Objective>& Viewer::GetObjectives(GameMode mode) {
    // A shared empty list, so that a reference can be returned for modes without missions.
    static const std::vector<Objective> none;
    if (mode == GameMode::ORB_RUSH) {
        return Cache().userGameModeProgression.orbRush;
    }
    return mode == GameMode::BATTLE_ROYALE ? Cache().userGameModeProgression.battleRoyale : none;
}

int Viewer::GetIndex(GameMode mode) {
    const std::vector<Objective>& objectives = GetObjectives(mode);
    if (objectives.empty()) {
        Log::Warning(Format("no objectives for gamemode: {0}", EnumName(mode)));
        return -1;
    }
    // Walks back from the end, so the last completed mission decides: with 0 and 2 of three
    // missions complete the result is 3, though 1 is still open. With none complete it is 0.
    int index = static_cast<int>(objectives.size());
    while (index > 0 && !objectives[index - 1].isCompleted()) {
        --index;
    }
    return index;
}

bool Viewer::IsDoingMission(GameMode mode) {
    // The first test keeps GetIndex from logging its warning. Find then gives null once the last
    // mission is complete.
    return !GetObjectives(mode).empty() && Find(mode, GetIndex(mode)) != nullptr;
}

std::string Viewer::GetKey(GameMode mode, int index) {
    const Objective* objective = Find(mode, index);
    return objective ? objective->key : "";
}

std::string Viewer::GetFraction(GameMode mode, int index) {
    const Objective* objective = Find(mode, index);
    return objective ? Format("{0} / {1}", objective->counter, objective->goal) : "";
}

float Viewer::GetProgress(GameMode mode, int index) {
    const Objective* objective = Find(mode, index);
    // Not capped: a counter of 6 with a goal of 5 gives 1.2.
    return objective ? static_cast<float>(objective->counter) / static_cast<float>(objective->goal)
                     : 0;
}

bool Viewer::IsDirty() {
    return std::exchange(Cache().userGameModeProgression.isDirty, false);
}

Bundle Viewer::GetAsBundle() {
    return Bundle::Of({{"orbRush", CountersOf(GameMode::ORB_RUSH)},
                       {"battleRoyale", CountersOf(GameMode::BATTLE_ROYALE)}});
}
