#include "engine/window_loop.h"

#include <chrono>
#include <optional>
#include <ostream>
#include <thread>
#include <utility>

#include <SDL.h>

#include "engine/core/main_loop.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/render/display.h"
#include "engine/render/renderer.h"

namespace {

Key KeyAfter(Key first, int offset) {
    return static_cast<Key>(static_cast<int>(first) + offset);
}

/// By place on the keyboard, so that WASD is the same four keys in every layout.
Key KeyOf(SDL_Scancode code) {
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) {
        return KeyAfter(Key::A, code - SDL_SCANCODE_A);
    }
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9) {
        return KeyAfter(Key::Digit1, code - SDL_SCANCODE_1);
    }
    // clang-format off
    switch (code) {
        case SDL_SCANCODE_0: return Key::Digit0;
        case SDL_SCANCODE_LEFT: return Key::Left;
        case SDL_SCANCODE_RIGHT: return Key::Right;
        case SDL_SCANCODE_UP: return Key::Up;
        case SDL_SCANCODE_DOWN: return Key::Down;
        case SDL_SCANCODE_SPACE: return Key::Space;
        case SDL_SCANCODE_KP_PLUS: return Key::KeypadPlus;
        case SDL_SCANCODE_KP_MINUS: return Key::KeypadMinus;
        case SDL_SCANCODE_F1: return Key::F1;
        case SDL_SCANCODE_RETURN: case SDL_SCANCODE_KP_ENTER: return Key::Enter;
        case SDL_SCANCODE_ESCAPE: return Key::Escape;
        case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
        case SDL_SCANCODE_DELETE: return Key::Delete;
        case SDL_SCANCODE_TAB: return Key::Tab;
        case SDL_SCANCODE_HOME: return Key::Home;
        case SDL_SCANCODE_END: return Key::End;
        case SDL_SCANCODE_LCTRL: case SDL_SCANCODE_RCTRL: return Key::Control;
        default: return Key::None;
    }
    // clang-format on
}

/// From fractions of the window, measured from its top left.
Vec2 ToScreen(Vec2 fraction) {
    return Vec2(fraction.x, 1 - fraction.y) * Vec2(Screen::Size());
}

class EventPump {
public:
    EventPump(Engine& engine, Display& display) : engine(engine), display(display) {
        // Otherwise every finger would arrive a second time, as the mouse.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    }

    void Run() {
        Screen::SetSize(display.PixelSize());
        for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
            Handle(event);
        }
    }

private:
    Vec2 MouseAt(int x, int y) const { return ToScreen(Vec2(x, y) / Vec2(display.WindowSize())); }

    void OnMouseButton(const SDL_MouseButtonEvent& event) const {
        if (event.button == SDL_BUTTON_LEFT) {
            const auto phase =
                event.state == SDL_PRESSED ? Touch::Phase::Began : Touch::Phase::Ended;
            Input::FeedTouch({Touch::kMouse, phase, MouseAt(event.x, event.y)});
        }
    }

    void OnMouseMove(const SDL_MouseMotionEvent& event) const {
        if ((event.state & SDL_BUTTON_LMASK) != 0) {
            Input::FeedTouch({Touch::kMouse, Touch::Phase::Moved, MouseAt(event.x, event.y)});
        } else {
            Input::FeedHover(MouseAt(event.x, event.y));
        }
    }

    static void OnFinger(const SDL_TouchFingerEvent& event, Touch::Phase phase) {
        // A touch pad reports fingers too, but they belong to no window.
        if (SDL_GetTouchDeviceType(event.touchId) == SDL_TOUCH_DEVICE_DIRECT) {
            const auto finger = static_cast<int>(event.fingerId & SDL_MAX_SINT32);
            Input::FeedTouch({finger, phase, ToScreen({event.x, event.y})});
        }
    }

    /// What covered the window may have taken the picture with it.
    static void OnWindowEvent(const SDL_WindowEvent& event) {
        if (event.event == SDL_WINDOWEVENT_EXPOSED || event.event == SDL_WINDOWEVENT_SHOWN ||
            event.event == SDL_WINDOWEVENT_RESTORED) {
            Renderer::RedrawAll();
        }
    }

    void Handle(const SDL_Event& event) {
        // clang-format off
        switch (event.type) {
            case SDL_QUIT: return MainLoop::Quit();
            case SDL_APP_DIDENTERBACKGROUND: return engine.SetSuspended(true);
            case SDL_APP_DIDENTERFOREGROUND: return engine.SetSuspended(false);
            case SDL_MOUSEBUTTONDOWN: case SDL_MOUSEBUTTONUP: return OnMouseButton(event.button);
            case SDL_MOUSEMOTION: return OnMouseMove(event.motion);
            case SDL_MOUSEWHEEL: return Input::FeedWheel({event.wheel.preciseX, event.wheel.preciseY});
            case SDL_FINGERDOWN: return OnFinger(event.tfinger, Touch::Phase::Began);
            case SDL_FINGERMOTION: return OnFinger(event.tfinger, Touch::Phase::Moved);
            case SDL_FINGERUP: return OnFinger(event.tfinger, Touch::Phase::Ended);
            case SDL_KEYDOWN: return Input::FeedKey(KeyOf(event.key.keysym.scancode), true);
            case SDL_KEYUP: return Input::FeedKey(KeyOf(event.key.keysym.scancode), false);
            case SDL_TEXTINPUT: return Input::FeedText(event.text.text);
            case SDL_WINDOWEVENT: return OnWindowEvent(event.window);
            default: return;
        }
        // clang-format on
    }

    Engine& engine;
    Display& display;
};

}  // namespace

void RunInWindow(Engine& engine, Display& display, std::ostream* frameLog) {
    using SteadyClock = std::chrono::steady_clock;
    using Duration = std::chrono::duration<double>;
    using Milliseconds = std::chrono::duration<double, std::milli>;
    // A little short of a frame, so that where the display paces the frames, none is missed.
    constexpr double kShareOfFrame = 0.97;

    EventPump pump(engine, display);
    SteadyClock::time_point lastFrame = SteadyClock::now();
    // The start of the step of a frame whose picture waits to be shown.
    std::optional<SteadyClock::time_point> waiting;
    // How long showing a waiting frame at once kept the loop last time, forgotten a little with
    // each frame, so that a frame is shown at once only where that leaves the next one its time.
    Duration showingWait{0};
    while (!MainLoop::IsQuitting() && !engine.HasBrokenContent()) {
        const SteadyClock::time_point now = SteadyClock::now();
        const auto began = std::chrono::system_clock::now();
        const SteadyClock::time_point wake =
            now + std::chrono::duration_cast<SteadyClock::duration>(
                      Duration(kShareOfFrame / MainLoop::TargetFrameRate()));
        pump.Run();
        engine.Step(Duration(now - std::exchange(lastFrame, now)).count());
        const SteadyClock::time_point stepped = SteadyClock::now();
        const bool isDrawn = engine.Draw();
        const SteadyClock::time_point drawn = SteadyClock::now();
        // The picture shown in this frame: from the start of its frame's step to its showing.
        std::optional<Duration> shownAfter;
        if (waiting && Renderer::LastShowing() >= stepped) {
            shownAfter = Renderer::LastShowing() - *waiting;
        }
        waiting.reset();
        if (isDrawn) {
            display.Present();
            shownAfter = SteadyClock::now() - now;
        } else if (drawn + showingWait < wake && Renderer::ShowWaitingFrame()) {
            // Rather than wait idle, show this frame as soon as its last pixels are drawn.
            showingWait = SteadyClock::now() - drawn;
            shownAfter = SteadyClock::now() - now;
        } else {
            showingWait *= 0.9;
            waiting = now;
        }
        if (frameLog != nullptr) {
            *frameLog << std::fixed << Duration(began.time_since_epoch()).count() << ' '
                      << Milliseconds(stepped - now).count() << ' '
                      << Milliseconds(drawn - stepped).count() << ' '
                      << Milliseconds(SteadyClock::now() - drawn).count() << ' '
                      << Milliseconds(shownAfter.value_or(Duration(0))).count() << '\n';
        }
        std::this_thread::sleep_until(wake);
    }
}
