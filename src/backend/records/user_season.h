#pragma once

#include "engine/core/bundle.h"
#include "engine/core/fields.h"
#include "services/cloud/user_season_record.h"

#include <vector>

/// Every season the player has taken part in. A new one holds one new record.
struct UserSeason {
    static constexpr char KEY[] = "USER_SEASONS";

    std::vector<UserSeasonRecord> seasons = {UserSeasonRecord{}};
    FIELDS(seasons)

    /// Reads the record from the whole player store or from a batch's answer.
    static UserSeason Load(const Bundle& store);
};
