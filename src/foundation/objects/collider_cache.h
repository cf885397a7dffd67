#pragma once

#include <unordered_map>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "foundation/objects/scene_singleton.h"

class BrushInteractable;
class DestructableObject;
class LevelObjBrush;
class Orb;
class PlayerHandler;

/// Remembers which T sits on a collider's own object, so that contact handlers, which run every
/// physics step, search for it only once. It remembers that there is none, too.
template <class T>
class ColliderCache {
public:
    explicit ColliderCache(size_t capacity = 0) { cache.reserve(capacity); }

    Ref<T> Get(const Component& collider) {
        const auto [entry, isNew] = cache.try_emplace(collider.Id());
        if (isNew) {
            entry->second = collider.Get<T>();
        }
        return entry->second;
    }

    /// A collider that is already known keeps its entry.
    void Add(const Component& collider, Ref<T> value) {
        if (!cache.try_emplace(collider.Id(), value).second) {
            Log::Warning(Format("{0}:{1} already added", collider.Name(), collider.Id()));
        }
    }

    void Remove(ObjectId collider) { cache.erase(collider); }
    void Clear() { cache.clear(); }

private:
    std::unordered_map<ObjectId, Ref<T>> cache;
};

/// The scene's caches from colliders to game components. A missing collider has none.
class ColliderCacheSingleton : public SceneSingleton<ColliderCacheSingleton> {
public:
    static Ref<Orb> GetOrb(Ref<Collider> collider);
    static Ref<LevelObjBrush> GetLevelObjBrush(Ref<Collider> collider);
    static Ref<BrushInteractable> GetBrushInteractable(Ref<Collider> collider);
    static Ref<PlayerHandler> GetPlayerHandler(Ref<Collider> collider);
    static Ref<DestructableObject> GetDestructableObject(Ref<Collider> collider);

    static void Register(Ref<Collider> collider, Ref<BrushInteractable> interactable);
    static void UnregisterBrushInteractable(Ref<Collider> collider);

private:
    void OnCreate() override { instance = this; }

    // Sized so that a typical map fills them without growing.
    ColliderCache<Orb> orbCache;
    ColliderCache<LevelObjBrush> LevelObjBrushCache{64};
    ColliderCache<BrushInteractable> brushInteractableCache{8};
    ColliderCache<PlayerHandler> playerHandlerCache{8};
    ColliderCache<DestructableObject> destructableObjectCache{32};
};
