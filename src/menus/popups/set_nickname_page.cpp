/*
 * Fills and checks the nickname field, then sends an accepted name to the backend. Show leaves the
 * close callback and the cancel flag in statics and loads the scene, whose component reads them
 * from OnStart and Exit. Each edit goes through RefreshChangeButton, and both the button and Enter
 * lead to ChangeName, which passes SendName to the loading overlay. A stored name and a cancel
 * both end in Exit.
 */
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
#include "engine/ui/text/utf8.h"
#include "menus/landing/landing_page.h"

REGISTER(SetNicknamePage)

namespace {

constexpr const char* kUnshownLetters = "Some of these letters cannot be shown.";
constexpr const char* kTurningMarks =
    "Marks that turn the writing around cannot be part of a name.";

/// The embeddings and overrides (U+202A to U+202E) and the isolates (U+2066 to U+2069) reorder
/// what follows them, so a name that holds one could turn around the rest of a line it is shown in,
/// such as a score or another player's name.
bool TurnsTextAround(std::string_view text) {
    // The view is a local copy that Pop shortens letter by letter, so the caller's name stays
    // whole. U+202E falls in the first range and is refused, while U+200F lies outside both and
    // passes.
    while (!text.empty()) {
        const char32_t letter = Utf8::Pop(text);
        if ((letter >= 0x202A && letter <= 0x202E) || (letter >= 0x2066 && letter <= 0x2069)) {
            return true;
        }
    }
    return false;
}

}  // namespace

void SetNicknamePage::Show(Callback<> onClose, bool isCanCancel) {
    // Both statics must be set before the scene loads, because OnStart reads the flag and Exit
    // calls the callback.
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
    // The listeners are added after the stored name is put in, so this call gives the button and
    // the hint their first state.
    RefreshChangeButton(inputfield->Text());
    // A player with a keyboard can type at once, and send the name with Enter.
    inputfield->Focus();
}

void SetNicknamePage::OnEndEdit(const std::string& nickname) {
    // The button is refreshed first, so the test below judges the text as it was finally entered.
    // Ending the edit without Enter sends nothing.
    RefreshChangeButton(nickname);
    if (Input::WasPressed(Key::Enter) && changeButton->IsInteractable()) {
        ChangeName();
    }
}

void SetNicknamePage::RefreshChangeButton(const std::string& nickname) {
    // Turning marks are looked for first, so a name that fails both tests is given that reason.
    const char* refusal = TurnsTextAround(nickname)   ? kTurningMarks
                          : !Label::CanShow(nickname) ? kUnshownLetters
                                                      : nullptr;
    // A blank name disables the button without a refusal, so the hint stays hidden for it.
    changeButton->interactable = !Strings::IsBlank(nickname) && refusal == nullptr;
    if (refusalHint) {
        refusalHint->SetActive(refusal != nullptr);
        if (const Ref<Label> reason = refusalHint->Get<Label>(); reason && refusal) {
            reason->SetText(refusal);
        }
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
    // Input stays off while the name is on its way, so a second press cannot send it again.
    tweenUiBody.SetInteractable(false);
    // Only the sent name is trimmed, so " Ann " is stored as "Ann". RefreshChangeButton has
    // already kept out a name that is nothing but spaces.
    BackendSystem::SetDisplayName({.DisplayName = std::string(Strings::Trim(inputfield->Text())),
                                   .OnSuccess = {this, onStored}});
}

void SetNicknamePage::Exit() {
    // The callback runs while this page's scene is still loaded, and the unload is asked for after
    // it.
    s_onClose();
    Scenes::Unload(S_SCENE_NAME);
}
