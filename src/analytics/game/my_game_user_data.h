#pragma once

#include <string>

#include "analytics/module/user_data.h"

/// The player's progress, economy and configuration as user properties. Nothing is stored: each
/// value is read from the cached backend state when asked for, and is a default before the login.
class MyGameUserData : public Corvex::Analytics::AUserData {
public:
    void InitializeUserData() override;
    bool IsValid() const override { return true; }
    void Populate(Properties& properties) const override;

    std::string ToString() const;

    static bool push_enabled();
    /// The split tests that this player is in, one a line.
    static std::string config();
    static std::string first_game_mode();
    /// The index of the last season reward reached, and 0 when none is.
    static int current_battle_pass_tier();
};
