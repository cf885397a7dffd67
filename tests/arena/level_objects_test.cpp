/*
 * Places single props in an arena, moves the player into them or hits them directly, and checks
 * health, position and which objects remain. Arena layouts come from inline text, and time passes
 * only through the rig, so each check follows a Wait or Step long enough for the effect.
 * References held to crates and packs double as probes, since they test false once their object is
 * gone.
 */
#include "arena/level/destructable_object.h"
#include "arena/level/power_packs.h"
#include "arena/level/walls.h"
#include "characters/movement/basic_movement.h"
#include "characters/powerup_handler.h"
#include "characters/stun_handler.h"
#include "engine/physics/collider.h"
#include "engine/render/drawable.h"
#include "support/arena_test.h"

namespace {

using LevelObjectsTest = ArenaTest;

TEST_F(LevelObjectsTest, ACrateBreaksOnceAndItsPackGoesToWhoeverStandsWhereItLands) {
    OpenArena("Crate: {template: match/props/crate, position: [-8, 0, 0]}");
    const Ref<DestructableObject> crate = FindFirst<DestructableObject>();
    // The type is read now because the crate no longer exists when the collected pack is compared
    // with it.
    const PowerPackType type = crate->Get<LevelObjPowerPack>()->Type();
    int survived = 0;
    // The first hit of 500 leaves the crate standing and runs the callback, the second destroys
    // it, and the third finds it already destroyed. So the callback counts 1, and one pack appears
    // rather than two.
    for (int hit = 0; hit < 3; ++hit) {
        crate->DestroyObject({player, [&] { ++survived; }}, 500);
        EXPECT_EQ(crate->IsDestroyed(), hit >= 1);
    }
    EXPECT_EQ(survived, 1);
    ASSERT_EQ(FindAll<LevelObjPack>().size(), 1);

    const Ref<LevelObjPack> pack = FindFirst<LevelObjPack>();
    // The pack moves before it can be collected, so the player is put back under it on every step.
    // The power-up count ends the loop too, in case the pack is taken before the flag is seen.
    while (!pack->isCollectable && player->PowerupHandler()->CurrPowerUpCount() == 0) {
        player->GetEntity()->SetPosition(WithY(pack->Position()));
        rig->Step();
    }
    rig->Wait(1);
    EXPECT_EQ(player->PowerupHandler()->LatestPowerPackType(), type);
    EXPECT_FALSE(crate);
    EXPECT_FALSE(pack);
}

// Bots look out for these colliders alone, so the list must follow its objects' components.
TEST_F(LevelObjectsTest, TheCratesCollidersAreKnownAsTheyComeAndGo) {
    OpenArena("Crate: {template: match/props/crate, position: [-8, 0, 0]}");
    const Ref<DestructableObject> crate = FindFirst<DestructableObject>();
    const auto colliders = [] {
        std::vector<std::string> names;
        for (const Collider* collider : DestructableObject::ExistingColliders()) {
            // Both colliders sit on the same entity, so the type name is needed to tell them
            // apart.
            names.push_back(collider->GetEntity()->name + " " + typeid(*collider).name());
        }
        return names;
    };
    const std::string box = std::string("Crate ") + typeid(BoxCollider).name();
    const std::string sphere = std::string("Crate ") + typeid(SphereCollider).name();
    EXPECT_THAT(colliders(), testing::ElementsAre(box));
    const Ref<SphereCollider> added = crate->GetEntity()->Add<SphereCollider>();
    EXPECT_THAT(colliders(), testing::ElementsAre(box, sphere));
    added->DestroyComponent();
    // The destroyed component is expected to have left the list after one step.
    rig->Step();
    EXPECT_THAT(colliders(), testing::ElementsAre(box));
    crate->InstantDestroy();
    rig->Wait(1.5F);
    EXPECT_FALSE(crate);
    EXPECT_THAT(colliders(), testing::IsEmpty());
}

TEST_F(LevelObjectsTest, AHandlerKeepsSomeCratesAndGivesThemOneType) {
    OpenArena(R"(Set: {CrateHandler: {crates: Crate *, crateAmount: 5, isAllSameBooster: true},
        children: {Crate $i: {repeat: 8, template: match/props/crate, active: false}}})");
    const auto crates = FindAll<LevelObjPowerPack>();
    // Eight inactive crates are laid out, and five must be found, as crateAmount asks.
    ASSERT_EQ(crates.size(), 5);
    for (const Ref<LevelObjPowerPack>& crate : crates) {
        EXPECT_EQ(crate->Type(), crates[0]->Type());
    }
}

TEST_F(LevelObjectsTest, AHitBoxHurtsOnEntryAndGasForAsLongAsOneStays) {
    OpenArena(R"(
        Spike: {position: [-8, 0, 0], BoxCollider: {isTrigger: true}, HitBox: {damageAmount: 100}},
        Gas: {position: [8, 0, 0], BoxCollider: {isTrigger: true, size: 4},
              DOT_Interactable: {DamagePercentage: 0.1}},
        Crate: {template: match/props/crate, position: [9.5, 0, 1.5]})");
    const StunHandler& health = *player->StunHandler();
    Place(player, {-8, 0, 0});
    rig->Wait(1);
    // A full second on the spike costs exactly 100 once, so staying inside does not hurt again.
    EXPECT_EQ(health.currHp, health.maxHp - 100);
    // The crate at (9.5, 1.5) lies within the gas box, which spans 6 to 10 in x and -2 to 2 in z,
    // and is gone before the player gets there.
    EXPECT_FALSE(FindFirst<DestructableObject>());

    Place(player, {7, 0, -1});
    // Two intervals and a little more allow for two ticks of a tenth of maxHp each, on top of the
    // spike's 100. With a maxHp of 3000 that leaves 2300, and the limit of 2301 gives one point of
    // slack for rounding.
    rig->Wait(2 * health.DOTInterval + 0.1);
    Place(player, {-4, 0, 0});
    const float afterGas = health.currHp;
    EXPECT_LE(afterGas, 0.8F * health.maxHp - 99);
    // Two more seconds outside must cost nothing, which shows that leaving ends the damage.
    rig->Wait(2);
    EXPECT_EQ(health.currHp, afterGas);
}

TEST_F(LevelObjectsTest, JellyBouncesAllButTheImmuneAndPinballWallsOnlyThePushed) {
    OpenArena(R"(
        Jelly: {position: [-8, 0, 0], BoxCollider: {size: 2},
                LevelObjJelloWall: {kbData: {pushbackDistance: 3, pushbackDuration: 0.3}}},
        Bumper: {position: [8, 0, 0], BoxCollider: {size: 2},
                 LevelObjPinballWall: {kbData: {pushbackDistance: 3, pushbackDuration: 0.3}}})");
    const auto restingX = [this](float x) {
        Place(player, {x, 0, 0});
        rig->Wait(1);
        return player->Position().x;
    };
    // The start at -9 is on the left face of the jelly, so a push of 3 to the left ends near -12.
    EXPECT_LT(restingX(-9), -11);
    player->BasicMovement()->IsCCImmune = true;
    EXPECT_EQ(restingX(-9), -9);
    EXPECT_EQ(restingX(7), 7);

    restingX(5);
    // Unhindered, this push of 5 would carry the player from 5 to 10, through the bumper that
    // begins at 7. Ending left of 5 shows that it was thrown back.
    player->BasicMovement()->KnockBack({kRight, {5, 0.5F}, true, false}, false, true, {}, 0);
    rig->Wait(1);
    EXPECT_LT(player->Position().x, 5);
}

TEST_F(LevelObjectsTest, AWallBlushesAndShakesAndComesBackToRest) {
    OpenArena("Wall: {template: match/props/wall, position: [-8, 0, 0]}");
    const Ref<LevelObjWall> wall = FindFirst<LevelObjWall>();
    const Ref<Drawable> mesh = wall->meshTransform->Get<Drawable>();
    wall->SetGraphicState();
    rig->Step(3);
    EXPECT_EQ(mesh->GetSurface().multiply, wall->multiplyColor);
    EXPECT_NE(wall->meshTransform->LocalPosition(), Vec3(0));
    rig->Wait(0.5);
    EXPECT_EQ(mesh->GetSurface().multiply, kWhite);
    // The comparison is exact, so a shake must restore the position and not leave a small drift
    // behind.
    EXPECT_EQ(wall->meshTransform->LocalPosition(), Vec3(0));
}

}  // namespace
