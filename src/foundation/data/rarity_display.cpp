/*
 * Looks up how a rarity is shown. The result is a copy that starts from the struct's defaults,
 * which remain when nothing is found.
 */
#include "foundation/data/rarity_display.h"

#include "engine/content/register.h"
#include "engine/ui/sprite.h"
#include "foundation/helpers/array_extensions.h"

REGISTER(RarityDisplayArray)

RarityDisplay RarityDisplayArray::GetRarityDisplay(Ref<RarityDisplayArray> array, int rarity) {
    RarityDisplay display;
    if (array) {
        ArrayExtensions::TryGet(array->values, rarity, display);
    }
    return display;
}
