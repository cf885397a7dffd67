#pragma once

#include "backend/records/game_mode.h"
#include "engine/core/bundle.h"
#include "engine/core/fields.h"

#include <string>
#include <string_view>
#include <vector>

/// The selected mode and the unlocked ones, by name.
struct UserGameModes {
    static constexpr char KEY[] = "USER_GAMEMODES";

    std::string selected = GameModeKeys::ORB_RUSH;
    std::vector<std::string> modes = {GameModeKeys::ORB_RUSH};
    FIELDS(selected, modes)

    /// Reads this record from the whole player store.
    void Load(const Bundle& store);
    /// Makes `mode` the only mode, and the selected one.
    void Init(const std::string& mode);
    bool Has(std::string_view mode) const;
    void WriteToBackend() const;
};
