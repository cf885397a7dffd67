/*
 * Registers the scene's collider cache as a component with the engine.
 */
#include "foundation/objects/collider_cache.h"

#include "engine/content/register.h"

REGISTER(ColliderCacheSingleton)
