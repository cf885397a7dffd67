#pragma once

#include "engine/scene/routine.h"

class MobileNotification {
public:
    /// Whether the platform can deliver local notifications.
    static inline bool isEnabled = false;

    static Routine Initialize();
};
