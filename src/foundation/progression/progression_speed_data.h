#pragma once

#include <string>
#include <vector>

#include "engine/content/asset.h"

struct ProgressionSpeed {
    std::string Name;
    float Multiplier = 0;
    FIELDS(Name, Multiplier)
};

/// The paces of progression to choose from. The choice is kept in the stored settings.
class ProgressionSpeedData : public Asset {
public:
    static constexpr const char* PROGRESSION_SPEED = "PROGRESSION_SPEED";

    std::vector<ProgressionSpeed> speeds;
    FIELDS(speeds)

    static int SpeedIndex();
    static void SetSpeedIndex(int index);
    /// That of the chosen speed, or of the nearest one for a stored index outside the list.
    float GetMultiplier() const;
};
