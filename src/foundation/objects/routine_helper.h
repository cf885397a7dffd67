#pragma once

#include "engine/scene/component.h"

/// Runs routines that belong to no component and must survive scene loads.
class RoutineHelper : public Component {
public:
    static void Run(Routine routine);

private:
    static inline Ref<RoutineHelper> s_instance;
};
