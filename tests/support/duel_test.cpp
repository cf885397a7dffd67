/*
 * Sets up a duel from two YAML texts: a fighter template and an arena that uses it twice. Both
 * templates must be in the content before `LoadObjects` reads the arena. The constructor then
 * picks out the two characters by name and gives them their teams, so a test starts with `hero`
 * and `rival` ready.
 */
#include "support/duel_test.h"

#include "arena/orbs/orb_carrier.h"

namespace {

// Round numbers keep the expected results easy to work out: a wall stun that takes 0.2 of 1000 hit
// points costs 200.
constexpr std::string_view kFighter = R"(
name: Fighter
layer: PLM
tags: [PLM, Player]
CharacterController: {center: [0, 0.5, 0]}
PlayerHandler:
  model: Model
  anim: Model
  characterData:
    acceleration: 1500
    playerMovementReactivateEvent: {}
    baseStats:
      {baseLevelMultiplier: 1, perLevelIncrement: 0.1, minHealth: 1000, minSpeed: 5,
       minNormalAttack: 100, minSuperAttack: 200, wallStunHpReduction: 0.2,
       hpReplenishDuration: 3, hpReplenishPerSecond: 0.1}
PlayerMovement:
  respawnHeight: 10
  respawnDistanceAway: 3
  wallKnockback: {wallKnockback: {pushbackDistance: 1, pushbackDuration: 0.3}}
StunHandler: {DOTInterval: 0.5}
StatusHandler: {}
EffectHandler:
  allTints: [{Key: NormalHit, InDuration: 0.1, OutDuration: 0.3, TintValues: {Specular: 1}}]
OrbHandler: {}
PowerupHandler: {}
OrbCarrier: {initialAmount: 0}
AbilityHandler: {isAI: true}
children:
  Model:
    Animator: {states: {idle: {}}}
    MeshRenderer: {model: models/props/crate}
)";

// The wall is 2 wide around x = 3.5, so it reaches from 2.5 to 4.5. A `Push` of 4 units along x
// drives the rival from the origin into it, while the hero, starting at -10, would stop at -6.
constexpr std::string_view kArena = R"(
Rules:
  GameData: {gameDataValue: {wallLayer: Obstacle, orbTemplates: test/orb}}
  OrbSpawner: {orbData: {minDropDistance: 3, maxDropDistance: 4}}
  RespawnPointHandler: {spawnPoints: Home *}
Home $i: {repeat: 3, position: [0, 0, -20]}
Wall:
  position: [3.5, 0, 0]
  layer: Obstacle
  BoxCollider: {size: [2, 4, 12]}
  LevelObjWall: {isCollideable: true, StunnedWhenPushed: true}
Hero: {template: test/fighter, position: [-10, 0, 0]}
Rival: {template: test/fighter, PlayerHandler: {isAI: true}}
)";

}  // namespace

DuelTest::DuelTest() {
    Content::AddFile("test/fighter", kFighter);
    Content::AddFile("test/orb", "{name: Orb, Orb: {col: .}, SphereCollider: {isTrigger: true}}");
    LoadObjects(kArena);
    hero = Named("Hero")->Get<PlayerHandler>();
    hero->StunHandler()->isLocalPlayer = true;
    hero->OrbCarrier()->SetTeamID(1);
    rival = Named("Rival")->Get<PlayerHandler>();
    rival->OrbCarrier()->SetTeamID(2);
    // Runs one more frame, so that the teams and the local player are in force before the test
    // begins.
    Step();
}

KnockbackData DuelTest::Push(Vec3 direction) {
    // 4 units in 0.4 s make 10 units a second, or 24 frames of the simulated clock.
    return {direction,
            {.pushbackDistance = 4, .pushbackDuration = 0.4F, .pushBackHeight = 0.5F},
            true,
            false};
}

PlayerMovement& DuelTest::Legs(Ref<PlayerHandler> character) {
    return *character->Get<PlayerMovement>();
}

KillCallback DuelTest::CountKills() {
    // The callback keeps `this`, so it must not be called after the test object is gone.
    return {Owner::App(), [this](Ref<PlayerHandler>) { ++kills; }};
}
