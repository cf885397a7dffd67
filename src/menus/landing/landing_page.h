#pragma once

#include "engine/scene/component.h"

namespace Landing {

/// The main menu.
class LandingPage : public Component {
public:
    /// Set by the login, so that the bonus match is offered once a launch and not on every return.
    static inline bool IsTryShowGoldCandyMadnessPopup = false;
};

}  // namespace Landing
