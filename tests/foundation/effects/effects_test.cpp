/*
 * Checks how effects and small animating components behave over time: spawning, replaying,
 * recolouring, chasing, spinning, flipping tiles and outlining. The tests advance the engine's
 * clock by set amounts and read the state just before and after a moment that matters. Expected
 * times and angles allow a small tolerance, since time moves in whole frames.
 */
#include "engine/physics/collider.h"
#include "foundation/effects/effect_manager.h"
#include "foundation/effects/outline_script.h"
#include "foundation/effects/small_animators.h"
#include "support/engine_test.h"

namespace {

// The rotation that turns nothing, with the real part first.
constexpr Quat kUnturned{1, 0, 0, 0};

class EffectsTest : public EngineTest {
protected:
    static Ref<ParticleSystem> Spark() {
        // This is the template's own particle system, which the manager spawns from.
        return Content::Template("effects/hit_spark")->Get<ParticleSystem>();
    }
    static Ref<ParticleSystem> Effect(std::string_view name) {
        return Named(name)->Get<ParticleSystem>();
    }
};

TEST_F(EffectsTest, ASpawnedEffectEndsAsAskedAndCanBeReplayed) {
    LoadObjects("Holder: {position: [5, 0, 0]}");
    const auto brief =
        EffectManager::SpawnVFXWithLifeSpan(Spark(), kUp, kUnturned, Named("Holder"), 0.5F);
    const auto kept = EffectManager::SpawnVFXAndInactivate(Spark(), kUp, kUnturned, nullptr, 0.5F);
    EXPECT_FALSE(EffectManager::SpawnVFXWithLifeSpan(nullptr, kUp, kUnturned, nullptr, 1));
    Run(0.4);
    // The place is in world space: a holder at x = 5 does not shift the effect.
    EXPECT_EQ(brief->Position(), kUp);
    EXPECT_EQ(brief->ParticleCount(), 0) << "nothing is simulated without a display";
    EXPECT_TRUE(kept->IsPlaying());

    Run(0.2);
    // At 0.6 seconds both lives of 0.5 are over. One effect is destroyed, so its reference turns
    // false, while the other is switched off and can be used again.
    EXPECT_FALSE(brief);
    EXPECT_FALSE(kept->GetEntity()->IsActive());

    EffectManager::PlayVFX(kept);
    Run(0.3);
    EXPECT_NEAR(kept->PlayTime(), 0.3, 0.02);
    EffectManager::PlayVFX(kept, kRight, kUnturned);
    // Playing again with a place starts over from zero, though the effect was still 0.3 seconds
    // into its last run.
    EXPECT_EQ(kept->PlayTime(), 0);
    EXPECT_EQ(kept->Position(), kRight);
}

TEST_F(EffectsTest, RecolouringKeepsTheOpacityAndGoesOneLevelDeep) {
    LoadObjects(R"(
Root:
  ParticleSystem: {startColor: [1, 1, 1, 0.25]}
  children:
    Plain: {}
    Child: {ParticleSystem: {}, children: {Grandchild: {ParticleSystem: {}}}}
)");
    EffectManager::ChangeVFXColorIncludeChilds(Effect("Root"), {1, 0, 0, 0.5F});
    // Red is taken from the new colour but its opacity of 0.5 is not: Root keeps 0.25 and Child
    // keeps 1. Plain has no particles and is passed over.
    EXPECT_EQ(Effect("Root")->startColor, (Color{1, 0, 0, 0.25F}));
    EXPECT_EQ(Effect("Child")->startColor, (Color{1, 0, 0, 1}));
    EXPECT_EQ(Effect("Grandchild")->startColor, kWhite);
}

TEST_F(EffectsTest, ATravellingEffectChasesItsTargetUntilItsLifeIsOver) {
    LoadObjects(
        "{First: {EffectManager: {}}, Second: {EffectManager: {}}, Goal: {position: [10, 0, 0]}}");
    Step();
    // Two managers were loaded and one has to give way, which takes a step to happen.
    ASSERT_EQ(FindAll<EffectManager>().size(), 1U);

    // The journey takes 1 second and the whole life 2, so the effect spends its second half at the
    // target.
    EffectManager::SpawnVFXTowardTarget(Spark(), Vec3(0), Named("Goal"), 1, 2);
    const Ref<ParticleSystem> effect = FindFirst<ParticleSystem>();
    Run(0.5);
    // Halfway through the journey it is halfway to x = 10.
    EXPECT_NEAR(effect->Position().x, 5, 0.2);
    Named("Goal")->SetPosition({0, 0, 8});
    Run(0.55);
    // The goal moved during the flight and the effect still arrives on time, so it aims at where
    // the target is now.
    EXPECT_NEAR(Distance(effect->Position(), {0, 0, 8}), 0, 0.001);
    Named("Goal")->Destroy();
    Run(0.5);
    // With the target gone, the effect stays at the last place it reached until its life runs out.
    EXPECT_NEAR(effect->Position().z, 8, 0.001);
    Run(0.5);
    EXPECT_FALSE(effect);
}

TEST_F(EffectsTest, OnlyAnUnscaledSpinnerGoesOnWhileTimeIsStopped) {
    LoadObjects(R"(
Scaled: {Spinner: {rate: [0, 40, 0]}}
Unscaled: {Spinner: {rate: [0, 40, 0], ignoreTimeScale: true}}
Rocker: {SeeSawer: {frequency: [0, 0, 1], amplitude: [0, 0, 30]}}
Fuse: {SelfDestruct: {delay: 1.5}}
)");
    const auto angles = [](const char* name) { return ToEuler(Named(name)->LocalRotation()); };
    // Held by reference, so that its end can be seen later without looking up a name that may be
    // gone.
    const Ref<Entity> fuse = Named("Fuse");
    Run(1);
    Time::SetScale(0);
    Run(1);
    EXPECT_NEAR(angles("Scaled").y, 40, 1);
    EXPECT_NEAR(angles("Unscaled").y, 80, 1);
    // The angle is the amplitude times the sine of the elapsed time in radians, about 25 degrees
    // after 1 second, and it holds still while time is stopped.
    EXPECT_NEAR(angles("Rocker").z, 30 * std::sin(1), 1);
    EXPECT_TRUE(fuse);

    Time::SetScale(1);
    // The fuse counts scaled time: 1 second before the stop and 0.6 after it pass the delay of
    // 1.5.
    Run(0.6);
    EXPECT_FALSE(fuse);
}

TEST_F(EffectsTest, AFlipBookStartsAtItsSecondTileAndWrapsOnTheSharedMaterial) {
    LoadObjects(R"(
Book:
  MeshRenderer: {model: models/props/crate, material: {}}
  AnimatedTiledTexture: {rendererTexture: .}
Without Renderer: {AnimatedTiledTexture: {}}
)");
    // What each picture shows, from the first, which comes as the scene loads.
    std::vector<Vec2> shown;
    for (int frame = 0; frame < 30; ++frame) {
        shown.push_back(Named("Book")->Get<Drawable>()->material->textureOffset);
        Step();
    }
    // Merges equal neighbours only, so the return to the first offset stays in the list as its
    // fifth entry.
    shown.erase(std::unique(shown.begin(), shown.end()), shown.end());
    // Four tiles, two by two: x advances first, then y, and after (0, 0) the round starts again.
    EXPECT_EQ(shown, (std::vector<Vec2>{{0.5, 0}, {0, 0.5}, {0.5, 0.5}, {0, 0}, {0.5, 0}}));
}

TEST_F(EffectsTest, AnOutlineIsOneHarmlessCopy) {
    LoadObjects(R"(
Crate:
  scale: 2
  MeshRenderer: {model: models/props/crate}
  BoxCollider: {}
  OutlineScript: {outlineMaterial: {outlineOnly: true}, outlineScaleFactor: 1.2, outlineColor: black}
)");
    Step(3);
    ASSERT_EQ(Named("Crate")->ChildCount(), 1);
    const Ref<Entity> copy = Named("Crate")->Child(0);
    const Ref<Drawable> outline = copy->Get<Drawable>();
    // A copy that outlined itself would get a child of its own, and the three steps above give
    // that time to show.
    EXPECT_EQ(copy->ChildCount(), 0);
    // The copy inherits the crate's scale of 2; applying it again would give 4. The outline's 1.2
    // goes to the material and not to the object.
    EXPECT_EQ(copy->WorldScale(), Vec3(2));
    EXPECT_FALSE(copy->Get<Collider>()->IsEnabled());
    EXPECT_TRUE(outline->IsEnabled() && !outline->castsShadow && outline->GetSurface().outlineOnly);
    EXPECT_EQ(outline->GetFloat("_Scale"), 1.2F);
    EXPECT_EQ(outline->GetColor("_OutlineColor"), kBlack);
}

}  // namespace
