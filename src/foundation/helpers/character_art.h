#pragma once

#include <string>
#include <string_view>

#include "engine/core/object.h"

class Sprite;
class SfxSO;

/// What a character or a skin is drawn and heard by follows from its key, so that no table has to
/// list it: "Astro Pip" is drawn from the model models/characters/astro_pip, and "Pip" greets with
/// sounds/voices/pip and sighs at a defeat with sounds/voices/pip_sigh. A character's key also
/// names its portrait as a sprite ("Pip"), which is its profile picture.
namespace CharacterArt {
/// "Astro Pip" is "astro_pip".
std::string FileName(std::string_view key);
/// The upper part of the key's model, seen from the front; missing for a key that has no model.
Ref<Sprite> Portrait(std::string_view key);
/// The key's voice with `suffix` ("_sigh"); missing when there is none.
Ref<SfxSO> Voice(std::string_view key, std::string_view suffix = {});
}  // namespace CharacterArt
