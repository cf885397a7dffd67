#pragma once

#include "engine/scene/component.h"

class BasicMovement;
class DashSO;

/// Plays, on a character of an online match, the animations that the server's events call for.
class ModelAnimationController : public Component {
public:
    OptionalRef<DashSO> dash;
    FIELDS(dash)

    /// Whether such an animation has taken over from walking.
    bool OverridedAnimation = false;

    void PlayStun(Ref<BasicMovement> movement);
    void PlayDash(Ref<BasicMovement> movement, Vec3 destination);
    void PlayKnockBack() { OverridedAnimation = true; }
    void StopStun() { OverridedAnimation = false; }
    void StopDash() { OverridedAnimation = false; }
    void StopKnockBack() { OverridedAnimation = false; }
};
