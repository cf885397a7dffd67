#include "menus/popups/set_nickname_page.h"

#include "backend/backend_system.h"
#include "backend/loading/loading_overlay.h"
#include "engine/content/register.h"
#include "engine/core/strings.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "menus/landing/landing_page.h"

REGISTER(SetNicknamePage)

void SetNicknamePage::Show(Callback<> onClose, bool isCanCancel) {
    s_onClose = std::move(onClose);
    s_isCanCancel = isCanCancel;
    Scenes::LoadAdditive(S_SCENE_NAME);
}

void SetNicknamePage::OnEnable() {
    closeButton->OnClick.Add(this, &SetNicknamePage::Exit);
    changeButton->OnClick.Add(this, &SetNicknamePage::ChangeName);
}

void SetNicknamePage::OnDisable() {
    closeButton->OnClick.Remove(this);
    changeButton->OnClick.Remove(this);
}

void SetNicknamePage::OnStart() {
    connectionOption->SetActive(!BackendSystem::IsLoginNetworkApple());
    closeButton->GetEntity()->SetActive(s_isCanCancel);
    tweenUiBody.Play();
    inputfield->SetText(BackendSystem::DisplayName());
    inputfield->OnValueChanged.Add(this, &SetNicknamePage::RefreshChangeButton);
    inputfield->OnEndEdit.Add(this, &SetNicknamePage::OnEndEdit);
    RefreshChangeButton(inputfield->Text());
    // A player with a keyboard can type at once, and send the name with Enter.
    inputfield->Focus();
}

void SetNicknamePage::OnEndEdit(const std::string& nickname) {
    RefreshChangeButton(nickname);
    if (Input::WasPressed(Key::Enter) && changeButton->IsInteractable()) {
        ChangeName();
    }
}

void SetNicknamePage::RefreshChangeButton(const std::string& nickname) {
    const bool canShow = Label::CanShow(nickname);
    changeButton->interactable = !Strings::IsBlank(nickname) && canShow;
    if (unshownLettersHint) {
        unshownLettersHint->SetActive(!canShow);
    }
}

void SetNicknamePage::ChangeName() {
    LoadingOverlay::ShowScene({this, &SetNicknamePage::SendName});
}

void SetNicknamePage::SendName() {
    const auto onStored = [this] {
        LoadingOverlay::Close();
        Landing::LandingPage::RefreshNickname();
        Exit();
    };
    tweenUiBody.SetInteractable(false);
    BackendSystem::SetDisplayName({.DisplayName = std::string(Strings::Trim(inputfield->Text())),
                                   .OnSuccess = {this, onStored}});
}

void SetNicknamePage::Exit() {
    s_onClose();
    Scenes::Unload(S_SCENE_NAME);
}
