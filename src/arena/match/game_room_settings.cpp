/*
 * Tells which team a room character is on, from the network player online and by arithmetic
 * offline.
 */
#include "arena/match/game_room_settings.h"

#include "engine/content/register.h"
#include "foundation/values/scriptable_value.h"
#include "realtime/match/multiplayer_controller.h"

REGISTER(GameRoomSettings)

int GameRoomSettings::GetTeamID(int roomCharacterID) {
    if (!MultiplayerController::IsPlayingMulti()) {
        return Instance()->GetTeamIdInOffline(roomCharacterID);
    }
    const auto player = MultiplayerController::Instance()->GetNetPlayer(roomCharacterID);
    return player ? player->TeamID : -1;
}

// With a team size of 3, IDs 0 to 2 make team 1 and 3 to 5 make team 2. A negative ID or a size
// below 1 gives 0, whereas an unknown player online gives -1.
int GameRoomSettings::GetTeamIdInOffline(int roomCharacterID) const {
    return roomCharacterID < 0 || teamSize < 1 ? 0 : roomCharacterID / teamSize + 1;
}

void GameRoomSettings::OnCreate() {
    if (BecomeInstanceOrDestroy(this) && playerCount) {
        playerCount->value = maxNumbersOfCharacters;
    }
}
