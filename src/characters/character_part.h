#pragma once

#include "engine/scene/component.h"

class PlayerHandler;

/// Is told which character was knocked out.
using KillCallback = Callback<Ref<PlayerHandler>>;

/// A component on a character's root object, beside the hub.
class CharacterPart : public Component {
public:
    Ref<::PlayerHandler> PlayerHandler() const;

private:
    mutable Ref<::PlayerHandler> playerHandler;
};
