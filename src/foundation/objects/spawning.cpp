/*
 * Creates and removes match objects through the engine's own Instantiate and Destroy, on this
 * device alone. Removing a missing object does nothing.
 */
#include "foundation/objects/spawning.h"

#include "engine/content/register.h"
#include "engine/scene/scenes.h"

REGISTER(NetworkSpawnManager)

Ref<Entity> NetworkSpawnManager::NetworkInstantiate(Ref<Entity> original, Vec3 position,
                                                    Quat rotation) {
    return Instantiate(original, position, rotation);
}

void NetworkSpawnManager::NetworkDestroy(Ref<Entity> object) {
    if (object) {
        object->Destroy();
    }
}

Ref<Entity> SpawnHelper::Instantiate(std::string_view, Ref<Entity> original, Vec3 position,
                                     Quat rotation) {
    // The leading :: names the global function, which this function's own name hides inside the
    // namespace.
    return ::Instantiate(original, position, rotation);
}
