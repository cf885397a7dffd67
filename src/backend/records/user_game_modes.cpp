/*
 * Moves the player's selected and unlocked modes between the local record and the store, reading
 * the two fields one by one and writing them back as one value.
 */
#include "backend/records/user_game_modes.h"

#include <algorithm>

#include "backend/backend_system.h"
#include "engine/core/bundle_fields.h"

void UserGameModes::Load(const Bundle& store) {
    selected = store[KEY]["selected"].AsString();
    modes = FromBundle<std::vector<std::string>>(store[KEY]["modes"]);
}

void UserGameModes::Init(const std::string& mode) {
    selected = mode;
    modes = {mode};
}

bool UserGameModes::Has(std::string_view mode) const {
    // The match is exact, so a name that differs in letter case is not found.
    return std::ranges::find(modes, mode) != modes.end();
}

void UserGameModes::WriteToBackend() const {
    BackendSystem::WriteUserValues({.key = KEY, .value = ToBundle(*this)});
}
