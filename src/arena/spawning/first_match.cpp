/*
 * Takes the first match's hero from the account's record when that is not empty, and otherwise
 * from the device's setting, with the default character as fallback.
 */
#include "arena/spawning/first_match.h"

#include "backend/backend_system.h"
#include "backend/records/user_characters.h"
#include "backend/records/user_records.h"
#include "services/storage/stored_settings.h"

void FirstMatch::NoteHero(std::string_view key) {
    StoredSettings::SetString(HERO_KEY, key);
}

std::string FirstMatch::Hero() {
    const std::string& kept = BackendSystem::UserRecords().firstMatchHero;
    return !kept.empty()
               ? kept
               : StoredSettings::GetString(HERO_KEY, UserCharacters::DEFAULT_CHARACTER_KEY);
}
