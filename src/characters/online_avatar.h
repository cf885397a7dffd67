#pragma once

#include <optional>

#include "engine/scene/component.h"

/// What ties a character of an online match to the participant it stands for, whose moves come
/// from the server. The online client gives it; offline a character has none.
class OnlineAvatar : public Component {
public:
    /// While set, something else moves the character, such as a blink or the knock-out flight.
    bool PositionHandlerOverrided = false;

    /// Whether the participant plays on this machine; empty until the participant is known.
    virtual std::optional<bool> IsLocalParticipant() const = 0;
};
