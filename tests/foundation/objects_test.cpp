/*
 * Checks how shared objects are found and how long they last: per-scene and lasting singletons,
 * factory children, event listeners, collider lookups and links that are connected later. Small
 * components are registered by name, so that the tests can describe entities as text, load them
 * and call Step() before looking at what was created or destroyed. Eavesdropper gathers the names
 * of the entities that were called in one static string, which makes the order of event calls
 * visible.
 */
#include "engine/content/register.h"
#include "foundation/objects/collider_cache.h"
#include "foundation/objects/component_singleton.h"
#include "foundation/objects/factory.h"
#include "foundation/objects/game_event.h"
#include "foundation/objects/scene_singleton.h"
#include "foundation/objects/upward_link.h"
#include "support/engine_test.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace ObjectsTest {

class Referee : public SceneSingleton<Referee> {
    // Lets the first Referee stay and removes a later one's component, though not its entity.
    void OnCreate() override { BecomeInstanceOrDestroy(this); }
};

class Radio : public ComponentSingleton<Radio> {};

class Bead : public Component {};
class BeadFactory : public Factory<Bead> {};

/// Notes that it was called, and may switch a listener on or off while the event is raised.
class Eavesdropper : public Component {
public:
    // Shared by all Eavesdroppers, so a test that raises twice empties it in between to tell the
    // raises apart.
    static inline std::string heard;

    OptionalRef<Entity> toggles;
    FIELDS(toggles)

    void Hear() {
        heard += Name();
        // Clearing the reference makes the switch happen once. Otherwise the second raise would
        // turn A back on and E back off.
        if (toggles) {
            toggles->SetActive(!toggles->IsActiveSelf());
            toggles = nullptr;
        }
    }
};

// The object texts name these types, and a listener's Response finds Hear by its registered name.
REGISTER(Referee)
REGISTER(Bead)
REGISTER(BeadFactory)
REGISTER(Eavesdropper, &Eavesdropper::Hear)

using Foundation = EngineTest;

TEST_F(Foundation, TheFirstSceneSingletonSurvivesItsDuplicateButNotItsScene) {
    LoadObjects("{First: {Referee: {}}, Second: {Referee: {}}}");
    Step();
    EXPECT_FALSE(Named("Second")->Get<Referee>());
    // Read before Instance() is called: the field is empty here, yet Instance() still finds the
    // Referee on First.
    EXPECT_FALSE(Referee::instance);
    EXPECT_EQ(Referee::Instance()->Name(), "First");

    LoadObjects("{Empty: {}}");
    // First went with its scene, so Instance() makes a new entity named after the class.
    EXPECT_EQ(Referee::Instance()->Name(), "ObjectsTest.Referee");
}

TEST_F(Foundation, AComponentSingletonOutlivesScenesAndNeverComesBack) {
    LoadObjects("{Empty: {}}");
    const Ref<Radio> radio = Radio::Instance();
    LoadObjects("{Other: {}}");
    ASSERT_TRUE(radio);
    EXPECT_EQ(Radio::Instance(), radio);

    radio->GetEntity()->Destroy();
    Step();
    // After its destruction the singleton is not made again; the caller gets null and a warning.
    EXPECT_FALSE(Radio::Instance());
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("'ObjectsTest.Radio' already destroyed")));
}

TEST_F(Foundation, AFactoryReplacesAllItsChildren) {
    LoadObjects(R"(
      Bead: {Bead: {}}
      Row: {BeadFactory: {template: Bead}, children: {Stray: {}}}
    )");
    Named("Row")->Get<BeadFactory>()->Rebuild(2);
    Step();
    // Stray is gone as well, although the factory had not made it.
    ASSERT_EQ(Named("Row")->ChildCount(), 2);
    EXPECT_EQ(Named("Row")->Child(1)->name, "Bead_1");
}

TEST_F(Foundation, ListenersSwitchedDuringARaiseTakePartFromTheNext) {
    Content::AddFile("test/bell", "asset: GameEvent");
    LoadObjects(R"(
      A: {Eavesdropper: {}, GameEventListener: {Event: test/bell, Response: Hear}}
      B: {Eavesdropper: {}, GameEventListener: {Event: test/bell, Response: Hear}}
      C: {Eavesdropper: {toggles: A}, GameEventListener: {Event: test/bell, Response: Hear}}
      D: {Eavesdropper: {toggles: E}, GameEventListener: {Event: test/bell, Response: Hear}}
      E: {active: false, Eavesdropper: {}, GameEventListener: {Event: test/bell, Response: Hear}}
    )");
    const Ref<GameEvent> bell = Content::Load<GameEvent>("test/bell");
    bell->Raise();
    // Listeners are called last to first. D switches E on, too late for this raise; C switches A
    // off before its turn comes; B is then the last to be heard.
    EXPECT_EQ(std::exchange(Eavesdropper::heard, {}), "DCB");
    bell->Raise();
    EXPECT_EQ(Eavesdropper::heard, "EDCB");
}

TEST_F(Foundation, AColliderCacheRemembersAMissUntilItIsRemoved) {
    LoadObjects("{Wall: {Eavesdropper: {}}}");
    const Component& collider = *Named("Wall")->Get<Eavesdropper>();
    ColliderCache<Bead> cache;
    EXPECT_FALSE(cache.Get(collider));
    const Ref<Bead> added = Named("Wall")->Add<Bead>();
    // The earlier miss was stored under the collider's id, so the new Bead stays unseen until that
    // entry is removed.
    EXPECT_FALSE(cache.Get(collider));
    cache.Remove(collider.Id());
    EXPECT_EQ(cache.Get(collider), added);
}

TEST_F(Foundation, TheScenesColliderCachesKeepEachKindApart) {
    LoadObjects(
        "{Wall: {BoxCollider: {size: 2}, Eavesdropper: {}}, Rock: {BoxCollider: {size: 2}}}");
    const Ref<Collider> wall = Named("Wall")->Get<Collider>();
    const Ref<Collider> rock = Named("Rock")->Get<Collider>();
    const Ref<Bead> bead = Named("Rock")->Add<Bead>();
    // Ties Rock's Bead to Wall's collider, so a hit on Wall can be told from an ordinary search of
    // Wall's own entity.
    ColliderCacheSingleton::Register<Bead>(wall, bead);

    EXPECT_EQ(ColliderCacheSingleton::Find<Eavesdropper>(wall), Named("Wall")->Get<Eavesdropper>());
    EXPECT_EQ(ColliderCacheSingleton::Find<Bead>(wall), bead);
    EXPECT_FALSE(ColliderCacheSingleton::Find<Eavesdropper>(rock));
    EXPECT_EQ(ColliderCacheSingleton::Find<Bead>(rock), bead);
    EXPECT_FALSE(ColliderCacheSingleton::Find<Bead>(nullptr));
    ColliderCacheSingleton::Unregister<Bead>(wall);
    // Without the registration the search falls back to Wall itself, which has no Bead.
    EXPECT_FALSE(ColliderCacheSingleton::Find<Bead>(wall));
}

struct Answers {
    int (*answer)() = nullptr;
};

// Until the higher folder connects it, a link says what is missing rather than calling nowhere.
TEST(UpwardLinkTest, AnswersOnceConnectedAndNamesWhatIsMissingBefore) {
    UpwardLink<Answers> link{"no answers here"};
    EXPECT_FALSE(link.IsConnected());
    EXPECT_THAT([&] { link->answer(); },
                testing::ThrowsMessage<std::logic_error>(HasSubstr("no answers here")));
    link.Connect({.answer = [] { return 42; }});
    EXPECT_TRUE(link.IsConnected());
    EXPECT_EQ(link->answer(), 42);

    UpwardLink<int (*)(int)> single{"no single answer here"};
    EXPECT_THAT([&] { single(1); },
                testing::ThrowsMessage<std::logic_error>(HasSubstr("no single answer here")));
    single.Connect([](int value) { return value + 1; });
    EXPECT_EQ(single(41), 42);
}

}  // namespace ObjectsTest
