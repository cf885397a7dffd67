#pragma once

#include <string>
#include <vector>

#include "foundation/values/scriptable_value.h"

class Entity;
class Sprite;

struct Emote {
    /// As the owned list and rewards spell it.
    std::string key;
    /// Everybody may use it without owning it.
    bool isGeneric = false;
    /// Its name is the emote's name, which loadouts and the game server use.
    OptionalRef<Entity> template_;
    OptionalRef<Sprite> sprite;
    FIELDS(key, isGeneric, template_, sprite)
};

struct EmoteSet {
    std::vector<Emote> emotes;
    FIELDS(emotes)

    /// Missing for an unknown key.
    Ref<Sprite> GetSprite(std::string_view key) const;
};

/// The catalogue of emotes. The game's is "emotes/catalogue".
class EmoteSetValues : public ScriptableValue<EmoteSet> {
public:
    std::vector<Ref<Entity>> GetAllTemplates() const;
    static Ref<Entity> SelectTemplate(const Emote& emote) { return emote.template_; }
    /// By the emote's name, in any case; missing if there is none.
    Ref<Entity> FindTemplate(std::string_view name) const;
    Ref<Sprite> GetSprite(std::string_view key) const { return value.GetSprite(key); }
    /// Warns of emotes that lack a template or a sprite.
    void Validate() const;
};
