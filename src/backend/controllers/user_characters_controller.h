#pragma once

#include "backend/backend_system.h"
#include "backend/records/user_characters.h"

/// Changes the cached characters. Each call does nothing for a character that is not owned.
class BackendSystem::UserCharactersController {
public:
    /// Rewards may take experience past its maximum, so this one does not clamp.
    static void AddExp(std::string_view key, int exp);
    static void AdjustCharacterExp(std::string_view key, int offset);
    static void AdjustSelectedCharacterRank(int offset);
    static void AdjustSelectedCharacterMMR(int offset);
};
