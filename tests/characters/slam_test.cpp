/*
 * Plays one dash in a real arena, from the key press through the push and the wall to the answer
 * of camera and clock. It waits for events instead of fixed times, with a limit of 1 second for
 * each.
 */
#include "characters/camera/fx_manager.h"
#include "characters/movement/basic_movement.h"
#include "characters/player_handler.h"
#include "characters/stun_handler.h"
#include "engine/input/input.h"
#include "support/arena_test.h"

namespace {

using SlamTest = ArenaTest;

// With the game's own content, where a listener or a preset left out would fail silently.
TEST_F(SlamTest, TheKeyDashesAnEnemyIntoAWallAndTheScreenAnswers) {
    OpenArena("Wall: {template: match/props/wall, position: [3, 0, -4]}");
    player->BasicMovement()->MovementActivate(true);
    // Player, enemy and wall share z -4, so the dash drives the enemy straight into the wall.
    Place(player, {-5, 0, -4});
    Place(enemies[0], {-1.5F, 0, -4});
    const StunHandler& victim = *enemies[0]->StunHandler();

    rig->Press(Key::Digit1);
    rig->Until([] { return FXManager::Instance->IsShaking(); }, "the push to shake the screen", 1);
    // Read between the two hits, so that the dash and the wall are each shown to cost health.
    const float afterDash = victim.currHp;
    rig->Until([] { return Time::Scale() < 0.5F; }, "the wall's hit-stop", 1);
    EXPECT_LT(afterDash, victim.maxHp);
    EXPECT_LT(victim.currHp, afterDash);

    rig->Wait(1);
    EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
