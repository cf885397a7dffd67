/*
 * Restores the mission counters of two game modes from the player store and counts finished
 * matches toward a mode's current mission. The store supplies only the counters; the objectives
 * they belong to are already in the cache. Process changes the cached counter and returns what a
 * display needs to show the progress.
 */
#include "backend/controllers/user_game_mode_progression_controller.h"

#include "backend/backend_cache.h"
#include "backend/viewers/user_game_mode_progression_viewer.h"
#include "foundation/reports/game_reports.h"

using Controller = BackendSystem::UserGameModeProgressionController;

namespace {

// Counters belong to objectives by position: three objectives and a stored list of 5 and 2 give 5,
// 2 and 0. Surplus counters are ignored.
void FillObjectiveCounters(std::vector<Objective>& objectives, const Bundle& stored) {
    const Bundle::List& counters = stored.AsList();
    for (std::size_t i = 0; i < objectives.size(); ++i) {
        objectives[i].counter = i < counters.size() ? counters[i].AsInt() : 0;
    }
}

}  // namespace

GameMode Controller::GetGameMode(std::string_view key) {
    return GameModeKeys::ModeOf(key);
}

std::string Controller::GetKey(GameMode mode) {
    return GameModeKeys::KeyOf(mode);
}

void Controller::Load(const Bundle& store) {
    const Bundle& stored = store[UserGameModeProgression::KEY];
    FillObjectiveCounters(Cache().userGameModeProgression.orbRush, stored["orbRush"]);
    FillObjectiveCounters(Cache().userGameModeProgression.battleRoyale, stored["battleRoyale"]);
}

ProcessedUserGameModeProgression Controller::Process(std::string_view gameModeKey,
                                                     const SessionRecord& record) {
    const GameMode mode = GetGameMode(gameModeKey);
    // This must come before GetIndex, whose result goes unchecked into the vector below. The empty
    // result tells the caller that nothing was counted.
    if (!UserGameModeProgressionViewer::IsDoingMission(mode)) {
        return {};
    }
    const int index = UserGameModeProgressionViewer::GetIndex(mode);
    UserGameModeProgression& missions = Cache().userGameModeProgression;
    Objective& objective =
        (mode == GameMode::ORB_RUSH ? missions.orbRush : missions.battleRoyale)[index];

    const int growth = objective.process(record);
    objective.counter += growth;
    if (objective.isCompleted()) {
        // The index was taken before the counter grew, so it names the mission that this match
        // completed.
        GameReports::Send(QuestModeCompletedEvent{.game_mode_id = GetKey(mode), .number = index});
    }
    return {.display = objective.key,
            .key = std::string(gameModeKey),
            .points = objective.counter,
            .growth = growth,
            .goal = objective.goal};
}
