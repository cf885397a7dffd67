#include "characters/player_handler_extension.h"

#include "characters/player_handler.h"
#include "engine/core/log.h"
#include "foundation/online_match.h"
#include "realtime/gameplay/network_character_controller.h"

bool PlayerHandlerExtension::GetIsLocalPlayer(Ref<PlayerHandler> character) {
    if (!character) {
        return false;
    }
    const Ref<NetworkCharacterController>& avatar = character->networkController;
    if (avatar && avatar->netPlayer && OnlineMatch::IsPlayingMulti()) {
        return avatar->netPlayer->IsLocalPlayer;
    }
    return character->IsClient();
}

int PlayerHandlerExtension::GetRoomCharacterID(Ref<PlayerHandler> character) {
    if (!character) {
        Log::Warning("A missing character has no room slot");
        return -1;
    }
    return character->roomCharacterID;
}

void PlayerHandlerExtension::SetRoomCharacterID(Ref<PlayerHandler> character, int id) {
    if (!character) {
        Log::Warning("A missing character cannot be given a room slot");
        return;
    }
    character->roomCharacterID = id;
}
