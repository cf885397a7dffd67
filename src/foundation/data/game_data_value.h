#pragma once

#include "engine/content/asset.h"
#include "engine/scene/layer.h"

class Entity;
class PowerPackData;

/// What every object of a match needs to know, reached through the scene's `GameData`.
class GameDataValue : public Asset {
public:
    float gameDuration = 360;
    int goalAmounts = 0;
    /// What stops a pushed character.
    LayerMask wallLayer;
    OptionalRef<Entity> orbTemplates;
    OptionalRef<Entity> powerPack;
    OptionalRef<PowerPackData> packData;
    FIELDS(gameDuration, goalAmounts, wallLayer, orbTemplates, powerPack, packData)
};
