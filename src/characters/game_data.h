#pragma once

#include "engine/scene/component.h"

class GameDataValue;
class Label;
class PlayerMovement;
class SfxSO;

/// Holds the scene's `GameDataValue`. It also runs a countdown of its own, apart from the clock.
class GameData : public Component {
public:
    static inline Ref<GameData> Instance;

    Ref<GameDataValue> gameDataValue;
    OptionalRef<Label> timer;
    /// Shown during the last seconds, each of which sounds.
    OptionalRef<Entity> countdown;
    OptionalRef<SfxSO> countdownSFX;
    /// The player is the one from whom a `HiddenArea` hides the others.
    bool IsPlayerBBB = false;
    FIELDS(gameDataValue, timer, countdown, countdownSFX, IsPlayerBBB)

    /// The character that registered last.
    Ref<PlayerMovement> player;
    /// Set when the countdown ends.
    bool IsMatchWin = false;

    int TotalGemCount() const;
    void AddPlayer(Ref<PlayerMovement> target) { player = target; }
    void ResetTimer();

private:
    void OnStart() override;
    void OnFrame() override;
    Routine SoundSeconds();
    void EndGame(bool isWin);

    float gameDurationRemaining = 0;
    RoutineId countdownRoutine = 0;
};
