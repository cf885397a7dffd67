/*
 * Opens a match on a small generated map and sorts its characters for the test. The scene file has
 * to be added before `OpenScene` asks for it by name, and the characters are read only after a few
 * frames have run.
 */
#include "support/arena_test.h"

#include "arena/modes/orb_rush/orb_rush_game_manager.h"
#include "arena/orbs/orb_carrier.h"
#include "engine/content/content.h"
#include "rig/account.h"
#include "support/ensure_scene.h"

namespace {

// Ends in an open `objects:` key, which `OpenArena` completes with the test's own objects in
// braces; none at all gives `{}`.
constexpr std::string_view kScene = R"(
scene: Test Arena
extends: match/orb_rush
grid: |
  1...............2
  .................
  1.......bb......2
  .................
  1...............2
set:
  Room: {OrbRushGameManager: {objectiveDuration: 9999}}
  Match: {GameStateManager: {introductionDuration: 9999}, NavMesh: {minimumSize: [36, 12]}}
objects: )";

}  // namespace

void ArenaTest::OpenArena(std::string_view objects) {
    LogIn(Launch({.firstScene = ""}));
    Content::AddFile("test_arena", std::string(kScene) + "{" + std::string(objects) + "}");
    EnsureScene(kEmptyScene);
    rig->OpenScene("Test Arena");
    rig->Step(5);
    player = OrbRushGameManager::instance->playerObjs.front();
    for (const Ref<PlayerHandler>& character : OrbRushGameManager::instance->playerObjs) {
        // Team 1 goes to `allies` and everybody else to `enemies`; the player is in neither list.
        if (character != player) {
            (character->OrbCarrier()->TeamId() == 1 ? allies : enemies).push_back(character);
        }
    }
}

void ArenaTest::Place(Ref<PlayerHandler> character, Vec3 position) {
    character->GetEntity()->SetPosition(position);
    rig->Step(3);
}

void ArenaTest::GiveOrbs(Ref<PlayerHandler> character, int count) {
    character->OrbCarrier()->SetOrbCount(count);
}
