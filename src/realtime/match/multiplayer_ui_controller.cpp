#include "realtime/match/multiplayer_ui_controller.h"

#include "engine/content/register.h"
#include "foundation/game_globals.h"
#include "foundation/scene_names.h"

REGISTER(MultiplayerUIController)

void MultiplayerUIController::GoToSinglePlayer() {
    GameGlobals::isMultiplayer = false;
    Scenes::Load(SceneNames::MATCHMAKING);
}
