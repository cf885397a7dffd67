#include "foundation/objects/collider_cache.h"

#include "arena/bushes/brush_interactable.h"
#include "arena/bushes/level_obj_brush.h"
#include "arena/level/destructable_object.h"
#include "arena/orbs/orb.h"
#include "characters/player_handler.h"
#include "engine/content/register.h"
#include "engine/physics/collider.h"

REGISTER(ColliderCacheSingleton)

Ref<Orb> ColliderCacheSingleton::GetOrb(Ref<Collider> collider) {
    return collider ? Instance()->orbCache.Get(*collider) : nullptr;
}

Ref<LevelObjBrush> ColliderCacheSingleton::GetLevelObjBrush(Ref<Collider> collider) {
    return collider ? Instance()->LevelObjBrushCache.Get(*collider) : nullptr;
}

Ref<BrushInteractable> ColliderCacheSingleton::GetBrushInteractable(Ref<Collider> collider) {
    return collider ? Instance()->brushInteractableCache.Get(*collider) : nullptr;
}

Ref<PlayerHandler> ColliderCacheSingleton::GetPlayerHandler(Ref<Collider> collider) {
    return collider ? Instance()->playerHandlerCache.Get(*collider) : nullptr;
}

Ref<DestructableObject> ColliderCacheSingleton::GetDestructableObject(Ref<Collider> collider) {
    return collider ? Instance()->destructableObjectCache.Get(*collider) : nullptr;
}

void ColliderCacheSingleton::Register(Ref<Collider> collider, Ref<BrushInteractable> interactable) {
    Instance()->brushInteractableCache.Add(*collider, interactable);
}

void ColliderCacheSingleton::UnregisterBrushInteractable(Ref<Collider> collider) {
    // This is also called while a scene is torn down, which is no time to make a new cache.
    if (instance) {
        instance->brushInteractableCache.Remove(collider.Id());
    }
}
