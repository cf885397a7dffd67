#pragma once

#include "backend/records/game_mode.h"
#include "engine/core/bundle.h"
#include "engine/core/fields.h"
#include "foundation/values/scriptable_value.h"

#include <string>
#include <vector>

struct SessionRecord;

/// One step of a mode's missions.
struct Objective {
    /// What one finished match adds to the counter.
    using ProcessObjectiveWithRecord = int (*)(const SessionRecord&);

    /// The text shown to the player.
    std::string key;
    int counter = 0;
    int goal = 0;
    ProcessObjectiveWithRecord process = nullptr;

    bool isCompleted() const { return counter >= goal; }
};

/// The missions that teach the first two modes. Only the counters are stored, by "GameEnd".
struct UserGameModeProgression {
    static constexpr char KEY[] = "USER_GAMEMODEPROGRESSION";

    UserGameModeProgression();

    /// True until the menus have asked once.
    bool isDirty = true;
    std::vector<Objective> orbRush;
    std::vector<Objective> battleRoyale;
};

/// What the last match did for the current mission; all empty when there was none.
struct ProcessedUserGameModeProgression {
    std::string display;
    /// The mode's name.
    std::string key;
    int points = 0;
    int growth = 0;
    int goal = 0;
    FIELDS(display, key, points, growth, goal)

    bool isMission() const { return !display.empty(); }
};

class ProcessedUserGameModeProgressionValue
    : public ScriptableValue<ProcessedUserGameModeProgression> {};

/// For each mode with missions, the mission index whose reward was granted last.
struct UserGameModeProgressionReward {
    static constexpr char KEY[] = "USER_GAMEMODEPROGRESSIONREWARD";

    int orbRush = 0;
    int battleRoyale = 0;
    FIELDS(orbRush, battleRoyale)

    /// Reads the record from the whole player store.
    static UserGameModeProgressionReward Load(const Bundle& store);
    /// -1 for a mode without missions.
    int GetCollectedIndex(GameMode mode) const;
    void SetCollectedIndex(GameMode mode, int value);
};
