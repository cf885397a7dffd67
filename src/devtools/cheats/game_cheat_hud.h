#pragma once

#include "foundation/objects/scene_singleton.h"

class Button;

/// Buttons that win or lose a match at once. Like every cheat panel, it removes itself as soon as
/// it is created, so that no player ever sees it.
class GameCheatHUD : public SceneSingleton<GameCheatHUD> {
public:
    OptionalRef<Button> winButton;
    OptionalRef<Button> loseButton;
    FIELDS(winButton, loseButton)

    static void AssignOnWinClick(Callback<> action);
    static void AssignOnLoseClick(Callback<> action);

private:
    void OnCreate() override { entity->Destroy(); }
    void OnDisable() override;
};
