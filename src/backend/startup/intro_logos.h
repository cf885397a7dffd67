#pragma once

#include "engine/scene/component.h"

class Animator;

/// Plays the makers' logo, whose animation ends by calling `GoToSplash`.
class IntroLogos : public Component {
public:
    Ref<Animator> anim;
    FIELDS(anim)

    void GoToSplash();

private:
    void OnStart() override { StartRoutine(Play()); }
    Routine Play();
};
