#pragma once

#include "engine/core/fields.h"

#include <string>
#include <vector>

/// When the player first saw each limited-time offer.
struct UserOffers {
    static constexpr char KEY[] = "USER_OFFERS";

    struct Entry {
        std::string key;
        std::string seenDate;
        FIELDS(key, seenDate)
    };

    /// Starts with the "SpiderChest" offer, seen now.
    UserOffers();

    std::vector<Entry> entries;
    FIELDS(entries)
};
