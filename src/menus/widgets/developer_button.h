#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

/// A developer's button on a screen, which the screen hands its action as it is enabled. The
/// developer tools, which stand above the screens, give the one in use.
class DeveloperButton : public Component {
public:
    virtual void Init(const Callback<>& action) = 0;
};
