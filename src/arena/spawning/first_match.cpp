#include "arena/spawning/first_match.h"

#include "backend/records/user_characters.h"
#include "services/storage/stored_settings.h"

void FirstMatch::NoteHero(std::string_view key) {
    StoredSettings::SetString(HERO_KEY, key);
}

std::string FirstMatch::Hero() {
    return StoredSettings::GetString(HERO_KEY, UserCharacters::DEFAULT_CHARACTER_KEY);
}
