#pragma once

#include "engine/core/clock.h"
#include "foundation/objects/module_instance.h"

/// Runs its actions once whenever the device's UTC date has changed. Matches pause it, and a
/// midnight that passes meanwhile is acted on afterwards.
class MidnightTimer : public ModuleInstance<MidnightTimer> {
public:
    static void AddAction(Callback<> action);
    static void Pause();
    /// The timer starts paused.
    static void Resume();
    void Tick();

private:
    void OnCreate() override;
    void OnStart() override;
    Routine Loop();

    bool isPaused = true;
    Event<> actions;
    DateTime today;
};
