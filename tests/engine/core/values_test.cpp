/*
 * Checks the core's small values against written-out results: formats, bundles, enum names,
 * rotations, easing curves, dice and events. The tests are independent of each other, and the
 * edges get the attention: wrong shapes, ties in rounding, empty ranges and handlers that change
 * an event while it is raised.
 */
#include <gmock/gmock.h>

#include "engine/core/bundle_fields.h"
#include "engine/core/ease.h"
#include "engine/core/enum_names.h"
#include "engine/core/event.h"
#include "engine/core/format.h"
#include "engine/core/random.h"

namespace {

// The negative member and the gap between 0 and 21 are what the name lookup has to cope with.
enum class Flavour { NONE = -1, Mint, Lemon = 21 };

struct Sweet {
    std::string name = "plain";
    Flavour flavour = Flavour::NONE;
    float weight = 0;
    std::vector<int> batches;
    FIELDS(name, flavour, weight, batches)
};

TEST(Format, FillsAuthoredFormatsAndLeavesWhatItCannotRead) {
    EXPECT_EQ(Format("{1} of {0}", 3, "two"), "two of 3");
    // The zeros give a least width, not a fixed one: 7 is padded to 07, while 130 keeps its three
    // digits.
    EXPECT_EQ(Format("{0:00}h{1:00}m", 7, 130), "07h130m");
    EXPECT_EQ(Format("{0:0.##} {1:0.##} {2:0.##}", 1.5F, 2.0F, 0.126), "1.5 2 0.13");
    // A negative number that rounds to zero loses its sign: -0.04 with one decimal is 0.0.
    EXPECT_EQ(Format("{0:N0} {1:F1} {2}", -1234567, -0.04F, 0.1F), "-1,234,567 0.0 0.1");
    EXPECT_EQ(Format("{{0}} {7} {x} {", 1), "{0} {7} {x} {");
    // Text that was filled in is not searched for placeholders again, so an argument may hold
    // braces.
    EXPECT_EQ(Format("{0}{1}", "{1}", "!"), "{1}!");
}

TEST(Bundle, RecordsKeepTheirFieldOrderAndSurviveWrongShapes) {
    EXPECT_EQ(ToBundle(Sweet{"drop", Flavour::Lemon, 0.1F, {1, 2}}).ToJson(),
              R"({"name":"drop","flavour":21,"weight":0.1,"batches":[1,2]})");
    // A field of the wrong kind keeps its default, but a wrong list item becomes 0 and holds its
    // place, so the 3 stays third.
    const auto sweet = FromBundle<Sweet>(*Bundle::Parse(R"({"name":5,"batches":[1e30,"x",3]})"));
    EXPECT_EQ(sweet.name, "plain");
    EXPECT_THAT(sweet.batches, testing::ElementsAre(0, 0, 3));
    EXPECT_FALSE(Bundle::Parse("{\"a\":"));
    // Nesting this deep is refused, though its brackets match.
    EXPECT_FALSE(Bundle::Parse(std::string(100000, '[') + std::string(100000, ']')));
    // Neither the order of keys nor writing 2 as 2.0 makes bundles differ.
    EXPECT_EQ(*Bundle::Parse(R"({"a":1,"b":2.0})"), *Bundle::Parse(R"({"b":2,"a":1})"));
}

TEST(EnumNames, KnowsNegativeAndSparseMembers) {
    EXPECT_EQ(EnumNames::Of<Flavour>().Choices(), "NONE, Mint, Lemon");
    EXPECT_EQ(ParseEnum<Flavour>("Lemon"), Flavour::Lemon);
    EXPECT_FALSE(ParseEnum<Flavour>("lemon"));
}

TEST(Math, KeepsTheConventionsOfSpace) {
    // A positive yaw turns forward to the right, and a positive pitch turns it down.
    EXPECT_LT(Distance(FromEuler({0, 90, 0}) * kForward, kRight), 1e-5F);
    EXPECT_LT(Distance(FromEuler({90, 0, 0}) * kForward, -kUp), 1e-5F);
    EXPECT_LT(Distance(ToEuler(FromEuler({20, 250, 40})), Vec3(20, 250, 40)), 1e-2F);
    EXPECT_LT(Distance(LookRotation({3, 0, -3}) * kForward, Normalized({1, 0, -1})), 1e-5F);
    EXPECT_EQ(LookRotation(Vec3(0)), Quat(1, 0, 0, 0));
    EXPECT_EQ(Normalized(Vec3(0.00001F, 0, 0)), Vec3(0));
    EXPECT_FLOAT_EQ(SignedAngle(kForward, kRight), 90);
    // Halves go to the even neighbour, so 2.5 goes down and 3.5 goes up.
    EXPECT_EQ(RoundToInt(2.5F), 2);
    EXPECT_EQ(RoundToInt(3.5F), 4);
}

TEST(Ease, EveryCurveRunsFromZeroToOneWithoutAJump) {
    // The curves are reached by number, so InOutBounce has to stay the last of them for the loop
    // to cover all.
    for (int ease = 0; ease <= static_cast<int>(Ease::InOutBounce); ++ease) {
        for (int step = 0; step < 1000; ++step) {
            ASSERT_NEAR(Eased(Ease(ease), float(step) / 1000),
                        Eased(Ease(ease), float(step + 1) / 1000), 0.05F)
                << EnumName(Ease(ease)) << " at " << step;
        }
    }
    EXPECT_FLOAT_EQ(Eased(Ease::OutQuad, 0.5F), 0.75F);
    EXPECT_GT(Eased(Ease::OutBack, 0.7F), 1);
}

TEST(Dice, IntegerDrawsExcludeTheirUpperBound) {
    Dice dice(7);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        seen.insert(dice.Range(-1, 2));
    }
    EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1));
    EXPECT_EQ(dice.Range(4, 4), 4);
}

struct Listener : Object {
    void Count() { ++calls; }
    void Other() {}
    int calls = 0;
};

TEST(Event, RaisesASnapshotAndDropsHandlersWithTheirOwner) {
    Event<> event;
    Listener listener;
    auto shortLived = std::make_unique<Listener>();
    // Runs first in the first raise. Count is still called that time, from the snapshot, but not
    // in the second raise, which leaves one call. The handler of the destroyed owner is skipped at
    // once, even though the snapshot was taken before.
    event.Add(&listener, [&] {
        event.Remove(&listener, &Listener::Count);
        shortLived.reset();
    });
    event.Add(&listener, &Listener::Count);
    event.Add(&listener, &Listener::Other);
    event.Add(shortLived.get(), [] { FAIL() << "its owner is gone"; });
    event.Raise();
    event.Raise();
    EXPECT_EQ(listener.calls, 1);
}

}  // namespace
