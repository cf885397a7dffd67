#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "foundation/objects/scene_singleton.h"

/// How many colliders with a T a typical map holds, so that their cache fills without growing:
/// T's `colliderCacheCapacity`, where it gives one.
template <class T>
constexpr size_t ColliderCacheCapacity() {
    if constexpr (requires { T::colliderCacheCapacity; }) {
        return T::colliderCacheCapacity;
    } else {
        return 0;
    }
}

class ColliderCacheBase {
public:
    virtual ~ColliderCacheBase() = default;
};

/// Remembers which T sits on a collider's own object, so that contact handlers, which run every
/// physics step, search for it only once. It remembers that there is none, too.
template <class T>
class ColliderCache : public ColliderCacheBase {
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

/// The scene's caches from colliders to game components, one for each kind of component that is
/// looked for. A missing collider has none.
///
///     const Ref<Orb> orb = ColliderCacheSingleton::Find<Orb>(other);
class ColliderCacheSingleton : public SceneSingleton<ColliderCacheSingleton> {
public:
    template <class T>
    static Ref<T> Find(Ref<Collider> collider) {
        return collider ? Instance()->Cache<T>().Get(*collider) : nullptr;
    }

    template <class T>
    static void Register(Ref<Collider> collider, Ref<T> value) {
        Instance()->Cache<T>().Add(*collider, value);
    }

    template <class T>
    static void Unregister(Ref<Collider> collider) {
        // This is also called while a scene is torn down, which is no time to make a new cache.
        if (instance) {
            instance->Cache<T>().Remove(collider.Id());
        }
    }

private:
    void OnCreate() override { instance = this; }

    /// The place of T's cache, the same in every scene.
    template <class T>
    static size_t Slot() {
        static const size_t slot = slots++;
        return slot;
    }

    template <class T>
    ColliderCache<T>& Cache() {
        const size_t slot = Slot<T>();
        if (slot >= caches.size()) {
            caches.resize(slot + 1);
        }
        if (!caches[slot]) {
            caches[slot] = std::make_unique<ColliderCache<T>>(ColliderCacheCapacity<T>());
        }
        return static_cast<ColliderCache<T>&>(*caches[slot]);
    }

    static inline size_t slots = 0;
    std::vector<std::unique_ptr<ColliderCacheBase>> caches;
};
