/*
 * Registers the sprite list and leaves the clamping of an index to ArrayExtensions.
 */
#include "foundation/values/sprite_array.h"

#include "engine/content/register.h"
#include "engine/ui/sprite.h"
#include "foundation/helpers/array_extensions.h"

REGISTER(SpriteArray)

Ref<Sprite> SpriteArray::GetClamped(int index) const {
    return ArrayExtensions::GetClamped(sprites, index);
}
