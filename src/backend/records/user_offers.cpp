/*
 * Seeds a new record with one entry whose date is the current UTC time as ISO text.
 */
#include "backend/records/user_offers.h"

#include "engine/core/dates.h"

UserOffers::UserOffers() : entries{{"SpiderChest", Dates::ToIso(Clock::UtcNow())}} {}
