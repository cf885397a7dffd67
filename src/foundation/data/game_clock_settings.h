#pragma once

#include "engine/content/asset.h"

class GameClockSettings : public Asset {
public:
    /// The length of a match.
    int sessionInSeconds = 1;
    FIELDS(sessionInSeconds)
};
