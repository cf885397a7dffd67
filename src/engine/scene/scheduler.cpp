/*
 * Drives coroutines and timers from two lists that share one id counter. A routine runs until it
 * awaits a `Wait`, which is stored with its due time; the frame, physics and end-of-frame passes
 * then each resume the routines whose wait is theirs to end. An awaited inner routine goes onto
 * its caller's stack and runs in the same turn. Stopping only marks an entry, and the passes erase
 * marked entries once their loop is over, so callbacks may start and stop things freely while a
 * pass walks its list.
 */
#include "engine/scene/scheduler.h"

#include <algorithm>

/// A started routine with the routines it is awaiting, innermost last.
struct RunningRoutine {
    RoutineId id = 0;
    Ref<Component> owner;
    std::vector<Routine> stack;
    Wait wait;
    double due = 0;
    int waitingSinceFrame = 0;
    bool waiting = false;
    bool executing = false;
    bool stopped = false;

    void Push(Routine routine) {
        // The promise keeps this address, so a RunningRoutine must not move; the list holds it by
        // pointer for that reason.
        routine.frame.promise().running = this;
        stack.push_back(std::move(routine));
    }

    /// Runs up to the next wait, through any number of inner routines starting and ending.
    void Resume() {
        executing = true;
        waiting = false;
        while (!waiting && !stopped) {
            // The handle is copied because awaiting an inner routine grows the stack during the
            // resume and may move its elements.
            const Routine::Frame frame = stack.back().frame;
            frame.resume();
            if (frame.done()) {
                stack.pop_back();
                stopped = stopped || stack.empty();
            }
        }
        executing = false;
        if (stopped) {
            Stop();
        }
    }

    // A routine that stops itself is still executing, and its frame must not be destroyed under
    // it. Then only the mark is set, and `Resume` calls this again once the frame has suspended.
    // Frames go innermost first.
    void Stop() {
        stopped = true;
        while (!executing && !stack.empty()) {
            stack.pop_back();
        }
    }

    // Must be called while an exception is being handled, as it rethrows that one to read its
    // message. A failure in an inner routine ends the whole stack; the outer routines get no
    // chance to catch it.
    void Fail() {
        try {
            throw;
        } catch (const std::exception& error) {
            const Component& component = *owner.Get();
            Faults::Report("a routine of " + NameOf(typeid(component)) + ": " + error.what());
        }
        Stop();
    }
};

namespace {

struct Timer {
    RoutineId id;
    Callback<> action;
    double due;
    float interval;
};

RoutineId lastId = 0;
std::vector<std::unique_ptr<RunningRoutine>> routines;
std::vector<Timer> timers;

RunningRoutine* FindRoutine(RoutineId id) {
    // The binary search holds because ids only grow, new routines are appended and erasing keeps
    // the order.
    const auto found = std::ranges::lower_bound(routines, id, {}, &RunningRoutine::id);
    return found != routines.end() && (*found)->id == id ? found->get() : nullptr;
}

bool IsDueThisFrame(const RunningRoutine& routine) {
    // Even `Seconds(0)` or a condition that is already true thus lasts until the next frame.
    if (routine.waitingSinceFrame == Time::FrameCount()) {
        return false;
    }
    switch (routine.wait.kind) {
        case Wait::Kind::Frame:
            return true;
        case Wait::Kind::Scaled:
            return Scheduler::HasCome(routine.due, Time::PreciseNow());
        case Wait::Kind::Real:
            return Scheduler::HasCome(routine.due, Time::PreciseUnscaledNow());
        case Wait::Kind::Condition:
            return routine.wait.condition();
        default:
            return false;
    }
}

template <class IsDue>
void ResumeWhere(IsDue isDue) {
    // By index: routines started meanwhile wait for the next turn.
    for (std::size_t i = 0, count = routines.size(); i < count; ++i) {
        RunningRoutine& routine = *routines[i];
        try {
            // `stopped` is tested again because a condition is arbitrary code and may stop its own
            // routine.
            if (!routine.stopped && routine.owner && isDue(routine) && !routine.stopped) {
                routine.Resume();
            }
        } catch (...) {
            routine.Fail();
        }
    }
    std::erase_if(routines, [](const auto& it) { return it->stopped || !it->owner; });
}

void RunTimers() {
    for (std::size_t i = 0, count = timers.size(); i < count; ++i) {
        Timer& timer = timers[i];
        if (!Scheduler::HasCome(timer.due, Time::PreciseNow())) {
            continue;
        }
        // Counts from the due time, not from now, so late frames add no drift: due at 1.0 with
        // interval 0.5 and run at 1.02, it is next due at 1.5.
        timer.due += timer.interval;
        // Taken out of the list before the call, as the action may start a timer and so move the
        // list's elements. A one-shot timer is left empty, which marks it for erasure.
        const Callback<> action =
            timer.interval > 0 ? timer.action : std::exchange(timer.action, {});
        Guard(action);
    }
    std::erase_if(timers, [](const Timer& timer) { return !timer.action; });
}

}  // namespace

Wait Seconds(float seconds) {
    return {Wait::Kind::Scaled, seconds};
}
Wait RealSeconds(float seconds) {
    return {Wait::Kind::Real, seconds};
}
Wait NextFrame() {
    return {Wait::Kind::Frame};
}
Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}
Wait NextPhysicsStep() {
    return {Wait::Kind::PhysicsStep};
}
Wait Until(std::function<bool()> condition) {
    return {Wait::Kind::Condition, 0, std::move(condition)};
}

void Routine::promise_type::unhandled_exception() {
    running->Fail();
}

std::suspend_always Routine::promise_type::await_transform(const Wait& wait) {
    const bool isReal = wait.kind == Wait::Kind::Real;
    running->wait = wait;
    // `Seconds(2)` awaited at 10.5 is due at 12.5. Only the scaled and real kinds read this value.
    running->due = (isReal ? Time::PreciseUnscaledNow() : Time::PreciseNow()) + wait.seconds;
    running->waitingSinceFrame = Time::FrameCount();
    running->waiting = true;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(Routine inner) {
    // `waiting` stays false, so the loop in `Resume` goes straight on with the inner routine.
    running->Push(std::move(inner));
    return {};
}

Routine& Routine::operator=(Routine&& other) noexcept {
    // The frame held before passes to `other`, whose destructor frees it.
    std::swap(frame, other.frame);
    return *this;
}

Routine::~Routine() {
    if (frame) {
        frame.destroy();
    }
}

namespace Scheduler {

RoutineId StartRoutine(Component& owner, Routine routine) {
    RunningRoutine& running = *routines.emplace_back(std::make_unique<RunningRoutine>());
    running.id = ++lastId;
    running.owner = &owner;
    running.Push(std::move(routine));
    // Runs the routine up to its first wait before the caller has the id; it may even have ended
    // by then.
    running.Resume();
    return running.id;
}

void StopRoutine(RoutineId id) {
    if (RunningRoutine* routine = FindRoutine(id)) {
        routine->Stop();
    }
}

void StopRoutinesOf(const Component& owner) {
    for (std::size_t i = 0, count = routines.size(); i < count; ++i) {
        if (routines[i]->owner == &owner) {
            routines[i]->Stop();
        }
    }
}

bool IsRoutineRunning(RoutineId id) {
    const RunningRoutine* routine = FindRoutine(id);
    return routine != nullptr && !routine->stopped;
}

RoutineId StartTimer(Callback<> action, float delay, float interval) {
    timers.push_back({++lastId, std::move(action), Time::PreciseNow() + delay, interval});
    return lastId;
}

void StopTimer(RoutineId id) {
    const auto timer = std::ranges::find(timers, id, &Timer::id);
    if (timer != timers.end()) {
        // Emptied, not erased, since this may be called from an action while `RunTimers` is
        // walking the list.
        timer->action = nullptr;
    }
}

void StopTimersOf(Owner owner) {
    for (Timer& timer : timers) {
        if (timer.action.GetOwner() == owner) {
            timer.action = nullptr;
        }
    }
}

void RunPhysicsStep() {
    ResumeWhere([](const RunningRoutine& it) { return it.wait.kind == Wait::Kind::PhysicsStep; });
}

void RunFrame() {
    RunTimers();
    ResumeWhere(IsDueThisFrame);
}

void RunEndOfFrame() {
    ResumeWhere([](const RunningRoutine& it) { return it.wait.kind == Wait::Kind::EndOfFrame; });
}

void Clear() {
    routines.clear();
    timers.clear();
}

}  // namespace Scheduler
