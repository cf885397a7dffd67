/*
 * Plays animation states written inline and checks what they do to objects, fields and actions:
 * how tracks pose and hand back, how triggers and conditions choose the state, when events fire,
 * and what a cosmetic animator leaves out while nothing is drawn. Most tests build a Doll through
 * Animate, let time pass with Run or Step and then look at the Doll, its children and its probe.
 * PoseCosmeticUndrawn is a static switch that outlives an animator, so a test that turns it on
 * turns it off again.
 */
#include "engine/animation/animator.h"

#include "engine/animation/animation_states.h"
#include "engine/content/register.h"
#include "engine/core/format.h"
#include "support/engine_test.h"

using testing::ElementsAre;

// Gives tracks a number and a colour to move, and events an action to call whose words can be
// checked afterwards in their order.
class AnimatedProbe : public Component {
public:
    float level = 5;
    Color tint;
    FIELDS(level, tint)

    void Note(const std::string& word) { heard.push_back(word); }
    // Left out of FIELDS, as it is a record of calls and not something for content to set.
    std::vector<std::string> heard;
};
// Naming Note here is what lets an event in the YAML say `call: Note`.
REGISTER(AnimatedProbe, &AnimatedProbe::Note)

namespace {

class AnimatorTest : public EngineTest {
protected:
    // The settings are pasted in front of `states` inside the same braces, so text that is not
    // empty has to end with a comma.
    void Animate(const std::string& states, const std::string& settings = "") {
        LoadObjects("Doll: {AnimatedProbe: {}, Animator: {" + settings + " states: {" + states +
                    "}}, children: {Arm: {position: [1, 0, 0]}, Hat: {active: false}}}");
        animator = Named("Doll")->Get<Animator>();
        probe = animator->Get<AnimatedProbe>();
    }

    Ref<Animator> animator;
    Ref<AnimatedProbe> probe;
};

TEST_F(AnimatorTest, TracksMoveChildrenAndFieldsThenHandThemBack) {
    Animate(R"(rest: {}, wave: {on: Wave, next: rest, ease: Linear, Hat.active: true,
        Arm.offset: {0: 0, 1: [0, 4, 0]}, .level: {0: 0, 1 InQuad: 8}, Tail.scale: 2,
        .AnimatedProbe.tint: {0: '#000000', 1: '#ff0000'}})");
    animator->SetTrigger("Wave");
    // Halfway through, the offset adds [0, 2, 0] to Arm's own [1, 0, 0]. The key of level has its
    // own easing, InQuad, so it stands at 0.5 * 0.5 * 8 = 2, while the tint follows the state's
    // Linear to half red. No object is called Tail, and the other tracks play all the same.
    Run(0.5);
    EXPECT_LT(Distance(Named("Arm")->LocalPosition(), {1, 2, 0}), 0.01F);
    EXPECT_NEAR(probe->level, 2, 0.01F);
    EXPECT_NEAR(probe->tint.r, 0.5F, 0.01F);
    EXPECT_TRUE(Named("Hat")->IsActive());

    // At 1.1 seconds wave is over and `next` has led to rest, which has no tracks, so the values
    // from before wave are back.
    Run(0.6);
    EXPECT_EQ(Named("Arm")->LocalPosition(), Vec3(1, 0, 0));
    EXPECT_FALSE(Named("Hat")->IsActive());
    EXPECT_EQ(probe->level, 5);
    // No track holds level now, so entering rest again must not bring back the 5 remembered from
    // before wave.
    probe->level = 7;
    animator->Play("rest");
    Step();
    EXPECT_EQ(probe->level, 7);
}

TEST_F(AnimatorTest, TriggersLatchAndConditionsChooseWhereItRests) {
    Animate(
        R"(idle: {}, run: {while: Speed > 1}, cast: {on: Cast, from: run, length: 1, next: idle},
               stunned: {while: Stunned, from: any})");
    const auto next = [this](double seconds) {
        Run(seconds);
        return animator->StateName();
    };
    // cast can be entered from run alone, so this trigger has to wait while idle plays. Names that
    // no state uses are passed over without an error.
    animator->SetTrigger("Cast");
    animator->SetTrigger("Unknown");
    animator->Play("unknown");
    EXPECT_EQ(next(0.1), "idle");
    // Speed opens the way to run, where the waiting trigger leads on to cast within the same 0.9
    // seconds.
    animator->SetFloat("Speed", 2);
    EXPECT_EQ(next(0.9), "cast");
    // cast ends after its 1 second and names idle as next, but Speed is still above 1, so run is
    // where it comes to rest.
    EXPECT_EQ(next(0.2), "run");

    animator->Play("cast");
    animator->SetBool("Stunned", true);
    // `from: any` lets stunned break into cast long before its end.
    EXPECT_EQ(next(0.1), "stunned");
    animator->SetBool("Stunned", false);
    animator->SetFloat("Speed", 0);
    EXPECT_EQ(next(0.1), "idle");
}

TEST_F(AnimatorTest, EventsFireOncePerPassInEitherDirectionAndWithoutAWindow) {
    Animate(R"(spin: {loop: true, Arm.scale: 3, events: {0: {call: Note, with: a},
               0.5: {call: Note, with: b}, 1: {call: Note, with: c}}})",
            "cosmetic: true,");
    // One pass and a quarter: a at 0, b at 0.5, c at 1, then a again as the loop starts over.
    // Events fire though Arm, which nothing draws, keeps its scale of 1.
    Run(1.25);
    EXPECT_THAT(probe->heard, ElementsAre("a", "b", "c", "a"));
    EXPECT_EQ(Named("Arm")->LocalScale(), Vec3(1));
    // Frames measured as if drawn pose it with nothing drawn too.
    Animator::PoseCosmeticUndrawn(true);
    Run(0.25);
    Animator::PoseCosmeticUndrawn(false);
    EXPECT_EQ(Named("Arm")->LocalScale(), Vec3(3));

    probe->heard.clear();
    animator->speed = 0;
    Run(1);
    animator->speed = -1;
    animator->PlayFrom("spin", 0.75F);
    // Backwards from 0.75 for 0.9 seconds: b at 0.5, a at 0, then round to c at 1, ending near
    // 0.85. The second at speed 0 before it adds nothing to the list.
    Run(0.9);
    EXPECT_THAT(probe->heard, ElementsAre("b", "a", "c"));
}

// A state that has come to its end does nothing in its frames until something from outside
// changes, and then it goes on as if it had been looked at in every frame; a cosmetic animator
// with nothing drawn still switches objects on and off.
TEST_F(AnimatorTest, AStateAtItsEndStaysUntilItsSpeedOrAParameterChanges) {
    for (const bool isCosmetic : {false, true}) {
        SCOPED_TRACE(isCosmetic ? "cosmetic" : "not cosmetic");
        Animate(R"(pop: {length: 1, Hat.active: {0: true, 1: false},
                   events: {0.5: {call: Note, with: half}, 1: {call: Note, with: end}}},
                   big: {while: Size > 1, .level: 9})",
                isCosmetic ? "cosmetic: true," : "");
        Run(3);
        EXPECT_THAT(probe->heard, ElementsAre("half", "end"));
        EXPECT_FALSE(Named("Hat")->IsActive());

        animator->speed = -1;
        // From the end at 1 back to 0.25 passes half once more. The event at the end has already
        // fired there and is not heard again on leaving it.
        Run(0.75);
        EXPECT_THAT(probe->heard, ElementsAre("half", "end", "half"));
        EXPECT_TRUE(Named("Hat")->IsActive());
        animator->speed = 1;
        Run(2);
        EXPECT_THAT(probe->heard, ElementsAre("half", "end", "half", "half", "end"));
        EXPECT_FALSE(Named("Hat")->IsActive());

        animator->SetFloat("Size", 2);
        Run(1);
        EXPECT_EQ(animator->StateName(), "big");
        // A field's track is posing, which a cosmetic animator leaves out undrawn, so level keeps
        // its own 5.
        EXPECT_EQ(probe->level, isCosmetic ? 5 : 9);
        animator->SetFloat("Size", 0);
        Step();
        EXPECT_EQ(animator->StateName(), "pop");
        // pop starts from its beginning again, where its first key switches Hat on.
        EXPECT_TRUE(Named("Hat")->IsActive());
        // The next round makes another Doll that is looked up by the same name, so this one has to
        // be gone first.
        Named("Doll")->Destroy();
        Step();
    }
}

// With nothing drawn, a cosmetic loop's frames only move its time, which keeps the same bits as a
// loop that is posed in every frame; what comes from outside still takes effect at once.
TEST_F(AnimatorTest, ACosmeticLoopUndrawnKeepsItsTimeAndHearsItsTriggers) {
    LoadObjects(R"(
Posed: {Animator: {states: {spin: {loop: true, length: 0.7, .scale: {0: 1, 0.7: 2}},
                            hop: {on: Hop, length: 1, .scale: 3}}}}
Cosmetic: {Animator: {cosmetic: true, states: {spin: {loop: true, length: 0.7, .scale: {0: 1, 0.7: 2}},
                                               hop: {on: Hop, length: 1, .scale: 3}}}}
)");
    const Ref<Animator> posed = Named("Posed")->Get<Animator>();
    const Ref<Animator> cosmetic = Named("Cosmetic")->Get<Animator>();
    const auto same = [&] {
        EXPECT_EQ(posed->StateName(), cosmetic->StateName());
        EXPECT_EQ(posed->NormalizedTime(), cosmetic->NormalizedTime());
    };
    Run(2.3);
    same();
    // Forwards, 2.3 seconds are three passes of 0.7 and 0.2 more. Backwards at half speed, 1.1
    // seconds take off 0.55, so the time also wraps below 0, to about 0.35.
    posed->speed = cosmetic->speed = -0.5F;
    Run(1.1);
    same();
    Animator::PoseCosmeticUndrawn(true);
    Step();
    Animator::PoseCosmeticUndrawn(false);
    const Vec3 spinning = Named("Cosmetic")->LocalScale();
    EXPECT_EQ(spinning, Named("Posed")->LocalScale());
    posed->SetTrigger("Hop");
    cosmetic->SetTrigger("Hop");
    Step();
    same();
    EXPECT_EQ(cosmetic->StateName(), "hop");
    // The state has changed at once, but the scale stays as last posed until posing is turned on
    // again below.
    EXPECT_EQ(Named("Cosmetic")->LocalScale(), spinning);
    Animator::PoseCosmeticUndrawn(true);
    Step();
    Animator::PoseCosmeticUndrawn(false);
    EXPECT_EQ(Named("Cosmetic")->LocalScale(), Vec3(3));
}

// A switch shows the key that it has reached, forwards or backwards, in every frame: code that
// switches its object meanwhile is overruled at the next frame.
TEST_F(AnimatorTest, ASwitchShowsItsLastKeyInEveryFrame) {
    Animate(R"(blink: {loop: true, length: 1, Hat.active: {0: true, 0.3: false, 0.6: true}},
               dark: {while: Dark, Hat.active: {0: false, 0.5: true}})",
            "cosmetic: true,");
    const Ref<Entity> hat = Named("Hat");
    // The times add up to 0.15, 0.45, 0.75, then 0.15 and 0.45 of the second pass, so both keys
    // are crossed and the loop wraps once.
    const struct {
        double seconds;
        bool isOn;
    } frames[] = {{0.15, true}, {0.3, false}, {0.3, true}, {0.4, true}, {0.3, false}};
    for (const auto& frame : frames) {
        Run(frame.seconds);
        EXPECT_EQ(hat->IsActiveSelf(), frame.isOn) << animator->NormalizedTime();
    }
    hat->SetActive(true);
    Step();
    EXPECT_FALSE(hat->IsActiveSelf());
    animator->speed = -1;
    // Back to about 0.15, before the key at 0.3, so the key at 0 counts again.
    Run(0.3);
    EXPECT_TRUE(hat->IsActiveSelf());

    // Another state's track on the same switch, at a time where the first's was on.
    animator->speed = 1;
    animator->SetBool("Dark", true);
    Run(0.1);
    EXPECT_FALSE(hat->IsActiveSelf());
}

TEST_F(AnimatorTest, OnlyUnscaledClipsGoOnWhileTimeStandsStillAndHidingStartsThemOver) {
    Animate("intro: {length: 1}");
    Time::SetScale(0);
    Run(0.5);
    EXPECT_EQ(animator->NormalizedTime(), 0);
    animator->unscaled = true;
    Run(0.5);
    EXPECT_NEAR(animator->NormalizedTime(), 0.5F, 0.02F);
    // Off and on again without a frame between them is enough to start the clip over.
    Named("Doll")->SetActive(false);
    Named("Doll")->SetActive(true);
    EXPECT_EQ(animator->NormalizedTime(), 0);
}

TEST_F(AnimatorTest, MistakesInStatesAreContentErrors) {
    // In turn: a next state that does not exist, a misspelt key, a loop with nothing to give it a
    // length, an unknown operator, keys out of order and an action that is not registered.
    for (const char* state : {"{next: nowhere}", "{lop: true}", "{loop: true}", "{while: A >> 1}",
                              "{.scale: {1: 1, 0: 2}}", "{events: {0: NoSuchAction}}"}) {
        AnimationStates states;
        EXPECT_THROW(states.Read(Node::Parse(Format("a: {0}", state), "test")), ContentError)
            << state;
    }
}

}  // namespace
