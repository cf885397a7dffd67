/*
 * Rebuilds the season record from its own key, with FIELDS deciding what is read.
 */
#include "backend/records/user_season.h"

#include "engine/core/bundle_fields.h"

UserSeason UserSeason::Load(const Bundle& store) {
    return FromBundle<UserSeason>(store[KEY]);
}
