#pragma once

#include <string>

#include "foundation/widgets/tween_ui_body.h"

class Button;
class InputField;

/// Lets the player choose the name that others see.
class SetNicknamePage : public Component {
public:
    static constexpr const char* S_SCENE_NAME = "Set Nickname Page";

    Ref<InputField> inputfield;
    Ref<Button> closeButton;
    Ref<Button> changeButton;
    /// The offer to link the account.
    Ref<Entity> connectionOption;
    /// Says why a name that no font can draw is refused.
    OptionalRef<Entity> unshownLettersHint;
    TweenUiBody tweenUiBody;
    FIELDS(inputfield, closeButton, changeButton, connectionOption, unshownLettersHint, tweenUiBody)

    /// `onClose` runs whether or not the name was changed.
    static void Show(Callback<> onClose, bool isCanCancel);

    /// A name is taken when it is not blank and every letter of it can be drawn: others would see
    /// empty boxes in its place.
    void RefreshChangeButton(const std::string& nickname);
    void Exit();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnEndEdit(const std::string& nickname);
    void ChangeName();
    void SendName();

    static inline Callback<> s_onClose;
    static inline bool s_isCanCancel = false;
};
