/*
 * Sets up the missions of two modes and looks after the index of the last granted reward in each.
 * A mission pairs a goal with a function that turns one match record into points; the functions
 * change nothing themselves, and the counter is left to whoever calls them.
 */
#include "backend/records/missions.h"

#include "backend/records/session_record.h"
#include "engine/content/register.h"
#include "engine/core/bundle_fields.h"

REGISTER(ProcessedUserGameModeProgressionValue)

namespace {

using Match = const SessionRecord&;

int OneIf(bool condition) {
    return condition ? 1 : 0;
}

Objective Mission(const char* text, int goal, Objective::ProcessObjectiveWithRecord process) {
    return {.key = text, .goal = goal, .process = process};
}

}  // namespace

UserGameModeProgression::UserGameModeProgression() {
    // A reward refers to a mission by its index, so changing the order changes what a stored index
    // means. Feats within a single match go through OneIf with a goal of 1: two kills and then
    // three give 0 and 1, not a sum of 5.
    orbRush = {
        Mission("Collect 3 Candies", 3, [](Match match) { return match.candiesPicked; }),
        Mission("Hit an Enemy 10 times", 10, [](Match match) { return match.enemiesHit; }),
        Mission("Defeat 3 Enemies in a single game", 1,
                [](Match match) { return OneIf(match.kills >= 3); }),
        Mission("Knock 5 Enemies into a wall", 5,
                [](Match match) { return match.knockEnemiesToWalls; }),
        // Kinder than its text: exactly seven will do.
        Mission("Hold more than 7 Candies at the end of a round", 1,
                [](Match match) { return OneIf(match.candiesHeldAtEnd >= 7); }),
    };
    // Raw numbers add up over matches instead: 2 kills and then 3 complete "Defeat 5 Enemies".
    battleRoyale = {
        Mission("Survive for more than 30 seconds", 1,
                [](Match match) {
                    // The length runs up to the moment of this call, so it depends on when the
                    // match is processed.
                    return OneIf(SessionRecordExtension::GetSessionLength(match) >= 30);
                }),
        Mission("Defeat 5 Enemies", 5, [](Match match) { return match.kills; }),
        Mission("Get at least 5th place for 3 games", 3,
                [](Match match) { return OneIf(match.placement <= 5); }),
        Mission("Get 3 of the Same Power-ups", 1,
                [](Match match) { return OneIf(match.samePowerupStreak >= 3); }),
        Mission("Get Rank 1", 1, [](Match match) { return OneIf(match.placement == 1); }),
    };
}

UserGameModeProgressionReward UserGameModeProgressionReward::Load(const Bundle& store) {
    return FromBundle<UserGameModeProgressionReward>(store[KEY]);
}

int UserGameModeProgressionReward::GetCollectedIndex(GameMode mode) const {
    if (mode == GameMode::ORB_RUSH) {
        return orbRush;
    }
    return mode == GameMode::BATTLE_ROYALE ? battleRoyale : -1;
}

// Other modes are ignored, which matches the -1 that GetCollectedIndex gives for them.
void UserGameModeProgressionReward::SetCollectedIndex(GameMode mode, int value) {
    if (mode == GameMode::ORB_RUSH) {
        orbRush = value;
    } else if (mode == GameMode::BATTLE_ROYALE) {
        battleRoyale = value;
    }
}
