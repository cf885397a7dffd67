#pragma once

#include "engine/scene/component.h"

/// The team that a character plays for, as the characters read it. The arena keeps it on the
/// character's carrier, with the orbs that it holds.
class TeamMember : public Component {
public:
    /// -1 until assigned.
    virtual int TeamId() const = 0;
};
