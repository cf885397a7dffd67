/*
 * Shows the current sound and vibration settings on three toggles and passes each change straight
 * to the manager concerned, so there is nothing to confirm on leaving. The buttons are bound while
 * the page is enabled, the toggles once in OnStart.
 */
#include "menus/popups/settings_page.h"

#include "engine/content/register.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/rect.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/sound/vibration.h"
#include "menus/popups/set_nickname_page.h"

REGISTER(SettingsPage)

void SettingsPage::Show() {
    Scenes::LoadAdditive(S_SCENE_NAME);
}

void SettingsPage::OnEnable() {
    closeButton->OnClick.Add(this, &SettingsPage::Exit);
    changeNameButton->OnClick.Add(this, &SettingsPage::ChangeName);
}

void SettingsPage::OnDisable() {
    closeButton->OnClick.Remove(this);
    changeNameButton->OnClick.Remove(this);
}

void SettingsPage::OnStart() {
    tweenUiBody.Play();
    // The toggles are set without notifying and before their listeners are added, so opening the
    // page neither writes the settings back nor sets off a vibration.
    music->SetIsOnWithoutNotify(SoundManager::Instance()->IsBgmOn());
    sound->SetIsOnWithoutNotify(SoundManager::Instance()->IsSFXOn());
    music->OnValueChanged.Add(this, &SettingsPage::ToggleMusic);
    sound->OnValueChanged.Add(this, &SettingsPage::ToggleSound);

    // The controller comes first, because making it is what asks the device.
    vibration->SetIsOnWithoutNotify(Vibration::Controller::Instance()->IsVibrationOn());
    vibration->OnValueChanged.Add(this, &SettingsPage::ToggleVibration);
    vibrationRow->SetActive(Vibration::Controller::IsHapticSupported);
}

void SettingsPage::ToggleMusic(bool isOn) {
    SoundManager::Instance()->SetMasterVolume_BGM(isOn ? 1 : 0);
}

void SettingsPage::ToggleSound(bool isOn) {
    SoundManager::Instance()->SetMasterVolume_SFX(isOn ? 1 : 0);
}

void SettingsPage::ToggleVibration(bool isOn) {
    Vibration::Controller::Instance()->SetIsVibrationOn(isOn);
    // The pulse comes after the new setting is stored, so it is requested under the player's
    // latest choice.
    Vibration::Controller::Instance()->Haptic(Vibration::Type::Light);
}

void SettingsPage::ChangeName() {
    tweenUiBody.SetInteractable(false);
    Exit();
    // The way back belongs to the app and not to this page, because this page is already unloading
    // when the nickname page closes. The nickname page may be cancelled.
    SetNicknamePage::Show({Owner::App(), Show}, true);
}

void SettingsPage::Exit() {
    Scenes::Unload(S_SCENE_NAME);
}
