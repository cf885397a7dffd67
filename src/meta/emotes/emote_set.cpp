/*
 * Serves lookups into the emote catalogue, by key for sprites and by template name for templates,
 * and logs gaps in it. Both searches go through the list from the front and give null when nothing
 * fits, so callers must test the result.
 */
#include "meta/emotes/emote_set.h"

#include "engine/content/register.h"
#include "engine/ui/sprite.h"
#include "foundation/helpers/string_extensions.h"

REGISTER(EmoteSetValues)

Ref<Sprite> EmoteSet::GetSprite(std::string_view key) const {
    const auto found = std::ranges::find(emotes, key, &Emote::key);
    return found == emotes.end() ? nullptr : found->sprite;
}

std::vector<Ref<Entity>> EmoteSetValues::GetAllTemplates() const {
    std::vector<Ref<Entity>> templates;
    // Keeps catalogue order and skips nothing, so an index here also fits `value.emotes`.
    std::ranges::transform(value.emotes, std::back_inserter(templates), SelectTemplate);
    return templates;
}

Ref<Entity> EmoteSetValues::FindTemplate(std::string_view name) const {
    for (const Emote& emote : value.emotes) {
        // The template is optional, so it is tested before its name is read.
        if (emote.template_ && StringExtensions::IsSameKeyWhiteSpace(emote.template_->name, name)) {
            return emote.template_;
        }
    }
    return nullptr;
}

void EmoteSetValues::Validate() const {
    for (const Emote& emote : value.emotes) {
        if (!emote.template_) {
            Log::Warning(emote.key + " has no template");
        }
        if (!emote.sprite) {
            Log::Warning(emote.key + " HAS NO SPRITE!");
        }
    }
    Log::Info(assetName + " Validated.");
}
