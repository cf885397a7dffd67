#pragma once

#include "engine/input/input.h"
#include "engine/ui/rect.h"
#include "engine/ui/ui.h"
#include "support/engine_test.h"

/// A screen on which a canvas unit is one pixel.
class UiTest : public EngineTest {
protected:
    UiTest() { Screen::SetSize({1920, 1080}); }

    /// Loads the objects as the children of a canvas, and runs their first frame.
    void LoadCanvas(const std::string& children) {
        LoadObjects("Canvas: {Canvas: {}, children: {" + children + "}}");
        Step();
    }

    template <class T>
    static Ref<T> The(std::string_view name) {
        return Named(name)->Get<T>();
    }

    /// Left, bottom, width and height on the screen, in whole pixels.
    static std::vector<int> Bounds(std::string_view name) {
        const Area area = Ui::ScreenArea(Named(name)).value();
        return {RoundToInt(area.min.x), RoundToInt(area.min.y), RoundToInt(area.Width()),
                RoundToInt(area.Height())};
    }
    static Vec2 Middle(std::string_view name) { return Ui::ScreenArea(Named(name))->Center(); }

    void Finger(Touch::Phase phase, Vec2 position, int finger = 0) {
        Input::FeedTouch({finger, phase, position});
        Step();
    }
    void Tap(Vec2 position) {
        Finger(Touch::Phase::Began, position);
        Finger(Touch::Phase::Ended, position);
    }
    void Drag(Vec2 from, Vec2 offset) {
        constexpr int kMoves = 10;
        Finger(Touch::Phase::Began, from);
        for (int i = 1; i <= kMoves; i++) {
            Finger(Touch::Phase::Moved, from + offset * float(i) / float(kMoves));
        }
        Finger(Touch::Phase::Ended, from + offset);
    }
};
