#pragma once

#include "engine/content/asset.h"

/// A cannon's rhythm, in seconds, and its shot.
class CannonData : public Asset {
public:
    float IdleDuration = 0;
    float ChargingDuration = 0;
    float ProjectileSpeed = 0;
    float ProjectileSize = 0;
    float ProjectileDistance = 0;
    FIELDS(IdleDuration, ChargingDuration, ProjectileSpeed, ProjectileSize, ProjectileDistance)
};
