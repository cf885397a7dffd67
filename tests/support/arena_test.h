#pragma once

#include "characters/player_handler.h"
#include "support/game_test.h"

/// An Orb Rush of a new account in which nobody ever moves by itself and no candy is thrown, so
/// that a test can stage what it likes. Two bushes stand side by side at x = 0 and x = 2.
class ArenaTest : public GameTest {
protected:
    static constexpr const char* kEmptyScene = "After the Arena";

    /// `objects` is YAML for further objects of the scene, or for changes to its own. The banner is
    /// still showing when this returns.
    void OpenArena(std::string_view objects = "");
    void Place(Ref<PlayerHandler> character, Vec3 position);
    static void GiveOrbs(Ref<PlayerHandler> character, int count);

    Ref<PlayerHandler> player;
    std::vector<Ref<PlayerHandler>> allies;
    std::vector<Ref<PlayerHandler>> enemies;
};
