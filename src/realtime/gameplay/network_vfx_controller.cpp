/*
 * Plays a particle effect on a player for an ability, taken from one of two tables, one for hits
 * and one for healing. Both static entries go through the controller held in Instance and do
 * nothing while there is none. An ability that the table lacks shows nothing either.
 */
#include "realtime/gameplay/network_vfx_controller.h"

#include <algorithm>

#include "characters/player_handler.h"
#include "engine/content/register.h"
#include "engine/render/particle_system.h"
#include "foundation/effects/effect_manager.h"

namespace {

void Spawn(const VFXData::VFXObject* effect, const PlayerHandler& target) {
    if (effect) {
        EffectManager::SpawnVFXWithLifeSpan(effect->Object, target.Position(),
                                            target.model->Rotation(), target.model,
                                            effect->duration);
    }
}

}  // namespace

REGISTER(VFXData)
REGISTER(NetworkVFXController)

const VFXData::VFXObject* VFXData::GetVFX(Ability type) const {
    const auto found = std::ranges::find(vfxObjects, type, &VFXObject::Type);
    return found == vfxObjects.end() ? nullptr : &*found;
}

void NetworkVFXController::OnStart() {
    // While one controller holds the place, a later one removes itself and leaves Instance as it
    // was.
    if (Instance) {
        DestroyComponent();
    } else {
        Instance = this;
    }
}

void NetworkVFXController::SpawnVFX(Ref<PlayerHandler> target, Ability ability) {
    if (Instance) {
        Spawn(Instance->vfxData->GetVFX(ability), *target);
    }
}

void NetworkVFXController::SpawnHealingVFX(Ref<PlayerHandler> target, Ability ability) {
    if (Instance) {
        Spawn(Instance->healingVFXData->GetVFX(ability), *target);
    }
}
