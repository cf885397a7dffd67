/*
 * Builds one child entity for each skin under its own entity, once on start, walking the
 * characters and then their skins, so cells are created in the collection's order.
 */
#include "devtools/pages/wardrobe.h"

#include "engine/content/register.h"
#include "engine/scene/entity.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "foundation/values/character_skins.h"

REGISTER(WardrobePortraits)

void WardrobePortraits::OnStart() {
    for (const CharacterSkins& character : skins->value.characterSkins) {
        for (const Skin& skin : character.skins) {
            const Ref<Entity> cell = Entity::Create(skin.key, entity);
            cell->Add<Rect>();
            cell->Add<Image>([&](Image& image) { image.sprite = skin.portrait; });
        }
    }
}
