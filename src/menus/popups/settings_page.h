#pragma once

#include "foundation/widgets/tween_ui_body.h"

class Button;
class Toggle;

/// The switches for music, sound and vibration, and the way to a new nickname.
class SettingsPage : public Component {
public:
    static constexpr const char* S_SCENE_NAME = "Settings Page";

    Ref<Toggle> music;
    Ref<Toggle> sound;
    Ref<Toggle> vibration;
    /// The switch with its caption, hidden on a device that cannot vibrate.
    Ref<Entity> vibrationRow;
    Ref<Button> changeNameButton;
    Ref<Button> closeButton;
    TweenUiBody tweenUiBody;
    FIELDS(music, sound, vibration, vibrationRow, changeNameButton, closeButton, tweenUiBody)

    static void Show();

    void ToggleMusic(bool isOn);
    void ToggleSound(bool isOn);
    void ToggleVibration(bool isOn);
    /// Gives way to the nickname page, and comes back when that closes.
    void ChangeName();
    void Exit();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
};
