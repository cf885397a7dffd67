#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>

#include "engine/content/content.h"
#include "engine/engine.h"
#include "engine/scene/scenes.h"

/// The engine alone, with the real content, no graphics and a simulated clock. A test fails on a
/// fault that it does not take. Tests of the whole game use `GameTest`.
class EngineTest : public testing::Test {
protected:
    static constexpr double kFrameSeconds = 1.0 / 60;

    EngineTest();
    ~EngineTest() override;

    void Step(int frames = 1);
    /// Runs frames for this much real time.
    void Run(double seconds);
    /// Loads a scene whose `objects` are written in `yaml`. Its first frame is still to come.
    void LoadObjects(std::string_view yaml);
    /// The object with this name or path, active or not; throws if there is none.
    static Ref<Entity> Named(std::string_view name);
    /// How many faults there were; they no longer fail the test.
    static int TakeFaults();

    /// The warnings logged so far.
    std::vector<std::string> warnings;
    std::unique_ptr<Engine> engine;
};
