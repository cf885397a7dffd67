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
    /// Says why a name is refused: a font has none of its letters, or it holds marks that turn the
    /// writing around. Its label takes the reason.
    OptionalRef<Entity> refusalHint;
    TweenUiBody tweenUiBody;
    FIELDS(inputfield, closeButton, changeButton, connectionOption, refusalHint, tweenUiBody)

    /// `onClose` runs whether or not the name was changed.
    static void Show(Callback<> onClose, bool isCanCancel);

    /// A name is taken when it is not blank, every letter of it can be drawn (others would see
    /// empty boxes in its place) and none of it turns the writing around.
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
