#include "arena/spawning/ground_indicator.h"

#include "engine/content/register.h"
#include "engine/render/drawable.h"
#include "foundation/game_room_settings.h"

REGISTER(GroundIndicator)

void GroundIndicator::SetRoomPlayerID(int roomPlayerID, int localPlayer_roomPlayerID) {
    if (roomPlayerID == localPlayer_roomPlayerID) {
        SetSelf();
        return;
    }
    const bool isAlly = GameRoomSettings::GetTeamID(roomPlayerID) ==
                        GameRoomSettings::GetTeamID(localPlayer_roomPlayerID);
    SetMaterial(isAlly ? State::ALLY : State::ENEMY);
}

void GroundIndicator::SetMaterial(State state) {
    // A ring that changes colour in a bush must not give its character away.
    const float opacity = meshRender->GetFloat(MaterialProperty::kOpacity);
    meshRender->SetMaterial(materials.at(static_cast<size_t>(state)));
    meshRender->SetFloat(MaterialProperty::kOpacity, opacity);
}

void GroundIndicator::ActivateIndicator(bool activate) {
    meshRender->GetEntity()->SetActive(activate);
}

void GroundIndicator::OnFrame() {
    const Quat rotation = target ? target->Rotation() : Quat(1, 0, 0, 0);
    // The ring's turn as its own pose would give it, from its character's, who has just moved:
    // the ring's whole pose need not be worked out again in every frame only to be read here.
    const Entity* holder = anchor->RawParent();
    const Quat turned =
        holder != nullptr ? holder->Rotation() * anchor->LocalRotation() : anchor->LocalRotation();
    if (turned != rotation) {
        anchor->SetRotation(rotation);
    }
}
