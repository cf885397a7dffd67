/*
 * Declares the popup for a completed mission and the request that carries its message and closing
 * callback into the loaded scene.
 */
#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/scene/component.h"

class Button;
class Label;
class SfxSO;

struct GameModeProgressionRewardRequest {
    // Called on the okay press, before the scene is unloaded.
    Callback<> onClose;
    std::string message;
};

/// Tells the player which mission they have completed.
class GameModeProgressionRewardUi : public Component {
public:
    static constexpr const char* SCENE_NAME = "Game Mode Progression Reward";

    Ref<Label> missionText;
    Ref<Button> okayButton;
    Ref<SfxSO> sfxSO;
    FIELDS(missionText, okayButton, sfxSO)

    static void Show(GameModeProgressionRewardRequest request);

private:
    void OnStart() override;
    void Close();

    // Holds the latest request until the popup starts and copies it.
    static inline GameModeProgressionRewardRequest s_request;
    GameModeProgressionRewardRequest request;
};
