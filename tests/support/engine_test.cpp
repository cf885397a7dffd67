/*
 * Runs an engine on a simulated clock for one test and listens to its log and its faults. Time
 * moves only when `Step` is called, which `Run` and `LoadObjects` do as well.
 */
#include "support/engine_test.h"

#include <cmath>

#include "engine/core/log.h"
#include "launch/folders.h"
#include "rig/simulated_clock.h"

EngineTest::EngineTest()
    : engine(std::make_unique<Engine>(
          EngineOptions{FindContentFolder(), 1, SimulatedClock::Start(SimulatedClock::kDefault)})) {
    Log::Observe([this](Log::Level level, std::string_view message) {
        if (level == Log::Level::Warning) {
            warnings.emplace_back(message);
        }
    });
}

EngineTest::~EngineTest() {
    // The engine goes first, while the observer and `warnings` still exist, so faults and warnings
    // from its shutdown are noticed too. The observer holds `this` and has to be removed before
    // the object is gone.
    engine.reset();
    Log::Observe({});
    EXPECT_EQ(Faults::Count(), 0) << Faults::First();
}

void EngineTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        engine->Step(kFrameSeconds);
    }
}

void EngineTest::Run(double seconds) {
    // Rounds to the nearest frame: 0.4 s gives 24 frames, and 0.005 s gives none.
    Step(static_cast<int>(std::lround(seconds / kFrameSeconds)));
}

void EngineTest::LoadObjects(std::string_view yaml) {
    std::string file = "scene: Test\nobjects:\n  ";
    for (const char letter : yaml) {
        // Indents every further line by two spaces, so that the whole text stays nested under
        // `objects`.
        file += letter == '\n' ? "\n  " : std::string(1, letter);
    }
    Content::AddFile("test", file);
    Scenes::Load("Test");
    Step();
}

Ref<Entity> EngineTest::Named(std::string_view name) {
    for (const Scene* scene : Scenes::All()) {
        for (Entity* root : scene->roots) {
            const bool startsAtRoot = name.starts_with(root->name + "/");
            const Ref<Entity> found =
                root->name == name
                    ? root
                    : root->Find(name.substr(startsAtRoot ? root->name.size() + 1 : 0));
            if (found) {
                return found;
            }
        }
    }
    throw std::invalid_argument("no object is called " + std::string(name));
}

int EngineTest::TakeFaults() {
    const int count = Faults::Count();
    Faults::Reset();
    return count;
}
