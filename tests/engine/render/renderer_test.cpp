#include "engine/render/renderer.h"

#include <chrono>

#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/gl.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/show_through.h"
#include "support/engine_test.h"

namespace {

using namespace MaterialProperty;

constexpr glm::ivec2 kSize{320, 180};
constexpr glm::ivec3 kSky{0, 0, 255};
constexpr glm::ivec3 kRed{255, 0, 0};

MATCHER_P(Is, color, "") {
    return glm::all(glm::lessThanEqual(glm::abs(arg - color), glm::ivec3(3)));
}

class RendererTest : public EngineTest {
protected:
    /// The objects, seen from above at an angle, with a red ball of radius 1 for a model.
    void Stage(const std::string& objects) {
        Screen::SetSize(kSize);
        Content::AddFile("test/ball",
                         "{asset: Model, shapes: [{sphere: 2, color: '#ff0000', finish: Flat}]}");
        LoadObjects(
            "Eye: {position: [0, 40, -40], rotation: [45, 0, 0], "
            "Camera: {background: '#0000ff', cullingMask: Default}}\n" +
            objects);
        Step();
    }
    /// Draws a frame, and gives its colour where the camera says that this point is.
    glm::ivec3 ColorAt(Vec3 point) {
        engine->Draw();
        const Vec3 pixel = Camera::Main()->WorldToScreen(point);
        return gl::ReadPixels(kSize).At(FloorToInt(pixel.x), FloorToInt(pixel.y));
    }

    Display display{{.size = kSize, .offscreen = true}};
};

TEST_F(RendererTest, ThingsAppearWhereTheCameraProjectsThem) {
    Stage(R"(
Ball: {position: [5, 0, 3], MeshRenderer: {model: test/ball}}
Other Layer: {position: [-5, 0, 3], layer: UI, MeshRenderer: {model: test/ball}}
Switched Off: {position: [-5, 0, -3], MeshRenderer: {model: test/ball, enabled: false}}
Aim:
  rotation: [0, 90, 0]
  scale: [2, 0, 4]
  GroundShape: {kind: Strip, fill: '#ff0000'}
)");
    const Vec3 pixel = Camera::Main()->WorldToScreen({5, 0, 3});
    EXPECT_TRUE(pixel.x > 160 && pixel.y > 90 && pixel.z > 0);
    EXPECT_THAT(ColorAt({5, 0, 3}), Is(kRed));
    EXPECT_THAT(ColorAt({-5, 0, 3}), Is(kSky));
    EXPECT_THAT(ColorAt({-5, 0, -3}), Is(kSky));
    EXPECT_THAT(ColorAt({3, 0, 0}), Is(kRed));
    EXPECT_THAT(ColorAt({-1, 0, 0}), Is(kSky));
}

TEST_F(RendererTest, APropertyChangesOneRendererAlone) {
    Content::AddFile("test/shared", "asset: Material");
    Stage(R"(
Left: {position: [-3, 0, 0], MeshRenderer: {model: test/ball, material: test/shared}}
Right: {position: [3, 0, 0], MeshRenderer: {model: test/ball, material: test/shared}}
)");
    const Ref<Drawable> left = Named("Left")->Get<Drawable>();
    const std::tuple<std::string_view, float, glm::ivec3> cases[]{
        {kSpecular, 1, {255, 255, 255}},
        {kBlackness, 0.5F, {128, 0, 0}},
        // The inside of the outline must not show through.
        {kOpacity, 0.5F, {128, 0, 128}},
        {kOpacity, 0, kSky},
    };
    for (const auto& [name, value, color] : cases) {
        left->SetMaterial(left->material);
        left->SetFloat(name, value);
        EXPECT_THAT(ColorAt({-3, 0, 0}), Is(color)) << name;
        EXPECT_THAT(ColorAt({3, 0, 0}), Is(kRed)) << name;
    }
}

TEST_F(RendererTest, TexturesAndSpritesShowTheirPicture) {
    Stage(R"(
Sign: {position: [-4, 0, 0], SpriteRenderer: {sprite: model test/ball, size: 3}}
Painted:
  position: [4, 0, 0]
  MeshRenderer:
    model: {shapes: [{box: [1, 0.1, 1], finish: Flat}]}
    material: {texture: model test/ball}
)");
    EXPECT_THAT(ColorAt({-4, 0, 0}), Is(kRed));
    EXPECT_THAT(ColorAt({4, 0, 0}), Is(kRed));
}

TEST_F(RendererTest, SmoothingOnlyWhereEdgesCanBeGivesTheWholePicturesPixels) {
    // A floor with its seams and shore, and over it a model, a sprite, an effect, shapes on the
    // ground whose straight sides cross the floor's, and their shadows.
    Stage(R"(
Floor:
  Landscape: {style: {light: '#f0e0c0', dark: '#d8c090', beyond: '#3070c0', shore: '#ffffff'},
              size: [14, 10]}
Ball: {position: [3, 1, 1], MeshRenderer: {model: test/ball}}
Ring: {position: [-3, 0, 2], scale: 3, GroundShape: {fill: '#80ff0000', dashes: 6}}
Patch: {position: [1.3, 0, 2.7], scale: 3.3, GroundShape: {kind: Square, fill: '#60000000'}}
Sign: {position: [-4, 1, -2], SpriteRenderer: {sprite: model test/ball, size: 2}}
Burst: {position: [1, 1, -2], ParticleSystem: {emitters: [{burst: 5, life: 9, size: 1}]}}
)");
    const auto draw = [&](bool everywhere) {
        Renderer::SmoothEverywhere(everywhere);
        engine->Draw();
        Renderer::SmoothEverywhere(false);
        return gl::ReadPixels(kSize);
    };
    const Picture whole = draw(true);
    const Picture some = draw(false);
    int differing = 0;
    for (int y = 0; y < kSize.y; ++y) {
        for (int x = 0; x < kSize.x; ++x) {
            differing += whole.At(x, y) != some.At(x, y) ? 1 : 0;
        }
    }
    EXPECT_EQ(differing, 0);
}

TEST_F(RendererTest, CopiesShareOneCallAndThoseOutOfViewCostNothing) {
    Stage("Ball $i: {repeat: 10, MeshRenderer: {model: test/ball}}");
    const auto statsWith = [&](int inView) {
        for (int ball = inView; ball < 10; ++ball) {
            // Just beside the picture, or behind the camera.
            const Vec3 away = ball % 2 == 0 ? Vec3(12, 0, 0) : Vec3(0, 80, -80);
            Named("Ball " + std::to_string(ball))->SetPosition(away);
        }
        engine->Draw();
        return Renderer::LastFrame();
    };
    const Renderer::Stats ten = statsWith(10);
    const Renderer::Stats one = statsWith(1);
    const Renderer::Stats none = statsWith(0);
    EXPECT_EQ(ten.drawCalls, none.drawCalls + 1);
    EXPECT_GT(one.triangles, none.triangles);
    EXPECT_EQ(ten.triangles - none.triangles, 10 * (one.triangles - none.triangles));
}

TEST_F(RendererTest, EveryStageOfAFrameIsTimedAndTheyAddUpToNoMoreThanTheFrame) {
    // The sign is a photograph of the ball, taken while the frame is drawn.
    Stage(R"(
Ball: {position: [3, 1, 1], MeshRenderer: {model: test/ball}}
Sign: {position: [-4, 1, -2], SpriteRenderer: {sprite: model test/ball, size: 2}}
)");
    for (const bool isFinished : {false, true}) {
        Renderer::FinishStages(isFinished);
        const auto start = std::chrono::steady_clock::now();
        engine->Draw();
        const double frame =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count();
        Renderer::FinishStages(false);
        double stages = 0;
        for (size_t stage = 0; stage < Renderer::kStages; ++stage) {
            const double ms = Renderer::LastFrame().stageMs.at(stage);
            EXPECT_GT(ms, 0) << Renderer::kStageNames.at(stage);
            stages += ms;
        }
        EXPECT_LE(stages, frame);
    }
}

TEST_F(RendererTest, AModelInAScreenIsShownThereAndNotByTheCamera) {
    Stage(R"(
Screen:
  Canvas: {}
  children:
    View:
      Rect: {anchor: BottomLeft, size: 480}
      ModelView: {stage: Stage, lookAt: 0}
Stage: {children: {Ball: {MeshRenderer: {model: test/ball}}}}
)");
    engine->Draw();
    const Picture picture = gl::ReadPixels(kSize);
    EXPECT_THAT(glm::ivec3(picture.At(40, 40)), Is(kRed));
    EXPECT_THAT(glm::ivec3(picture.At(4, 4)), Is(kSky));
    EXPECT_THAT(ColorAt(Named("Ball")->Position()), Is(kSky));
}

TEST_F(RendererTest, ParticlesComeAsAuthoredAndLeaveTheGamesDiceAlone) {
    Random::Seed(5);
    const std::uint64_t untouched = Random::Next();
    Random::Seed(5);
    Stage(R"(
Burst: {ParticleSystem: {emitters: [{burst: 7, life: 0.5, size: 3, color: '#ff0000'}]}}
Stream: {position: [6, 0, 0], ParticleSystem: {duration: 0.95, emitters: [{rate: 10, life: 9}]}}
Trail: {position: [6, 0, 0], ParticleSystem: {loop: true, emitters: [{perUnit: 2, life: 9}]}}
)");
    const auto count = [](const char* name) {
        return Named(name)->Get<ParticleSystem>()->ParticleCount();
    };
    EXPECT_EQ(count("Burst"), 7);
    EXPECT_THAT(ColorAt(Vec3(0)), Is(kRed));

    Named("Trail")->SetPosition({6, 0, 3.2F});
    Step();
    Named("Trail")->SetPosition({60, 0, 0});
    Run(2);
    EXPECT_EQ(count("Burst"), 0);
    EXPECT_EQ(count("Stream"), 10);
    EXPECT_EQ(count("Trail"), 6) << "a teleport leaves no trail";
    EXPECT_EQ(Random::Next(), untouched);
}

TEST_F(RendererTest, AModelShownThroughShowsWhereItIsHiddenAndItsRingOverOthers) {
    Stage(R"(
Own:
  position: [0, 0, 3]
  ShowThrough: {model: Body, ground: Ring, color: '#00ff00'}
  children:
    Body: {MeshRenderer: {model: test/ball}}
    Ring: {GroundShape: {size: 6, fill: '#00000000', border: '#00ff00', borderWidth: 0.4}}
Standing On The Ring: {position: [2.8, 0, 3], MeshRenderer: {model: test/ball}}
Wall:
  position: [-30, 0, -1]
  MeshRenderer: {model: {shapes: [{box: [6, 8, 0.5], color: '#ffffff', finish: Flat}]}}
)");
    const glm::ivec3 green{0, 255, 0};
    EXPECT_THAT(ColorAt({0, 0, 3}), Is(kRed)) << "in sight, as it is";
    EXPECT_THAT(ColorAt({2.8F, 0, 3}), Is(green)) << "the ring over the one standing on it";
    EXPECT_THAT(ColorAt({-2.8F, 0, 3}), Is(green)) << "and where nothing stands on it";

    Named("Wall")->SetPosition({0, 0, -1});
    const glm::ivec3 behind = ColorAt({0, 0, 3});
    EXPECT_EQ(behind.g, 255) << "behind the wall, a silhouette";
    EXPECT_LT(behind.r, 160);
    EXPECT_GT(behind.r, 60) << "through which the wall shows";

    Named("Own")->Get<ShowThrough>()->SetEnabled(false);
    EXPECT_THAT(ColorAt({0, 0, 3}), Is(glm::ivec3(255))) << "unless it is switched off";
}

/// The player's own model, shown through others.
constexpr std::string_view kOwnShownThrough = R"(
Own:
  position: [0, 0, 3]
  ShowThrough: {model: Body, color: '#00ff00'}
  children:
    Body: {MeshRenderer: {model: test/ball}}
)";

/// A model of one flat shape with one of its keys set. Content once read is kept, so each case of
/// a test adds a model of its own.
void AddFlatModel(const std::string& name, std::string_view key, bool value,
                  std::string_view shape) {
    Content::AddFile(name, Format("{asset: Model, {0}: {1}, shapes: [{2}, finish: Flat}]}", key,
                                  value ? "true" : "false", shape));
}

/// What is itself seen through, a character faded in a bush or a bush faded over one, does not
/// hide the model shown through others: it shows in its own colours over it, not as a silhouette.
TEST_F(RendererTest, AModelShownThroughShowsInItsColoursOverWhatIsSeenThrough) {
    for (const bool grounded : {false, true}) {
        SCOPED_TRACE(grounded ? "scenery" : "a character");
        // Content once read is kept, so each case has a model of its own.
        const std::string pane = grounded ? "test/fence" : "test/pane";
        AddFlatModel(pane, "grounded", grounded, "{box: [6, 8, 0.5], color: '#ffffff'");
        Stage(std::string(kOwnShownThrough) +
              "Pane: {position: [0, 0, -1], MeshRenderer: {model: " + pane +
              ", color: '#ffffff80'}}\n");
        const glm::ivec3 through = ColorAt({0, 0, 3});
        EXPECT_GT(through.r, 200) << "its own red";
        EXPECT_LT(through.g, 90) << "not a green silhouette";
        EXPECT_GT(through.g, 10) << "and what stands in front still tints it";
        Named("Own")->Get<ShowThrough>()->SetEnabled(false);
        const glm::ivec3 plain = ColorAt({0, 0, 3});
        EXPECT_GT(plain.g, 100) << "seen through the pane at half strength when switched off";
    }
}

/// The model shown through others may itself be faded, as the player is in a bush: drawn again,
/// it gains its own colour and never darkens what it is drawn over.
TEST_F(RendererTest, AFadedModelShownThroughIsNotDarkenedByBeingDrawnAgain) {
    Stage(std::string(kOwnShownThrough));
    Named("Body")->Get<MeshRenderer>()->color = kWhite.WithAlpha(0.5F);
    const glm::ivec3 shown = ColorAt({0, 0, 3});
    Named("Own")->Get<ShowThrough>()->SetEnabled(false);
    const glm::ivec3 plain = ColorAt({0, 0, 3});
    EXPECT_GT(shown.r, plain.r + 20) << "more of its red than when it is not shown through";
    EXPECT_GE(shown.r + shown.g + shown.b, plain.r + plain.g + plain.b - 6) << "and no darker";
}

/// Another character in front of the model shown through others does not hide it as a wall does:
/// the model is drawn over it in its own colours and outline, at full strength, even while the
/// other flashes white under a hit. Behind anything else, a character in front of it or not, it is
/// a silhouette with a dark outline, which parts it from what hides it even in its own colour.
TEST_F(RendererTest, AModelShownThroughShowsInItsColoursOverCharactersAndOutlinedBehindTheRest) {
    struct Case {
        std::string_view name;
        bool figure;
        bool wall;
    };
    for (const Case& test :
         {Case{"behind a wall", false, false}, Case{"behind another character", true, false},
          Case{"behind a wall with a character in front of it", true, true}}) {
        SCOPED_TRACE(test.name);
        // Content once read is kept, so each case has a model of its own.
        const std::string front = Format("test/front{0}", int(test.figure) + int(test.wall));
        AddFlatModel(front, "figure", test.figure, "{sphere: 3.4, color: '#00ff00'");
        // The front one stands between the eye and the model, and the wall, if any, between it and
        // the model.
        std::string objects = std::string(kOwnShownThrough) +
                              "Front: {position: " + (test.wall ? "[0, 8, -6]" : "[0, 3, 0]") +
                              ", MeshRenderer: {model: " + front + "}}\n";
        if (test.wall) {
            objects +=
                "Wall: {position: [0, 0, -1], MeshRenderer: {model: {shapes: [{box: [6, 8, 0.5], "
                "color: '#00ff00', finish: Flat}]}}}\n";
        }
        Stage(objects);
        const glm::ivec3 centre = ColorAt({0, 0, 3});
        const Ref<MeshRenderer> other = Named("Front")->Get<MeshRenderer>();
        other->SetFloat(kSpecular, 0.9F);
        const glm::ivec3 overAHit = ColorAt({0, 0, 3});
        other->SetFloat(kSpecular, 0);
        // The dark pixels within twice the model's radius of its middle on the screen.
        const Vec3 middle = Camera::Main()->WorldToScreen({0, 0, 3});
        const float reach = 2 * Length(Camera::Main()->WorldToScreen({1, 0, 3}) - middle);
        const auto darkPixels = [&] {
            engine->Draw();
            const Picture picture = gl::ReadPixels(kSize);
            int dark = 0;
            for (int y = 0; y < kSize.y; ++y) {
                for (int x = 0; x < kSize.x; ++x) {
                    const glm::ivec4 pixel = picture.At(x, y);
                    dark += Length(Vec2(x, y) - Vec2(middle)) < reach &&
                                    std::max({pixel.r, pixel.g, pixel.b}) < 90
                                ? 1
                                : 0;
                }
            }
            return dark;
        };
        const int outline = darkPixels();
        Named("Own")->Get<ShowThrough>()->SetEnabled(false);
        const int without = darkPixels();
        EXPECT_THAT(ColorAt({0, 0, 3}), Is(glm::ivec3(0, 255, 0))) << "hidden when switched off";
        if (test.figure && !test.wall) {
            EXPECT_THAT(centre, Is(kRed)) << "its own red over the other, at full strength";
            EXPECT_THAT(overAHit, Is(kRed)) << "and over the other's flash";
        } else {
            EXPECT_EQ(centre.r, 0) << "a green silhouette";
        }
        EXPECT_GT(outline, without + 20) << "its outline, over the green in front of it";
    }
}

/// The player's own model, shown through others, under one particle of an effect.
std::string ShownThroughUnder(const std::string& particle) {
    return std::string(kOwnShownThrough) + R"(
Effect:
  position: [0, 2, 3]
  ParticleSystem: {emitters: [)" +
           particle + "]}\n";
}

/// Effects drawn over the world, such as a cloud of gas, fade where they lie over a model shown
/// through, in sight or hidden, so that it stays readable in the thick of a fight.
TEST_F(RendererTest, AModelShownThroughStaysReadableUnderEffects) {
    Stage(ShownThroughUnder("{burst: 1, life: 9, size: 8, color: '#ffff00'}") + R"(
Wall:
  position: [-30, 0, -1]
  MeshRenderer: {model: {shapes: [{box: [6, 8, 0.5], color: '#ffffff', finish: Flat}]}}
)");
    const glm::ivec3 beside = ColorAt({3.5F, 0, 3});
    EXPECT_GT(beside.g, 200) << "the gas at full strength beside the model";
    EXPECT_GT(beside.r, 200);
    const glm::ivec3 inSight = ColorAt({0, 0, 3});
    EXPECT_GT(inSight.r, 200) << "the model in sight shows through the gas";
    EXPECT_LT(inSight.g, 140) << "which still tints it";
    EXPECT_GT(inSight.g, 40);

    Named("Wall")->SetPosition({0, 0, -1});
    const glm::ivec3 hidden = ColorAt({0, 0, 3});
    EXPECT_GT(hidden.g, 200) << "and so does its silhouette behind the wall";
    EXPECT_LT(hidden.r, 140);

    Named("Own")->Get<ShowThrough>()->SetEnabled(false);
    const glm::ivec3 off = ColorAt({0, 0, 3});
    EXPECT_GT(off.r, 200) << "the gas at full strength once it is switched off";
    EXPECT_GT(off.g, 200);
}

/// A hit washes a model towards white, and its flash is white too: the player's own model keeps
/// its colours under the flash, and the hit still shows on it. Faded in a bush, it is drawn at full
/// strength while the hit lasts, not as a ghost of itself with the flash showing through.
TEST_F(RendererTest, AModelShownThroughKeepsItsColoursUnderTheFlashOfAHit) {
    glm::ivec3 hitAtFullStrength{0};
    for (const float opacity : {1.0F, 0.7F}) {
        SCOPED_TRACE(opacity < 1 ? "faded" : "as it is");
        Stage(ShownThroughUnder("{burst: 1, life: 9, size: 8, color: '#ffffff', onTop: true}") +
              R"(
Wall:
  position: [-30, 0, -1]
  MeshRenderer: {model: {shapes: [{box: [6, 8, 0.5], color: '#202020', finish: Flat}]}}
)");
        EXPECT_THAT(ColorAt({3.5F, 0, 3}), Is(glm::ivec3(255))) << "the flash beside the model";
        const Ref<MeshRenderer> body = Named("Body")->Get<MeshRenderer>();
        body->color = kWhite.WithAlpha(opacity);
        const glm::ivec3 unhurt = ColorAt({0, 0, 3});
        body->SetFloat(kSpecular, 0.9F);
        body->SetFloat(kRimSize, 0.5F);
        const Ref<ParticleSystem> flash = Named("Effect")->Get<ParticleSystem>();
        flash->SetEnabled(false);
        EXPECT_LT(ColorAt({0, 0, 3}).g, 70) << "its red keeps most of its strength under the wash";
        flash->SetEnabled(true);
        const glm::ivec3 hit = ColorAt({0, 0, 3});
        EXPECT_GT(hit.r, 200) << "its red still reads under the flash";
        EXPECT_LT(hit.g, 125) << "and is not washed out";
        EXPECT_GT(hit.g, unhurt.g + 20) << "and the hit still shows on it";
        if (opacity < 1) {
            EXPECT_THAT(hit, Is(hitAtFullStrength)) << "as it shows at full strength";
        }
        hitAtFullStrength = hit;

        Named("Wall")->SetPosition({0, 0, -1});
        const glm::ivec3 hidden = ColorAt({0, 0, 3});
        EXPECT_GT(hidden.g, 120) << "behind a wall, its silhouette reads through the flash";
        EXPECT_LT(hidden.r, 70);
    }
}

TEST_F(RendererTest, HidingAnEffectDoesNotReplayItButReactivatingDoes) {
    Stage("Spark: {ParticleSystem: {emitters: [{burst: 3, life: 0.2}]}}");
    const Ref<ParticleSystem> spark = Named("Spark")->Get<ParticleSystem>();
    spark->SetEnabled(false);
    Run(0.5);
    spark->SetEnabled(true);
    Step();
    EXPECT_EQ(spark->ParticleCount(), 0);

    spark->GetEntity()->SetActive(false);
    spark->GetEntity()->SetActive(true);
    Step();
    EXPECT_EQ(spark->ParticleCount(), 3);
}

}  // namespace
