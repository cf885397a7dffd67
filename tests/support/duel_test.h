#pragma once

#include "characters/movement/player_movement.h"
#include "characters/player_handler.h"
#include "characters/stun_handler.h"
#include "support/engine_test.h"

/// Two bare characters with round numbers on an open floor: 1000 hit points, a speed of 5, and a
/// wall that takes a fifth of them. `hero` is the local player, of team 1, at x = -10; `rival` is a
/// bot of team 2 at the origin. The near face of the wall is at x = 2.5.
class DuelTest : public EngineTest {
protected:
    DuelTest();

    /// A push of the hero's: 4 units in 0.4 s, at an even pace.
    static KnockbackData Push(Vec3 direction);
    static PlayerMovement& Legs(Ref<PlayerHandler> character);
    static float Hp(Ref<PlayerHandler> character) { return character->StunHandler()->currHp; }
    /// Counts the knock-outs that it is told of in `kills`.
    KillCallback CountKills();

    Ref<PlayerHandler> hero;
    Ref<PlayerHandler> rival;
    int kills = 0;
};
