#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

// clang-format off
enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Left, Right, Up, Down, Space, Enter, Escape, Backspace, Delete, Tab, Home, End, Control,
    KeypadPlus, KeypadMinus, F1,
    None,
};
// clang-format on

/// A finger going down, moving or lifting. The mouse is one finger while its button is held.
struct Touch {
    enum class Phase { Began, Moved, Ended };
    static constexpr int kMouse = -1;

    int finger = kMouse;
    Phase phase = Phase::Began;
    /// In pixels from the bottom left.
    Vec2 position{0};
};

/// One thing typed: a key pressed or repeated by being held, or text that arrived.
struct Keystroke {
    /// None for text.
    Key key = Key::None;
    /// Whether Control was held when the key went down.
    bool withControl = false;
    /// UTF-8.
    std::string text;
};

/// What the player did, as it stands for this frame.
namespace Input {
/// Everything that fingers did since the last frame, in order.
const std::vector<Touch>& Touches();
/// The last touch of each finger that is down, oldest finger first.
const std::vector<Touch>& Fingers();
/// Whether any finger went down, or lifted, in this frame.
bool WasPointerPressed();
bool WasPointerReleased();
/// Where the last finger or the mouse was seen.
Vec2 PointerPosition();
/// Notches of the mouse wheel in this frame; up and right are positive.
Vec2 Wheel();

bool IsHeld(Key key);
bool WasPressed(Key key);
bool WasReleased(Key key);
/// Everything typed since the last frame, in order, each press and repeat on its own: for
/// editing text.
const std::vector<Keystroke>& Typing();
/// "Horizontal" or "Vertical": -1, 0 or 1 from WASD and the arrow keys.
float Axis(std::string_view name);

/// For the window and the rig: what is fed takes effect in the next frame.
void FeedTouch(const Touch& touch);
void FeedHover(Vec2 position);
void FeedWheel(Vec2 notches);
void FeedKey(Key key, bool down);
void FeedText(std::string_view text);

/// For the engine.
void BeginFrame();
void Reset();
}  // namespace Input

/// The picture's size in pixels, which is known without graphics too.
namespace Screen {
glm::ivec2 Size();
void SetSize(glm::ivec2 pixels);
}  // namespace Screen
