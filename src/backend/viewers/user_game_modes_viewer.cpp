#include "backend/viewers/user_game_modes_viewer.h"

const std::string& BackendSystem::UserGameModesViewer::GetSelected() {
    return UserGameModes().selected;
}

bool BackendSystem::UserGameModesViewer::IsEvent() {
    return GetSelected() == GameModeKeys::PAYLOAD;
}
