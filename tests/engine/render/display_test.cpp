/*
 * Opens displays with and without a window and checks that failures are thrown and that
 * Display::Current names a display only while it lives.
 */
#include "engine/render/display.h"

#include <gmock/gmock.h>

namespace {

TEST(Display, OpensOffScreenAndReportsAnUnwritableScreenshot) {
    {
        Display display({.size = {64, 48}, .offscreen = true});
        EXPECT_EQ(Display::Current(), &display);
        EXPECT_EQ(display.PixelSize(), glm::ivec2(64, 48));
        EXPECT_THROW(display.SaveScreenshot("/no/such/folder/shot.png"), std::runtime_error);
    }
    EXPECT_EQ(Display::Current(), nullptr);
}

TEST(Display, RefusesToOpenAWindowThatNobodyCouldSee) {
    for (const char* variable :
         {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER"}) {
        // The variables stay unset for the rest of the process, also for tests run after this one.
        unsetenv(variable);
    }
    EXPECT_THROW(Display({}), DisplayError);
    EXPECT_EQ(Display::Current(), nullptr);
}

}  // namespace
