#pragma once

#include "engine/core/object.h"

class PlayerHandler;

/// Questions about a character that may be missing, such as the source of a hazard's damage.
namespace PlayerHandlerExtension {
/// Whether this device's player steers it. Offline that is any character but a bot.
bool GetIsLocalPlayer(Ref<PlayerHandler> character);
/// The character's room slot, or -1 for a missing character.
int GetRoomCharacterID(Ref<PlayerHandler> character);
void SetRoomCharacterID(Ref<PlayerHandler> character, int id);
}  // namespace PlayerHandlerExtension
