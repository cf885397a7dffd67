#include "backend/startup/intro_logos.h"

#include "engine/animation/animator.h"
#include "engine/content/register.h"
#include "engine/scene/scenes.h"
#include "foundation/scene_names.h"

REGISTER(IntroLogos, &IntroLogos::GoToSplash)

void IntroLogos::GoToSplash() {
    Scenes::Load(SceneNames::SPLASH_SCENE);
}

Routine IntroLogos::Play() {
    // The first frames after launch are long, and would swallow the start of the animation.
    co_await NextFrame();
    co_await NextFrame();
    anim->SetTrigger("Start");
}
