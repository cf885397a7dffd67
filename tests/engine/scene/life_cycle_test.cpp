/*
 * Drives witness components through loading, stepping, switching, copying and destruction, and
 * compares the log their hooks write with an exact expected order. Hooks append the object's name
 * and their own to that log, and a test takes the log after each act it wants to judge. Destroying
 * an object or loading a scene is carried out by a later step, so the tests act, step, then look.
 */
#include "engine/content/register.h"
#include "support/engine_test.h"

using testing::ElementsAre;

namespace {

// One log for every witness and for the whole process, so entries that a test does not take stay
// for the next comparison.
std::vector<std::string> calls;

std::vector<std::string> TakeCalls() {
    return std::exchange(calls, {});
}

// A base that is not a component, so that lookups and references by interface are tested too.
// Inside Witness it lies at another address than the Component part.
struct Marker {
    virtual ~Marker() = default;
};

struct Witness : Component, Marker {
    // The underscore only keeps clear of the C++ keyword: scene text sets this field as friend.
    OptionalRef<Entity> friend_;
    OptionalRef<Marker> marker;
    bool watchesFrames = false;
    FIELDS(friend_, marker, watchesFrames)

    std::function<void()> onDestroy;
    // Counts the markers that can be found during this object's own OnCreate, which shows how much
    // of the scene was already in place.
    std::size_t witnessesAtCreation = 0;

    void Note(const char* hook) const { calls.push_back(Name() + " " + hook); }
    void OnCreate() override {
        witnessesAtCreation = FindAll<Marker>().size();
        Note("create");
    }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnFrame() override {
        if (watchesFrames) {
            Note("frame");
        }
    }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override {
        Note("destroy");
        if (onDestroy) {
            onDestroy();
        }
    }
};
REGISTER(Witness)

/// Removes its first child as it starts, as a screen drops what it does not use.
struct Tidy : Component {
    void OnStart() override { GetEntity()->Child(0)->Destroy(); }
};
REGISTER(Tidy)

struct Thrower : Component {
    void OnFrame() override { Ref<Entity>()->Destroy(); }
};

using LifeCycle = EngineTest;

TEST_F(LifeCycle, HooksComeInOrderAndOnlyWhenActiveAndEnabled) {
    LoadObjects(R"(
A: {Witness: {watchesFrames: true}}
B: {Witness: {enabled: false}}
C: {active: false, Witness: }
)");
    // A loaded scene's objects start before the frame is drawn, so its first picture is theirs.
    EXPECT_THAT(TakeCalls(), ElementsAre("A create", "A enable", "B create", "A start"));
    // These are A and B. B can be found although it is disabled and its own OnCreate has yet to
    // run, while C is left out because it is inactive.
    EXPECT_EQ(Named("A")->Get<Witness>()->witnessesAtCreation, 2U);
    Step();
    EXPECT_THAT(TakeCalls(), ElementsAre("A frame"));
    Named("B")->Get<Witness>()->SetEnabled(true);
    Step();
    // A newly enabled component gets its enable and start before the frame hooks of the same step.
    // B has no frame entry because it does not watch frames.
    EXPECT_THAT(TakeCalls(), ElementsAre("B enable", "B start", "A frame"));

    const Ref<Entity> a = Named("A");
    a->Destroy();
    Named("C")->Destroy();
    // The object goes during the step, so the reference still holds here and A gets one last
    // frame. C was never active and so never created, and leaves without a disable or destroy
    // entry.
    EXPECT_TRUE(a);
    Step();
    EXPECT_THAT(TakeCalls(), ElementsAre("A frame", "A disable", "A destroy"));
    EXPECT_FALSE(a);
    EXPECT_TRUE(a.IsSet());
    EXPECT_THROW(a->Path(), std::logic_error);
    // A new entity must not bring the stale reference back to life or compare equal to it.
    EXPECT_NE(Entity::Create("takes its place in the table"), a);
    EXPECT_FALSE(a);
}

TEST_F(LifeCycle, AComponentKeepsItsTurnUntilAFrameGoesByWithoutIt) {
    LoadObjects(R"(
A: {Witness: {watchesFrames: true}}
B: {Witness: {watchesFrames: true}}
C: {Witness: {watchesFrames: true}}
)");
    const auto frames = [this] {
        Step();
        std::vector<std::string> turns = TakeCalls();
        std::erase_if(turns, [](const std::string& call) { return !call.ends_with(" frame"); });
        return turns;
    };
    EXPECT_THAT(frames(), ElementsAre("A frame", "B frame", "C frame"));
    const Ref<Witness> b = Named("B")->Get<Witness>();
    b->SetEnabled(false);
    b->SetEnabled(true);
    EXPECT_THAT(frames(), ElementsAre("A frame", "B frame", "C frame"));
    // Now a whole frame passes while B is off, so it loses its place and rejoins behind C.
    b->SetEnabled(false);
    EXPECT_THAT(frames(), ElementsAre("A frame", "C frame"));
    b->SetEnabled(true);
    EXPECT_THAT(frames(), ElementsAre("A frame", "C frame", "B frame"));
    // The same for an object switched off and on.
    Named("A")->SetActive(false);
    Named("A")->SetActive(true);
    EXPECT_THAT(frames(), ElementsAre("A frame", "C frame", "B frame"));
    Named("A")->SetActive(false);
    EXPECT_THAT(frames(), ElementsAre("C frame", "B frame"));
    Named("A")->SetActive(true);
    EXPECT_THAT(frames(), ElementsAre("C frame", "B frame", "A frame"));
}

TEST_F(LifeCycle, AFaultIsCountedAndTheFrameGoesOn) {
    Entity::Create("Bad")->Add<Thrower>();
    Entity::Create("Good")->Add<Witness>([](Witness& it) { it.watchesFrames = true; });
    Step();
    EXPECT_EQ(TakeFaults(), 1);
    EXPECT_EQ(TakeCalls().back(), "Good frame");
}

TEST_F(LifeCycle, CopiesRemapReferencesInsideAndShareThoseOutside) {
    LoadObjects(R"(
Outside:
Root:
  Witness: {friend: Outside, marker: Child}
  children:
    Child: {Witness: {friend: Root}}
)");
    const Ref<Witness> copy = Instantiate(Named("Root")->Get<Witness>(), Vec3(1, 2, 3), Quat());
    const Ref<Witness> child = copy->GetEntity()->Child(0)->Get<Witness>();
    EXPECT_EQ(copy->friend_, Named("Outside"));
    // The field is a reference to a Marker, so it has to lead to the Marker part of the copied
    // child, and not to the child of the original.
    EXPECT_EQ(copy->marker.Get(), static_cast<Marker*>(child.Get()));
    EXPECT_EQ(child->friend_, copy->GetEntity());
    EXPECT_EQ(child->Position(), Vec3(1, 2, 3));
}

TEST_F(LifeCycle, TheOldSceneGoesFirstWithWhatItsHooksCreate) {
    LoadObjects("Old: {Witness: }\nKept:");
    Ref<Entity> straggler;
    Named("Old")->Get<Witness>()->onDestroy = [&] { straggler = Entity::Create("Straggler"); };
    Named("Kept")->KeepAcrossScenes();
    Step();
    TakeCalls();
    Content::AddFile("next", "scene: Next\nobjects: {New: {Witness: }}");
    Content::AddFile("popup", "scene: Popup\nobjects: {Box: }");
    Scenes::Load("Next");
    Scenes::LoadAdditive("Popup");
    EXPECT_EQ(Scenes::ActiveName(), "Test");
    Step();
    EXPECT_THAT(TakeCalls(),
                ElementsAre("Old disable", "Old destroy", "New create", "New enable", "New start"));
    // Set but dead: the hook did create the object, and it went with the old scene instead of
    // staying on into Next.
    EXPECT_TRUE(straggler.IsSet() && !straggler);
    EXPECT_TRUE(FindEntity("Kept"));
    EXPECT_EQ(Scenes::All().back()->name, "Popup");
    EXPECT_EQ(Entity::Create("Loose")->GetScene()->name, "Next");
}

TEST_F(LifeCycle, ALoadedSceneStartsBeforeItIsDrawnUnlessItWaitsForItsFirstFrame) {
    LoadObjects("Old:");
    Content::AddFile("popup",
                     "scene: Popup\nobjects: {Box: {Witness: , Tidy: , children: {Spare: }}}");
    Content::AddFile("match",
                     "scene: Match\nstartsOnFirstFrame: true\nobjects: {Arena: {Witness: }}");
    TakeCalls();
    Scenes::LoadAdditive("Popup");
    Step();
    // What its start destroys is gone before the picture too.
    EXPECT_THAT(TakeCalls(), ElementsAre("Box create", "Box enable", "Box start"));
    EXPECT_FALSE(FindEntity("Spare"));

    Scenes::Load("Match");
    Step();
    EXPECT_THAT(TakeCalls(),
                ElementsAre("Box disable", "Box destroy", "Arena create", "Arena enable"));
    Step();
    EXPECT_THAT(TakeCalls(), ElementsAre("Arena start"));
}

TEST_F(LifeCycle, ABrokenSceneLeavesTheOldOneStanding) {
    LoadObjects("Old:");
    Content::AddFile("broken", "scene: Broken\nobjects: {A: {NoSuchClass: }}");
    // Stays empty if the callback never runs, which tells that case apart from a reported failure.
    std::optional<bool> loaded;
    Scenes::Load("Broken", {Owner::App(), [&](bool worked) { loaded = worked; }});
    Step();
    EXPECT_EQ(loaded, false);
    EXPECT_EQ(TakeFaults(), 1);
    EXPECT_TRUE(FindEntity("Old"));
}

TEST_F(LifeCycle, ReparentingKeepsTheWorldPoseAndFollowsTheNewParent) {
    LoadObjects(
        "Cart: {position: [2, 0, 0], rotation: [0, 90, 0], scale: 2}\nRider: {position: [2, 0, "
        "4]}");
    const Ref<Entity> rider = Named("Rider");
    rider->SetParent(Named("Cart"));
    // Rider stands 4 along world z from Cart. Undoing Cart's quarter turn makes that -4 along
    // local x, and undoing its scale of 2 makes it -2.
    EXPECT_LT(Distance(rider->LocalPosition(), Vec3(-2, 0, 0)), 1e-5F);
    EXPECT_EQ(rider->WorldScale(), Vec3(1));
    Named("Cart")->SetPosition({3, 0, 0});
    EXPECT_LT(Distance(rider->Position(), Vec3(3, 0, 4)), 1e-5F);
    Named("Cart")->SetActive(false);
    EXPECT_FALSE(rider->IsActive());
}

}  // namespace
