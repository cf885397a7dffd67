#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

/// The roster's developer button. It removes itself, so that players never reach its action.
class CheatButton : public Component {
public:
    void Init(const Callback<>& action);
};
