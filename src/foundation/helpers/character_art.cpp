/*
 * Derives the content paths of portraits and voices from a key, and gives nothing where the
 * content has no such entry.
 */
#include "foundation/helpers/character_art.h"

#include <cctype>

#include "engine/content/content.h"
#include "engine/core/format.h"
#include "engine/ui/sprite.h"
#include "foundation/sound/sound_so.h"

namespace {

/// A character's key is also the name of its profile picture, which a profile stores.
const bool kNamesProfilePictures = [] {
    // Runs during static initialisation, and the constant exists only to make that happen. Keys
    // without an entry in the roster get an empty name.
    Sprite::NameBy([](std::string_view name) {
        const std::string file = CharacterArt::FileName(name);
        return Content::Exists("characters/roster/" + file)
                   ? Format("portrait models/characters/{0}", file)
                   : std::string();
    });
    return true;
}();

}  // namespace

std::string CharacterArt::FileName(std::string_view key) {
    std::string name;
    for (const char c : key) {
        // `tolower` is undefined for negative values, which a plain char can hold, hence the cast.
        name += c == ' ' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return name;
}

Ref<Sprite> CharacterArt::Portrait(std::string_view key) {
    const std::string model = Format("models/characters/{0}", FileName(key));
    // The model is checked, not the sprite, because the sprite's name is built from the model's
    // path.
    return key.empty() || !Content::Exists(model) ? nullptr : Sprite::Find("portrait " + model);
}

Ref<SfxSO> CharacterArt::Voice(std::string_view key, std::string_view suffix) {
    const std::string path = Format("sounds/voices/{0}{1}", FileName(key), suffix);
    return key.empty() || !Content::Exists(path) ? nullptr : Content::Load<SfxSO>(path);
}
