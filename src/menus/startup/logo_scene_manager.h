#pragma once

#include "engine/scene/component.h"

class BgmSO;

/// The splash scene: what has to be settled before anything is sent anywhere, the terms above all.
class LogoSceneManager : public Component {
public:
    int targetFPS = 60;
    Ref<BgmSO> bgm;
    FIELDS(targetFPS, bgm)

private:
    void OnStart() override { StartRoutine(Initialize()); }
    Routine Initialize();
};
