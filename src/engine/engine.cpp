/*
 * Sets up the engine's shared subsystems, runs them in a fixed order each frame and clears them at
 * the end. That order is part of the game's behaviour: input and time come first, then physics
 * catches up, then the frame's own work, and requests to destroy objects or change scenes wait
 * until that is done.
 */
#include "engine/engine.h"

#include "engine/audio/audio.h"
#include "engine/content/files.h"
#include "engine/content/library.h"
#include "engine/core/main_loop.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/tween.h"
#include "engine/scene/world.h"
#include "engine/ui/ui.h"

Engine::Engine(const EngineOptions& options) {
    ContentFiles::Open(options.contentFolder);
    Random::Seed(options.seed);
    Clock::Use(options.clock);
    Time::Reset();
    Input::Reset();
    Faults::Reset();
}

Engine::~Engine() {
    World::Quit();
    World::Clear();
    Ui::Reset();
    Tween::CancelAll();
    Tween::UpdateAll();
    Scheduler::Clear();
    MainLoop::Reset();
    ContentLibrary::Clear();
    Clock::Use(Clock::System());
}

void Engine::Step(double realSeconds) {
    Time::BeginFrame(realSeconds);
    // Before any game code, so that the physics steps and the frame see the same input.
    Input::BeginFrame();
    MainLoop::RunPosted();

    // Runs no step, one or several, depending on the time gathered. The final false puts `Time`
    // back on frame time for the calls below.
    while (Time::NextPhysicsStep()) {
        World::RunPhysicsStep();
        Physics::Step();
        Scheduler::RunPhysicsStep();
    }

    Ui::Update();
    World::RunFrame();
    Scheduler::RunFrame();
    Tween::UpdateAll();
    World::RunLateFrame();
    Scheduler::RunEndOfFrame();

    World::DestroyDue();
    World::RunSceneRequests();
    Ui::LateUpdate();
    // Takes the real seconds, which neither the time scale nor the cap on long frames changes.
    Audio::EndFrame(static_cast<float>(realSeconds));
}

bool Engine::Draw() {
    return Renderer::DrawFrame();
}

void Engine::SetSuspended(bool suspended) {
    World::Suspend(suspended);
}

bool Engine::HasBrokenContent() const {
    return ContentFiles::HasMistake();
}
