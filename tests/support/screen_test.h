#pragma once

#include <string_view>

#include "backend/viewers/user_balance_viewer.h"
#include "engine/core/format.h"
#include "engine/input/input.h"
#include "support/game_test.h"

/// The game from launch, for tests that work a screen by taps as a player would.
class ScreenTest : public GameTest {
protected:
    static int Gems() { return BackendSystem::UserBalanceViewer::GetGemCount(); }
    static int Coins() { return BackendSystem::UserBalanceViewer::GetCoinCount(); }

    void Open(std::string_view account, std::string_view scene) {
        Play(Format("login {0}\nscene {1}\nwait 1", account, scene));
    }
    /// Two fingers on the same point in the same frame.
    void DoubleTap(std::string_view textOrName) {
        const Vec2 point = rig->FindTapPoint(textOrName).value();
        Input::FeedTouch({1, Touch::Phase::Began, point});
        Input::FeedTouch({2, Touch::Phase::Began, point});
        rig->Step();
        Input::FeedTouch({1, Touch::Phase::Ended, point});
        Input::FeedTouch({2, Touch::Phase::Ended, point});
        rig->Step();
    }
};
