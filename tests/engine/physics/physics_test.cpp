/*
 * Builds a small scene of named objects along +x and checks physics queries, contact events,
 * walkers and rigid bodies against distances worked out by hand. Query results are turned into
 * names or texts, so that order and distance compare at once. For triggers, logging components are
 * added, objects are moved, and Run lets physics steps deliver the events that the logs then hold.
 * Walkers are driven by Move instead, without any Run.
 */
#include "engine/physics/physics.h"

#include "engine/physics/character_controller.h"
#include "engine/physics/rigid_body.h"
#include "support/engine_test.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Writes down the contacts of its object. Stays are only counted.
class ContactLog : public Component {
public:
    std::vector<std::string> events;
    // Stays come once a physics step, so their number depends on how long a test runs and is
    // compared with a tolerance.
    int stays = 0;

    void OnTriggerEnter(Ref<Collider> other) override {
        events.push_back("enter " + other->Name());
    }
    void OnTriggerStay(Ref<Collider>) override { ++stays; }
    void OnTriggerExit(Ref<Collider> other) override { events.push_back("exit " + other->Name()); }
    void OnCollisionEnter(Ref<Collider> other) override {
        events.push_back("hit " + other->Name());
    }
};

/// Takes enters alone: ignoring the stays must not cost it the next enter.
class EnterLog : public Component {
public:
    std::vector<std::string> events;

    void OnTriggerEnter(Ref<Collider> other) override {
        events.push_back("enter " + other->Name());
    }
};

/// Writes every contact of its object into one list shared by all, stays too, and a "|" at
/// each physics step, which comes before the step's contacts.
class ContactOrder : public Component {
public:
    // Static, so that one list shows the order across objects. It outlives the components and must
    // be emptied before each measurement.
    static std::vector<std::string> events;
    // To be set on one component alone: with two, each step would write two marks and TakeSteps
    // would report an extra empty step.
    bool marksSteps = false;

    void OnPhysicsStep() override {
        if (marksSteps) {
            events.emplace_back("|");
        }
    }
    void OnTriggerEnter(Ref<Collider> other) override { Note("enters", other); }
    void OnTriggerStay(Ref<Collider> other) override { Note("stays", other); }
    void OnTriggerExit(Ref<Collider> other) override { Note("exits", other); }

    /// The contacts of each step, one text a step.
    static std::vector<std::string> TakeSteps() {
        std::vector<std::string> steps;
        for (const std::string& event : events) {
            // A mark opens a new text, so a step without contacts still gives an empty one: the
            // events |, a, b, | become "a, b" and "". Events before the first mark are dropped.
            if (event == "|") {
                steps.emplace_back();
            } else if (!steps.empty()) {
                steps.back() += (steps.back().empty() ? "" : ", ") + event;
            }
        }
        events.clear();
        return steps;
    }

private:
    void Note(const char* what, const Ref<Collider>& other) {
        events.push_back(
            fmt::format("{} {} {}", GetEntity()->name, what, other->GetEntity()->name));
    }
};

std::vector<std::string> ContactOrder::events;

std::vector<std::string> Names(const std::vector<Ref<Collider>>& colliders) {
    std::vector<std::string> names;
    names.reserve(colliders.size());
    for (const Ref<Collider>& collider : colliders) {
        names.push_back(collider->Name());
    }
    return names;
}

// Rounds to two decimals so that derived distances compare as text: 10.586 to the turned box
// becomes "Diamond 10.59".
std::vector<std::string> Describe(const std::vector<RaycastHit>& hits) {
    std::vector<std::string> texts;
    texts.reserve(hits.size());
    for (const RaycastHit& hit : hits) {
        texts.push_back(fmt::format("{} {:.2f}", hit.entity->name, hit.distance));
    }
    return texts;
}

// Spans behind the expected numbers: Zone covers x from 1 to 3, Wall x from 5 to 7 and z from -1
// to 1, Next Wall z from 1 to 3. Diamond is a box 2 wide turned by 45 degrees, so its corners lie
// sqrt(2), about 1.414, from its centre, the nearest at x = 10.586.
class PhysicsTest : public EngineTest {
protected:
    /// Along +x from the walker: a trigger, a wall two tiles long in z, and a turned box.
    PhysicsTest() {
        LoadObjects(R"(
Walker: {layer: PLM, CharacterController: {center: [0, 0.5, 0]}}
Zone: {position: [2, 0, 0], SphereCollider: {radius: 1, isTrigger: true}}
Wall: {position: [6, 0, 0], layer: Obstacle, BoxCollider: {size: 2}}
Next Wall: {position: [6, 0, 2], layer: Obstacle, BoxCollider: {size: 2}}
Diamond: {position: [12, 0, 0], rotation: [0, 45, 0], scale: 2, BoxCollider: {}}
)");
        walker = Named("Walker");
    }

    // Calls Move directly, so no physics step is run; the contacts of these moves reach the logs
    // all the same.
    void Walk(Vec3 step, int times) {
        for (int i = 0; i < times; ++i) {
            walker->Get<CharacterController>()->Move(step);
        }
    }

    Ref<Entity> walker;
};

// The ray starts inside the walker and leaves it out, while both sweeps report it at distance 0.
// The direction {3, 0, 0} is not of unit length, yet distances stay in world units: Wall is at
// 5.00, not 1.67.
TEST_F(PhysicsTest, RaysIgnoreWhatTheyStartInAndSweepsReportIt) {
    EXPECT_THAT(Describe(Physics::RaycastAll(Vec3(0), {3, 0, 0})),
                ElementsAre("Zone 1.00", "Wall 5.00", "Diamond 10.59"));
    // A swept ball touches its radius earlier: 1 - 0.25 = 0.75 for Zone, 5 - 0.25 = 4.75 for Wall.
    // The reach of 6 ends before Diamond.
    EXPECT_THAT(Describe(Physics::SphereCastAll(Vec3(0), 0.25F, kRight, 6)),
                ElementsAre("Walker 0.00", "Zone 0.75", "Wall 4.75"));
    // Vec3(0.5F) holds half extents: the front starts at x = 0.5 and meets Wall after 4.5. In z
    // the box covers -0.7 to 0.3, clear of Next Wall.
    EXPECT_THAT(Describe(Physics::BoxCastAll({0, 0, -0.2F}, Vec3(0.5F), kRight, 20)),
                ElementsAre("Walker 0.00", "Zone 0.50", "Wall 4.50", "Diamond 10.09"));
    EXPECT_FALSE(Physics::Raycast({-3, 5, 0}, -kUp)) << "the floor is not reported";
    EXPECT_FALSE(Physics::Raycast({-3, 0, 0}, Vec3(0)));
}

// Raycast must agree exactly with the front of RaycastAll. Among the cases are a reach of 19 that
// ends before the walker, the seam at z = 1 between the walls, a reach of 8 that ends right on
// Wall's face, and a ray that misses everything.
TEST_F(PhysicsTest, ARayGivesTheNearestOfAllItsHitsNearOrFar) {
    struct Case {
        Vec3 origin;
        Vec3 direction;
        float distance;
    };
    for (const auto& [origin, direction, distance] : std::initializer_list<Case>{
             {Vec3(0), kRight, Physics::kUnlimited},
             {{-20, 0.5F, 0}, kRight, Physics::kUnlimited},
             {{-20, 0.5F, 0}, kRight, 19},
             {{30, 0.5F, 1}, -kRight, 40},
             {{6, 0, -9}, {0, 0, 1}, 30},
             {{6, 0, -7.99F}, {0, 0, 1}, 30},
             {{6, 0, -9}, {0, 0, 1}, 8},
             {{6, 0, 12}, {0, 0, -2}, 100},
             {{-5, 0, 7}, {1, 0, -0.6F}, 30},
             {{0, 0, 50}, kRight, Physics::kUnlimited},
         }) {
        const std::vector<RaycastHit> all = Physics::RaycastAll(origin, direction, distance);
        const std::optional<RaycastHit> nearest = Physics::Raycast(origin, direction, distance);
        // Covers the misses too, and guards all.front() below, which needs a list with an entry.
        ASSERT_EQ(nearest.has_value(), !all.empty()) << origin.x << " " << origin.z;
        if (nearest) {
            EXPECT_EQ(nearest->entity->name, all.front().entity->name)
                << origin.x << " " << origin.z;
            EXPECT_EQ(nearest->distance, all.front().distance) << origin.x << " " << origin.z;
            EXPECT_EQ(nearest->point, all.front().point) << origin.x << " " << origin.z;
        }
    }
}

// Judged by bounds: the turned box's corners reach further than the box itself.
TEST_F(PhysicsTest, ALookAroundMeetsTheGivenCollidersWithinReachAloneAndOnlyWhileEnabled) {
    const Collider* wall = Named("Wall")->Get<Collider>().Get();
    const Collider* diamond = Named("Diamond")->Get<Collider>().Get();
    const std::vector<const Collider*> both{wall, diamond};
    struct Case {
        Vec3 origin;
        Vec3 direction;
        float distance;
        bool mayMeet;
    };
    // Wall's face is 5 away, so 4.9 falls short and 5 just touches. At z = 1.5 the ray passes
    // outside Diamond's bounds, which end at 1.414. At z = 1.3 a reach of 10.7 enters them at x =
    // 10.586, though the box itself begins there only at about 11.89. A reach of 0 still meets
    // what the origin lies in.
    for (const auto& [origin, direction, distance, mayMeet] : std::initializer_list<Case>{
             {Vec3(0), {3, 0, 0}, 4.9F, false},
             {Vec3(0), {3, 0, 0}, 5, true},
             {{0, 0, 1.5F}, kRight, 20, false},
             {{0, 0, 1.3F}, kRight, 10.7F, true},
             {{6, 0, -4}, {0, 0, 1}, 2.9F, false},
             {{6, 0, -4}, {0, 0, 1}, 3, true},
             {{6, 0, -4}, {0, 0, -1}, 20, false},
             {{6, 0, 0}, {0, 0, 1}, 0, true},
             {{3, 0, 0}, Vec3(0), 10, false},
         }) {
        EXPECT_EQ(Physics::MayMeet(origin, direction, distance, both), mayMeet)
            << origin.x << " " << origin.z << " " << distance;
    }
    EXPECT_FALSE(Physics::MayOverlap(CollisionShape::Sphere({3, 0, 0}, 1.9F), both));
    EXPECT_TRUE(Physics::MayOverlap(CollisionShape::Sphere({3, 0, 0}, 2), both));
    EXPECT_TRUE(Physics::MayOverlap(CollisionShape::Sphere({10.8F, 0, 1.3F}, 0.1F), both))
        << "within the turned box's bounds, outside the box";
    // An empty list stands for no collider, not for all of them.
    EXPECT_FALSE(Physics::MayMeet(Vec3(0), kRight, 20, {}));
    EXPECT_TRUE(Physics::MayMeet(Vec3(0), kRight, 20, {diamond}));
    Named("Diamond")->Get<Collider>()->SetEnabled(false);
    EXPECT_FALSE(Physics::MayMeet(Vec3(0), kRight, 20, {diamond}));
    Named("Wall")->SetPosition({6, 0, 30});
    EXPECT_FALSE(Physics::MayMeet(Vec3(0), kRight, 20, both)) << "where it is now";
}

// OverlapAmong is compared with Overlap of the same shape, less the two objects not in its list.
// The order must be that of Overlap and not of the list, and the doubled entry must appear once.
TEST_F(PhysicsTest, ALookAmongSomeCollidersGivesThoseOfTheFullLookInItsOrder) {
    const auto collider = [&](const char* name) { return Named(name)->Get<Collider>().Get(); };
    // Named twice, and without the zone and the turned box.
    const std::vector<const Collider*> some{collider("Next Wall"), collider("Walker"),
                                            collider("Wall"), collider("Next Wall")};
    const auto check = [&](const CollisionShape& shape) {
        std::vector<std::string> expected = Names(Physics::Overlap(shape));
        std::erase_if(expected,
                      [](const std::string& name) { return name == "Zone" || name == "Diamond"; });
        EXPECT_EQ(Names(Physics::OverlapAmong(shape, some)), expected)
            << shape.center.x << " " << shape.center.z << " " << shape.radius;
        return expected.size();
    };
    const CollisionShape shapes[] = {
        CollisionShape::Sphere({4, 0, 0.5F}, 1.2F), CollisionShape::Sphere({3, 0, 1}, 4),
        CollisionShape::Sphere({2, 0, 2}, 6),       CollisionShape::Sphere({0, 0, 4}, 3),
        CollisionShape::Sphere({-3, 0, 0}, 1),      CollisionShape::Box({5, 0, 1}, {3, 1, 3})};
    // Two empty results would also compare as equal and prove nothing, so the finds are counted.
    std::size_t found = 0;
    for (const CollisionShape& shape : shapes) {
        found += check(shape);
    }
    EXPECT_GE(found, 6U) << "the cases must find something";
    // The list was made before these changes: a disabled collider must drop out of the look, and a
    // moved one must be found at its new place.
    Named("Wall")->Get<Collider>()->SetEnabled(false);
    Named("Next Wall")->SetPosition({1, 0, 0});
    for (const CollisionShape& shape : shapes) {
        check(shape);
    }
}

// The mask leaves out Zone and Diamond, and the ball reaches only to z = 0.75, short of Next Wall
// at 1, so one hit remains. Its point lies on Wall's face at x = 5, not at the ball's centre, and
// the normal points back against the sweep.
TEST_F(PhysicsTest, AHitTellsWhereAndWhichWay) {
    const auto hits =
        Physics::SphereCastAll({0, 0, 0.5F}, 0.25F, kRight, 20, LayerMask::Of({"Obstacle"}));
    ASSERT_EQ(hits.size(), 1U);
    EXPECT_LT(Distance(hits[0].point, {5, 0, 0.5F}), 0.001F);
    EXPECT_LT(Distance(hits[0].normal, -kRight), 0.001F);
}

// The radius of 5.05 reaches Wall at 5 but not Next Wall, whose nearest edge is sqrt(26), about
// 5.10, away. With room for one, the solid stays although Zone and the asker are nearer.
TEST_F(PhysicsTest, ALimitKeepsSolidsFirstAndTheAskerLast) {
    const auto keep = [&](int count) {
        return Names(Physics::OverlapSphere(Vec3(0), 5.05F, LayerMask::All(), {count, walker}));
    };
    EXPECT_THAT(keep(1), ElementsAre("Wall"));
    EXPECT_THAT(keep(9), ElementsAre("Wall", "Zone", "Walker"));
}

TEST_F(PhysicsTest, AQueryForSomeLayersFindsTheirBodiesAloneAsTheyComeAndGo) {
    const auto within = [](std::initializer_list<std::string_view> layers) {
        return Names(Physics::OverlapSphere({6, 0, 0}, 20, LayerMask::Of(layers)));
    };
    using testing::UnorderedElementsAre;
    EXPECT_THAT(within({"Obstacle"}), UnorderedElementsAre("Wall", "Next Wall"));
    EXPECT_THAT(within({"PLM"}), UnorderedElementsAre("Walker"));
    EXPECT_THAT(within({"PLM", "Obstacle"}), UnorderedElementsAre("Walker", "Wall", "Next Wall"));
    EXPECT_THAT(within({"Default"}), UnorderedElementsAre("Zone", "Diamond"));

    Named("Wall")->Get<Collider>()->SetEnabled(false);
    const Ref<Entity> crate = Entity::Create("Crate");
    crate->layer = LayerNamed("Obstacle");
    crate->SetPosition({3, 0, 3});
    crate->Add<BoxCollider>();
    EXPECT_THAT(within({"Obstacle"}), UnorderedElementsAre("Next Wall", "Crate"));
    EXPECT_THAT(within({"Default"}), UnorderedElementsAre("Zone", "Diamond"));
}

// No Run comes between the changes and the queries, so a query must not depend on a physics step
// to see them.
TEST_F(PhysicsTest, QueriesSeeChangesOfTheSameFrame) {
    const auto farOut = [] { return Names(Physics::OverlapSphere({50, 0, 0}, 1)); };
    const Ref<Entity> cart = Entity::Create("Cart");
    walker->SetParent(cart);
    EXPECT_THAT(farOut(), IsEmpty());
    cart->SetPosition({50, 0, 0});
    EXPECT_THAT(farOut(), ElementsAre("Walker"));
    walker->Get<Collider>()->SetEnabled(false);
    EXPECT_THAT(farOut(), IsEmpty());
    // Zone stands at x = 2, so a radius of 48 reaches x = 50, the centre of the queried ball.
    Named("Zone")->Get<SphereCollider>()->SetRadius(48);
    EXPECT_THAT(farOut(), ElementsAre("Zone"));
}

TEST_F(PhysicsTest, TriggersTellBothObjectsButNotTheirParents) {
    const Ref<Entity> parent = Entity::Create("Parent");
    walker->SetParent(parent);
    const auto parentLog = parent->Add<ContactLog>();
    const auto walkerLog = walker->Add<ContactLog>();
    const auto zoneLog = Named("Zone")->Add<ContactLog>();

    walker->SetPosition({2, 0, 0});
    Run(1);
    EXPECT_NEAR(zoneLog->stays, 50, 1) << "once a step, also at rest";
    walker->SetPosition({-5, 0, 0});
    Run(0.1);

    EXPECT_THAT(walkerLog->events, ElementsAre("enter Zone", "exit Zone"));
    EXPECT_THAT(zoneLog->events, ElementsAre("enter Walker", "exit Walker"));
    EXPECT_THAT(parentLog->events, IsEmpty());
}

TEST_F(PhysicsTest, AComponentGetsEachKindOfContactItTakesThoughItIgnoresAnother) {
    const auto enters = walker->Add<EnterLog>();
    const auto log = walker->Add<ContactLog>();
    // One pass gives an enter, about 5 stays in 0.1 seconds, and an exit.
    const auto passThrough = [this] {
        walker->SetPosition({2, 0, 0});
        Run(0.1);
        walker->SetPosition({-5, 0, 0});
        Run(0.1);
    };
    passThrough();
    passThrough();
    EXPECT_THAT(enters->events, ElementsAre("enter Zone", "enter Zone"));
    EXPECT_THAT(log->events, ElementsAre("enter Zone", "exit Zone", "enter Zone", "exit Zone"));
    EXPECT_NEAR(log->stays, 10, 2);

    // Once no component of the zone takes a kind of contact, one added later still gets it.
    const auto zoneEnters = Named("Zone")->Add<EnterLog>();
    passThrough();
    const auto zoneLog = Named("Zone")->Add<ContactLog>();
    passThrough();
    EXPECT_THAT(zoneEnters->events, ElementsAre("enter Walker", "enter Walker"));
    EXPECT_THAT(zoneLog->events, ElementsAre("enter Walker", "exit Walker"));
    EXPECT_NEAR(zoneLog->stays, 5, 1);

    // The takers after a removed component move up in the list, and still get theirs.
    enters->DestroyComponent();
    zoneEnters->DestroyComponent();
    passThrough();
    // Five passes so far, with an enter and an exit each, make 10 events.
    EXPECT_THAT(log->events, testing::SizeIs(10));
    EXPECT_THAT(zoneLog->events,
                ElementsAre("enter Walker", "exit Walker", "enter Walker", "exit Walker"));
}

// Pairs are kept in the order their bodies were enabled; a pair at rest is carried over
// untested, a moved body's pairs are found again.
TEST_F(PhysicsTest, EachStepSendsExitsFirstThenEachPairsEnterAndStayInTheOrderOfEnabling) {
    LoadObjects(R"(
Mover: {position: [0, 0, 30], CharacterController: {center: [0, 0.5, 0]}}
Sitter: {position: [0, 0, 40], CharacterController: {center: [0, 0.5, 0]}}
Pad A: {position: [0, 0, 30], SphereCollider: {radius: 1.5, isTrigger: true}}
Pad B: {position: [3, 0, 30], SphereCollider: {radius: 1.5, isTrigger: true}}
Pad C: {position: [0, 0, 40], SphereCollider: {radius: 1.5, isTrigger: true}}
)");
    for (const char* name : {"Mover", "Sitter", "Pad A", "Pad B", "Pad C"}) {
        Named(name)->Add<ContactOrder>()->marksSteps = std::string_view(name) == "Mover";
    }
    const Ref<Entity> mover = Named("Mover");
    // Lets the enters of the freshly loaded objects pass, so that the first case starts from pairs
    // already in contact.
    Run(0.1);
    ContactOrder::events.clear();
    const std::string restingStays = "Sitter stays Pad C, Pad C stays Sitter";
    const std::string inA = "Mover stays Pad A, Pad A stays Mover, ";
    const std::string inB = "Mover stays Pad B, Pad B stays Mover, ";
    // Every case: where the mover goes, its first step there, and each step after.
    const struct {
        // Pad A is centred at 0 and Pad B at 3: at 1.5 the mover touches both, at 4 only B, at 7
        // neither, at 0.2 and -0.2 only A. An enter is followed by a stay in the same step, while
        // a pair that exits gets no stay.
        float x;
        std::string first;
        std::string then;
    } cases[] = {
        {0.2F, inA + restingStays, inA + restingStays},
        {1.5F, inA + "Mover enters Pad B, Pad B enters Mover, " + inB + restingStays,
         inA + inB + restingStays},
        {4, "Mover exits Pad A, Pad A exits Mover, " + inB + restingStays, inB + restingStays},
        {7, "Mover exits Pad B, Pad B exits Mover, " + restingStays, restingStays},
        {-0.2F, "Mover enters Pad A, Pad A enters Mover, " + inA + restingStays,
         inA + restingStays},
    };
    for (const auto& move : cases) {
        mover->SetPosition({move.x, 0, 30});
        Run(0.1);
        const std::vector<std::string> steps = ContactOrder::TakeSteps();
        ASSERT_GE(steps.size(), 3U) << move.x;
        EXPECT_EQ(steps[0], move.first) << move.x;
        for (std::size_t i = 1; i < steps.size(); ++i) {
            EXPECT_EQ(steps[i], move.then) << move.x << " step " << i;
        }
    }
}

TEST_F(PhysicsTest, APairNeedsEachColliderToMeetTheOthersLayer) {
    LoadObjects(R"(
Walker: {layer: PLM, position: [2, 0, 0], CharacterController: {center: [0, 0.5, 0]}}
Zone: {position: [2, 0, 0], SphereCollider: {radius: 1, isTrigger: true}}
Probe: {position: [2, 0, 0], SphereCollider: {radius: 1, isTrigger: true}}
)");
    walker = Named("Walker");
    const Ref<Collider> probe = Named("Probe")->Get<Collider>();
    const Ref<Collider> zone = Named("Zone")->Get<Collider>();
    const auto probeLog = Named("Probe")->Add<ContactLog>();
    const auto zoneLog = Named("Zone")->Add<ContactLog>();
    const auto walkerLog = walker->Add<ContactLog>();
    // Probe and Zone overlap and are both in the default layer. Probe now takes only PLM, so their
    // pair does not form and Zone is not told either, though Zone itself would accept Probe.
    probe->SetMeets(LayerMask::Of({"PLM"}));
    Run(0.1);
    EXPECT_THAT(probeLog->events, ElementsAre("enter Walker"));
    EXPECT_THAT(walkerLog->events, ElementsAre("enter Zone", "enter Probe"));
    EXPECT_THAT(zoneLog->events, ElementsAre("enter Walker"));

    // Either side is enough to part them, and a pair that no longer meets exits.
    probe->SetMeets(LayerMask::All());
    Run(0.1);
    // Zone now leaves out the default layer and with it Probe, so both get an exit without having
    // moved. The walker's pair goes on without a second enter.
    zone->SetMeets(LayerMask::Of({"PLM", "Obstacle"}));
    Run(0.1);
    EXPECT_THAT(probeLog->events, ElementsAre("enter Walker", "enter Zone", "exit Zone"));
    EXPECT_THAT(zoneLog->events, ElementsAre("enter Walker", "enter Probe", "exit Probe"));
    EXPECT_THAT(walkerLog->events, ElementsAre("enter Zone", "enter Probe"));
}

TEST_F(PhysicsTest, EnablingATriggerEntersAndDisablingOrDestroyingItDoesNotExit) {
    const auto log = walker->Add<ContactLog>();
    const Ref<Collider> zone = Named("Zone")->Get<Collider>();
    walker->Get<Collider>()->SetTrigger(true);
    walker->SetPosition({2, 0, 0});
    Run(0.1);
    // Off and on again between two steps counts as a new contact: a second enter comes with no
    // exit before it.
    zone->SetEnabled(false);
    zone->SetEnabled(true);
    Run(0.1);
    zone->GetEntity()->Destroy();
    Run(0.1);
    EXPECT_THAT(log->events, ElementsAre("enter Zone", "enter Zone"));
}

// Wall and Next Wall share the face at z = 1. Touching alone must not make a pair, even with one
// of them a trigger.
TEST_F(PhysicsTest, NeighbouringTilesDoNotTriggerEachOther) {
    const auto log = Named("Wall")->Add<ContactLog>();
    Named("Wall")->Get<Collider>()->SetTrigger(true);
    Run(0.1);
    EXPECT_THAT(log->events, IsEmpty());
}

// A radius of 0.5 stops the walker at x = 4.5, before Wall's face at 5, and the floor stops it at
// y = 0. Only z runs free, from -0.5 by 30 times 0.1 to 2.5, across the seam at 1. Each wall is
// hit once, however many moves press against it.
TEST_F(PhysicsTest, AWalkerSlidesAlongWallsWithoutSnaggingAtSeams) {
    const auto log = walker->Add<ContactLog>();
    walker->SetPosition({4.4F, 0.3F, -0.5F});
    Walk({0.1F, -0.1F, 0.1F}, 30);
    EXPECT_NEAR(walker->Position().x, 4.5F, 0.001F);
    EXPECT_EQ(walker->Position().y, 0);
    EXPECT_NEAR(walker->Position().z, 2.5F, 0.001F);
    EXPECT_THAT(log->events, ElementsAre("hit Wall", "hit Next Wall"));
}

TEST_F(PhysicsTest, AWalkerNeverPassesOrStaysInsideASolid) {
    // A single step of 9 would end beyond Wall's far side at 7, so the way has to be checked and
    // not just its end.
    Walk({9, 0, 0}, 1);
    EXPECT_NEAR(walker->Position().x, 4.5F, 0.001F);

    // The walker must get out from near Wall's face, from beside and right on the seam, where
    // leaving one tile may lead into the other, and from the middle of the turned box. A step of
    // zero must be enough.
    for (const Vec3& buried : {Vec3(4.8F, 0, 0), Vec3(6, 0, 0.9F), Vec3(6, 0, 1), Vec3(12, 0, 0)}) {
        walker->SetPosition(buried);
        Walk(Vec3(0), 1);
        // Slightly smaller than the walker's 0.5, so that merely touching a wall does not count.
        EXPECT_THAT(Names(Physics::OverlapSphere(walker->Position(), 0.49F)),
                    ElementsAre("Walker"));
    }
}

TEST_F(PhysicsTest, WalkersBlockEachOtherAndEaseApart) {
    // The copy starts where the walker stands. They part gradually, until their centres are 1
    // apart, twice the radius of 0.5. Only the length is compared, which leaves the direction
    // open.
    Instantiate(walker);
    Walk(Vec3(0), 1);
    EXPECT_LT(Length(walker->Position()), 0.2F);
    Walk(Vec3(0), 20);
    EXPECT_NEAR(Length(walker->Position()), 1, 0.01F);

    // Unblocked, 30 steps of 0.1 would lead to x = 1; the copy at the origin stops the walker 1
    // before it.
    walker->SetPosition({-2, 0, 0});
    Walk({0.1F, 0, 0}, 30);
    EXPECT_NEAR(walker->Position().x, -1, 0.01F);
}

TEST_F(PhysicsTest, RigidBodiesLandOnTheFloorAndStopAtSolids) {
    LoadObjects(R"(
Dropped: {position: [0, 3, 9], SphereCollider: {}, RigidBody: {useGravity: true}}
Shot: {position: [0, 1, 0], SphereCollider: {}, RigidBody: {velocity: [10, 0, 0]}}
Wall: {position: [6, 1, 0], BoxCollider: {size: 2}}
)");
    int landings = 0;
    Named("Dropped")->Get<RigidBody>()->OnLanded.Add(Owner::App(), [&] { ++landings; });
    const auto log = Named("Wall")->Add<ContactLog>();
    Run(2);
    EXPECT_EQ(landings, 1);
    // Both balls have a radius of 0.5: one rests with its centre at y = 0.5, the other stops 0.5
    // before Wall's face at x = 5. Unhindered, Shot would get to 20 in 2 seconds.
    EXPECT_NEAR(Named("Dropped")->Position().y, 0.5F, 0.001F);
    EXPECT_NEAR(Named("Shot")->Position().x, 4.5F, 0.001F);
    EXPECT_THAT(log->events, ElementsAre("hit Shot"));
}

}  // namespace
