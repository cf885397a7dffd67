#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

struct RunningRoutine;

/// Names a started routine or timer; 0 names none. Stopping one that has ended does nothing.
using RoutineId = int;

/// What a routine waits for. Every wait lasts at least until its next turn.
struct Wait {
    enum class Kind { Frame, Scaled, Real, Condition, PhysicsStep, EndOfFrame };
    Kind kind = Kind::Frame;
    float seconds = 0;
    std::function<bool()> condition;
};

Wait Seconds(float seconds);
Wait RealSeconds(float seconds);
Wait NextFrame();
Wait EndOfFrame();
Wait NextPhysicsStep();
Wait Until(std::function<bool()> condition);

/// Timed behaviour: a coroutine that `Component::StartRoutine` runs. It can await a `Wait` or
/// another routine. Take parameters by value, and write it as a function, never as a lambda:
/// references and captures do not outlive the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
        std::suspend_always await_transform(const Wait& wait);
        std::suspend_always await_transform(Routine inner);

        RunningRoutine* running = nullptr;
    };

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

private:
    friend struct RunningRoutine;
    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};
