/*
 * Compares a key with the mode selected in the backend's records.
 */
#include "characters/selected_mode.h"

#include "backend/backend_system.h"
#include "backend/records/user_game_modes.h"

bool IsModeSelected(std::string_view key) {
    return BackendSystem::UserGameModes().selected == key;
}
