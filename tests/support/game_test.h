#pragma once

#include <optional>

#include <gmock/gmock.h>

#include "engine/scene/scenes.h"
#include "rig/rig.h"
#include "rig/script.h"

/// The whole game in the rig, on a fresh data folder. A test fails on any fault. The game's statics
/// live as long as the process, so run such tests through CTest, which gives each its own.
class GameTest : public testing::Test {
protected:
    ~GameTest() override {
        rig.reset();
        EXPECT_EQ(Faults::Count(), 0) << Faults::First();
    }

    /// No frame has run yet, so a test can still prepare the services and the stored settings.
    Rig& Launch(RigOptions options = {}) { return rig.emplace(std::move(options)); }
    /// Runs rig steps, launching first if need be.
    void Play(std::string_view script) { RunScript(rig ? *rig : Launch(), script); }

    std::optional<Rig> rig;
};
