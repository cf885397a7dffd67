#pragma once

// What the source file of an ability needs to register its settings asset and install itself.
// Include this from source files only.

#include "abilities/ability_handler.h"
#include "engine/content/register.h"
#include "engine/render/particle_system.h"
#include "engine/ui/sprite.h"
#include "foundation/objects/game_event.h"
#include "foundation/sound/sound_so.h"
