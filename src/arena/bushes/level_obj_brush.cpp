/*
 * Fades patches of bush between opaque and translucent, and tells who stands in a patch or close
 * to it. Half a second after its start a patch collects the patches around it through a physics
 * overlap, and questions about nearby occupants go through that list, so they find nobody earlier.
 * An orb that touches a patch turns it translucent and joins its occupants, until
 * `IsNotCollectible` takes the orb out and turns the patch opaque.
 */
#include "arena/bushes/level_obj_brush.h"

#include "arena/bushes/brush_interactable.h"
#include "arena/orbs/orb_carrier.h"
#include "characters/player_handler.h"
#include "characters/player_handler_extension.h"
#include "engine/content/register.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/data/brush_data.h"
#include "foundation/objects/collider_cache.h"

REGISTER(LevelObjBrush)
REGISTER(OrbBrushInteractable, &OrbBrushInteractable::IsNotCollectible)

namespace {

/// Long enough for every patch of the map to be there.
constexpr float kNeighbourSearchDelay = 0.5F;

bool IsLocalPlayer(Ref<Entity> object) {
    return PlayerHandlerExtension::GetIsLocalPlayer(object->Get<PlayerHandler>());
}

}  // namespace

void LevelObjBrush::OnStart() {
    // At once, not after the search: a bush that is solid when paths are baked stays a wall.
    LevelObjBase::OnStart();
    StartRoutine(FindNeighbours());
}

Routine LevelObjBrush::FindNeighbours() {
    co_await Seconds(kNeighbourSearchDelay);
    for (const Ref<Collider>& collider : Physics::OverlapSphere(Position(), Range)) {
        if (const Ref<LevelObjBrush> neighbour = collider->Get<LevelObjBrush>()) {
            BrushesList.push_back(neighbour);
        }
    }
}

// An empty reference does not count, so a patch that holds nothing else reads as vacant.
bool LevelObjBrush::IsPlayerIn() const {
    return std::ranges::any_of(ObjectList, [](const Ref<Entity>& object) { return bool(object); });
}

void LevelObjBrush::AddPlayer(Ref<Entity> obj) {
    if (std::ranges::find(ObjectList, obj) == ObjectList.end()) {
        ObjectList.push_back(obj);
    }
}

// Reads the material itself, so during a fade this lies between the old and new targets, unlike
// `TargetAlpha`. Without a renderer it is 0.
float LevelObjBrush::GetOpacity() const {
    const Ref<MeshRenderer> renderer = entity->GetInChildren<MeshRenderer>(Inactive::Include);
    return renderer ? renderer->GetFloat(AlphaHashCodeV3) : 0;
}

void LevelObjBrush::SetBrushOpacity(float alpha) {
    // Compared with the target rather than the opacity on show, so a repeated request lets a
    // running fade go on instead of restarting it.
    if (alpha == targetAlpha) {
        return;
    }
    Tween::Cancel(entity);
    Tween::Value(targetAlpha, alpha, data->FadeDuration, {this, &LevelObjBrush::ShowOpacity})
        .BoundTo(entity)
        .Eased(data->FadeTweenType);
    // Set only after the tween is built, because the tween takes the old target as its starting
    // value.
    targetAlpha = alpha;
}

void LevelObjBrush::ShowOpacity(float alpha) {
    for (const auto& renderer : entity->GetAllInChildren<MeshRenderer>(Inactive::Include)) {
        renderer->SetFloat(AlphaHashCodeV3, alpha);
    }
}

void LevelObjBrush::SetSurroundingBrushesOpacity(float alpha) {
    for (const Ref<LevelObjBrush>& neighbour : BrushesList) {
        neighbour->SetBrushOpacity(alpha);
    }
}

void LevelObjBrush::ClientWithinRange() {
    SetBrushOpacity(data->BrushTranslucentVal);
}

std::vector<Ref<Entity>> LevelObjBrush::NearbyOccupants() const {
    std::vector<Ref<Entity>> occupants;
    for (const Ref<LevelObjBrush>& neighbour : BrushesList) {
        // Empty references are dropped here, so callers can use each occupant directly. One that
        // is listed in two patches comes back twice.
        std::ranges::copy_if(neighbour->ObjectList, std::back_inserter(occupants),
                             [](const Ref<Entity>& object) { return bool(object); });
    }
    return occupants;
}

bool LevelObjBrush::IsClientWithinRange() const {
    return std::ranges::any_of(NearbyOccupants(), IsLocalPlayer);
}

void LevelObjBrush::ClientEnterBrush() {
    for (const Ref<Entity>& occupant : NearbyOccupants()) {
        const Ref<BrushInteractable> character = occupant->Get<BrushInteractable>();
        // Occupants without a `BrushInteractable` are passed over, and so is the local player.
        if (character && !IsLocalPlayer(occupant)) {
            character->ClientIsNearby();
        }
    }
}

int LevelObjBrush::GetPlayerTeam(Ref<Entity> obj) {
    const Ref<OrbCarrier> carrier = obj ? obj->Get<OrbCarrier>() : nullptr;
    return carrier ? carrier->TeamId() : -1;
}

void OrbBrushInteractable::OnTriggerEnter(Ref<Collider> other) {
    const Ref<LevelObjBrush> patch = ColliderCacheSingleton::Find<LevelObjBrush>(other);
    // Further contacts with a patch already in the list end here, so it is kept once.
    if (!patch || std::ranges::count(CurrentBrushesInContact, patch) > 0) {
        return;
    }
    CurrentBrushesInContact.push_back(patch);
    patch->ClientWithinRange();
    patch->AddPlayer(entity);
}

void OrbBrushInteractable::IsNotCollectible() {
    for (const Ref<LevelObjBrush>& patch : CurrentBrushesInContact) {
        patch->RemovePlayer(entity);
        patch->ClientOutOfRange();
    }
}
