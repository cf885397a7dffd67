#pragma once

#include "engine/scene/component.h"

/// Darkens a model towards a silhouette.
class CharacterBlackness : public Component {
public:
    std::string blacknessKey = "Vector1_3EC8DC7A";
    FIELDS(blacknessKey)

    void SetBlack(float value);
};

/// Lets a scene carry a character's template.
class CharacterResource : public Component {
public:
    Ref<Entity> PlayerBBB;
    FIELDS(PlayerBBB)
};
