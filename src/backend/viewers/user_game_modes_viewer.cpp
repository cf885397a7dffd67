/*
 * Tells which game mode is selected and whether a mode is the event, by comparing its key with
 * PAYLOAD.
 */
#include "backend/viewers/user_game_modes_viewer.h"

const std::string& BackendSystem::UserGameModesViewer::GetSelected() {
    return UserGameModes().selected;
}

bool BackendSystem::UserGameModesViewer::IsEvent() {
    return IsEvent(GetSelected());
}

bool BackendSystem::UserGameModesViewer::IsEvent(std::string_view key) {
    return key == GameModeKeys::PAYLOAD;
}
