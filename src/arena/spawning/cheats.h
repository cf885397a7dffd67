#pragma once

namespace Matchmaking {

/// Developer switches that the spawners and the bots obey. Nothing in the game turns them on.
class Cheats {
public:
    /// Also the level at which a player's first Orb Rush match is played.
    static constexpr int MaxLevelValue = 20;

    static inline bool IsAllMaxLevel = false;
    static inline bool IsAllMaxDifficulty = false;
};

}  // namespace Matchmaking
