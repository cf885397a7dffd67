/*
 * Builds the scenes for ability tests by writing small YAML files into the content and
 * instantiating them. `Equip` lays a test's tuning over a real ability and gives it to a new hero;
 * characters, walls and crates all go through `Place`. The counter `files` is shared by both ways,
 * so no generated name is used twice.
 */
#include "support/ability_test.h"

#include "arena/orbs/orb_carrier.h"
#include "engine/core/format.h"

namespace {

// The three homes lie at x = 40, z = 40, well away from the origin where `Equip` puts the hero.
constexpr std::string_view kArena = R"(
Rules:
  GameData: {gameDataValue: {wallLayer: Obstacle}}
  RespawnPointHandler: {spawnPoints: Home *}
  EffectManager: {}
Home $i: {repeat: 3, position: [40, 0, 40]}
)";

/// No cast lasts this long.
constexpr float kLongestCast = 20;

}  // namespace

void AbilityTest::ClearArena() {
    LoadObjects(kArena);
}

void AbilityTest::Equip(const std::string& name, const std::string& tuning) {
    const std::string path = "abilities/" + name;
    const std::string tuned = Format("tuned_{0}", ++files);
    const Asset& base = *Content::LoadAsset(path);
    // Doubled braces come out as single ones. With no tuning the mapping ends in a comma, which
    // YAML allows.
    Content::AddFile("abilities/" + tuned, Format("{{asset: {0}, extends: {1}, {2}}}",
                                                  NameOf(typeid(base)), path, tuning));
    hero = AddCharacter(Vec3(0), kOurTeam, tuned);
    ability = hero->AbilityHandler()->abilities.at(0);
}

Ref<Entity> AbilityTest::Place(const std::string& fields, Vec3 position) {
    const std::string path = Format("test/object_{0}", ++files);
    Content::AddFile(path, Format("{{name: Object {0}, {1}}}", files, fields));
    return Instantiate(Content::Template(path), position, LookRotation(kForward));
}

Ref<PlayerHandler> AbilityTest::AddCharacter(Vec3 position, int team, const std::string& settings) {
    // A healer's data serves every ability.
    const std::string form =
        Format("template: characters/forms/player, with: {{data: blue, normal: {0}}}", settings);
    const Ref<PlayerHandler> character = Place(form, position)->Get<PlayerHandler>();
    character->OrbCarrier()->SetTeamID(team);
    Step();
    // Set after the first frame, so that these values have the last word over anything the
    // character does to its hit points in that frame. `HpLost` relies on everybody starting from
    // `kHitPoints`.
    character->StunHandler()->SetMaxHP(kHitPoints);
    character->StunHandler()->ResetHP();
    return character;
}

void AbilityTest::AddWall(Vec3 centre, Vec2 size, const std::string& kind) {
    // `size.y` runs along z: a size of (2, 12) makes a box of [2, 4, 12].
    Place(Format("layer: Obstacle, BoxCollider: {{size: [{0}, 4, {1}]}}, LevelObjBase: "
                 "{{TypeID: {2}, isCollideable: true, StunnedWhenPushed: true}}",
                 size.x, size.y, kind),
          centre);
}

Ref<Entity> AbilityTest::AddCrate(Vec3 position, int health) {
    return Place(
        Format("layer: Obstacle, BoxCollider: {{size: 1}}, DestructableObject: {{maxHealth: {0}}}",
               health),
        position);
}

float AbilityTest::FinishCast() {
    const float start = Time::Now();
    // The limit turns a cast that never ends into a failed test instead of a hang. Time passes in
    // whole frames, and a cast that is already over gives 0.
    while (ability->IsCasting && Time::Now() - start < kLongestCast) {
        Step();
    }
    EXPECT_FALSE(ability->IsCasting) << "the cast never ended";
    return Time::Now() - start;
}

float AbilityTest::HpLost(Ref<PlayerHandler> character) {
    return kHitPoints - character->StunHandler()->currHp;
}
