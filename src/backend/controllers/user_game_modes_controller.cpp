/*
 * Appends the key to the cached modes; a repeated key is listed again.
 */
#include "backend/controllers/user_game_modes_controller.h"

void BackendSystem::UserGameModesController::AddGameMode(const std::string& key) {
    UserGameModes().modes.push_back(key);
}
