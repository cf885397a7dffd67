/*
 * Shows modal boxes that live in scenes of their own, loaded over the current one. The caller
 * cannot reach a box before its scene exists, so a request waits in static fields, which the box
 * reads when it starts or is enabled. An answer takes the request out, runs its callback and
 * unloads the scene. The work-in-progress notice carries no request and keeps a stored count
 * instead.
 */
#include "foundation/widgets/message_boxes.h"

#include "engine/content/register.h"
#include "engine/scene/scenes.h"
#include "foundation/helpers/scene_manager_helper.h"
#include "foundation/reports/game_reports.h"
#include "foundation/widgets/null_safe.h"
#include "services/storage/stored_settings.h"

REGISTER(AlertMessageBox, &AlertMessageBox::Close)
REGISTER(ConfirmationMessageBox)
REGISTER(WorkInProgressMessageBox)

using ButtonExtenstions::NullSafeOnClickAddListener;
using TextLabelExtensions::NullSafeSetText;

// Each box gives up its request before it runs the answer, since that may well ask for another box.
// The new one is loaded on top, and closing unloads the earlier of the two.

void AlertMessageBox::ShowScene(std::string message, Callback<> onClose, std::string okayString,
                                std::string title) {
    // All four fields must be in place before the scene is loaded, since OnStart reads them.
    _message = std::move(message);
    _onClose = std::move(onClose);
    _okayString = std::move(okayString);
    _title = std::move(title);
    SceneManagerHelper::TryLoadSceneAdditive(SCENE_NAME);
}

void AlertMessageBox::OnStart() {
    GameReports::Send(PopupShownEvent{.type = _message});
    NullSafeOnClickAddListener(okayButton, this, &AlertMessageBox::Close);
    NullSafeSetText(text, _message);
    NullSafeSetText(okayText, _okayString);
    if (!_title.empty()) {
        NullSafeSetText(titleText, _title);
    }
}

void AlertMessageBox::Close() {
    // The first press in frame 120 finds -1, stores 120 and goes on; a second press in frame 120
    // finds 120 and stops here.
    if (!answering.TryEnter()) {
        return;
    }
    // Sent before the callback, which may call ShowScene and so replace `_message`.
    GameReports::Send(PopupPressedEvent{.type = _message, .result = "closed"});
    Guard(std::exchange(_onClose, nullptr));
    SceneManagerHelper::TryUnloadSceneAsync(SCENE_NAME);
}

void ConfirmationMessageBox::Show(ConfirmationMessageBoxRequest req) {
    s_req = std::move(req);
    SceneManagerHelper::TryLoadSceneAdditive(SCENE_NAME);
}

void ConfirmationMessageBox::OnEnable() {
    // Works on a copy, so the request stays in `s_req` for Answer. Without a request the box shows
    // its default texts.
    const ConfirmationMessageBoxRequest req = s_req.value_or(ConfirmationMessageBoxRequest{});
    NullSafeSetText(text, req.message);
    NullSafeSetText(noText, req.no);
    NullSafeSetText(yesText, req.yes);
    // OnDisable clears these listeners again, so a box that is switched off and on does not answer
    // twice to one press.
    NullSafeOnClickAddListener(noButton, this, &ConfirmationMessageBox::No);
    NullSafeOnClickAddListener(yesButton, this, &ConfirmationMessageBox::Yes);
}

void ConfirmationMessageBox::Yes() {
    Answer(&ConfirmationMessageBoxRequest::onYes);
}

void ConfirmationMessageBox::No() {
    Answer(&ConfirmationMessageBoxRequest::onNo);
}

void ConfirmationMessageBox::Answer(Callback<> ConfirmationMessageBoxRequest::*action) {
    if (!answering.TryEnter()) {
        return;
    }
    // The member pointer picks onYes or onNo. Without a request nothing is run, but the box still
    // goes away.
    if (const auto req = std::exchange(s_req, std::nullopt)) {
        Guard(*req.*action);
    }
    Scenes::Unload(SCENE_NAME);
}

void ConfirmationMessageBox::Close() {
    // Drops the request, so neither onYes nor onNo is run.
    s_req.reset();
    Scenes::Unload(SCENE_NAME);
}

void ConfirmationMessageBox::RemoveAllButtonListeners() {
    ButtonExtenstions::NullSafeOnClickRemoveAllListener(yesButton);
    ButtonExtenstions::NullSafeOnClickRemoveAllListener(noButton);
}

int WorkInProgressMessageBox::workInProgressShownCount() {
    return StoredSettings::GetInt(PLAYER_PREF_KEY);
}

void WorkInProgressMessageBox::SetWorkInProgressShownCount(int count) {
    StoredSettings::SetInt(PLAYER_PREF_KEY, count);
}

void WorkInProgressMessageBox::ShowIfFirstTime() {
    if (!hasWorkInProgressBeenShown()) {
        // Stored before the box is loaded, so another call in the meantime already counts it as
        // shown. Calling Show directly leaves the count alone.
        SetWorkInProgressShownCount(1);
        Show();
    }
}

void WorkInProgressMessageBox::Show() {
    Scenes::LoadAdditive(SCENE_NAME);
}

void WorkInProgressMessageBox::OnStart() {
    // Unlike the buttons of the other boxes, this one is used without a check, so the scene must
    // set it.
    okayButton->OnClick.Add(this, &WorkInProgressMessageBox::Close);
}

void WorkInProgressMessageBox::Close() {
    Scenes::Unload(SCENE_NAME);
}
