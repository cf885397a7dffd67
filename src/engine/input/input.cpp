/*
 * Gathers input as it arrives and hands it to the game one frame at a time. The `Feed` functions
 * write to the fed half of the state, and `BeginFrame` moves that to the current half, which the
 * queries read, so answers stay the same throughout a frame. Nothing here locks, so feeding and
 * reading must not overlap between threads.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <bitset>
#include <stdexcept>
#include <utility>

namespace Input {
namespace {

using Keys = std::bitset<static_cast<std::size_t>(Key::None) + 1>;

/// What happened between two frames.
struct Changes {
    std::vector<Touch> touches;
    Keys pressed;
    Keys released;
    std::vector<Keystroke> typing;
    Vec2 wheel{0};
};

struct State {
    Changes fed;
    Changes current;
    // The keys as last fed, ahead of `held`, which changes only at the start of a frame.
    Keys fedHeld;
    Keys held;
    std::vector<Touch> fingers;
    Vec2 fedPointer{0};
    Vec2 pointer{0};
} state;

std::size_t Bit(Key key) {
    return static_cast<std::size_t>(key);
}

bool AnyTouch(Touch::Phase phase) {
    return std::ranges::count(state.current.touches, phase, &Touch::phase) > 0;
}

// Two keys for one direction count once, so D with Right gives 1 and not 2, and opposite
// directions cancel out to 0.
float Lean(Key towards, Key arrow) {
    return IsHeld(towards) || IsHeld(arrow) ? 1 : 0;
}

void Follow(const Touch& touch) {
    // A finger is listed from its `Began` on; a move or lift of one that is not listed is ignored.
    // Updating in place keeps the oldest first.
    const auto finger = std::ranges::find(state.fingers, touch.finger, &Touch::finger);
    if (finger == state.fingers.end()) {
        if (touch.phase == Touch::Phase::Began) {
            state.fingers.push_back(touch);
        }
    } else if (touch.phase == Touch::Phase::Ended) {
        state.fingers.erase(finger);
    } else {
        *finger = touch;
    }
}

}  // namespace

const std::vector<Touch>& Touches() {
    return state.current.touches;
}
const std::vector<Touch>& Fingers() {
    return state.fingers;
}
bool WasPointerPressed() {
    return AnyTouch(Touch::Phase::Began);
}
bool WasPointerReleased() {
    return AnyTouch(Touch::Phase::Ended);
}
Vec2 PointerPosition() {
    return state.pointer;
}
Vec2 Wheel() {
    return state.current.wheel;
}
bool IsHeld(Key key) {
    return state.held[Bit(key)];
}
bool WasPressed(Key key) {
    return state.current.pressed[Bit(key)];
}
bool WasReleased(Key key) {
    return state.current.released[Bit(key)];
}
const std::vector<Keystroke>& Typing() {
    return state.current.typing;
}

float Axis(std::string_view name) {
    if (name == "Horizontal") {
        return Lean(Key::D, Key::Right) - Lean(Key::A, Key::Left);
    }
    if (name == "Vertical") {
        return Lean(Key::W, Key::Up) - Lean(Key::S, Key::Down);
    }
    throw std::invalid_argument("no input axis is called " + std::string(name));
}

void FeedTouch(const Touch& touch) {
    state.fed.touches.push_back(touch);
    state.fedPointer = touch.position;
}

void FeedHover(Vec2 position) {
    state.fedPointer = position;
}
void FeedWheel(Vec2 notches) {
    state.fed.wheel += notches;
}
void FeedText(std::string_view text) {
    std::vector<Keystroke>& typing = state.fed.typing;
    // Pieces of text that follow each other are joined: "a" then "b" is one entry "ab". A key
    // between them starts a new entry, which keeps the order of typing.
    if (typing.empty() || typing.back().key != Key::None) {
        typing.emplace_back();
    }
    typing.back().text += text;
}

void FeedKey(Key key, bool down) {
    if (key == Key::None) {
        return;
    }
    // A key fed as down while already held is a repeat: it is typed again below but does not count
    // as pressed.
    if (down != state.fedHeld[Bit(key)]) {
        (down ? state.fed.pressed : state.fed.released).set(Bit(key));
    }
    if (down) {
        // Reads Control before this key is recorded, so the first press of Control itself is not
        // marked `withControl`.
        state.fed.typing.push_back({key, state.fedHeld[Bit(Key::Control)], {}});
    }
    state.fedHeld[Bit(key)] = down;
}

void BeginFrame() {
    // Leaves the fed half empty for the next frame. A key that went down and up in between is both
    // pressed and released here, though not held.
    state.current = std::exchange(state.fed, {});
    state.held = state.fedHeld;
    state.pointer = state.fedPointer;
    // In order of arrival, so a finger that began and ended since the last frame is not left in
    // the list.
    std::ranges::for_each(state.current.touches, Follow);
}

void Reset() {
    state = {};
}

}  // namespace Input

namespace Screen {
namespace {
glm::ivec2 size{1280, 720};
}  // namespace

glm::ivec2 Size() {
    return size;
}
void SetSize(glm::ivec2 pixels) {
    // Each side is at least 1, so a size of 0 by 0 becomes 1 by 1 and a ratio of the sides never
    // divides by zero.
    size = glm::max(pixels, 1);
}

}  // namespace Screen
