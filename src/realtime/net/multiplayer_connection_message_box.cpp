#include "realtime/net/multiplayer_connection_message_box.h"

#include "analytics/game/my_game_analytics_tracker.h"
#include "backend/social/match_details.h"
#include "backend/social/match_viewer.h"
#include "engine/content/register.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "realtime/net/message_helper.h"
#include "realtime/net/network_manager.h"

REGISTER(MultiplayerConnectionMessageBox, &MultiplayerConnectionMessageBox::Close)

namespace {

constexpr float kRetrySeconds = 1;
/// Long enough to read that it worked.
constexpr float kLingerSeconds = 0.5F;

template <class Record>
void Track(const Record& event) {
    MyGameAnalyticsTrackerResource::myGameAnalyticsTracker()->TrackTumboEvent(event);
}

}  // namespace

void MultiplayerConnectionMessageBox::OnStart() {
    noButton->OnClick.Add(this, &MultiplayerConnectionMessageBox::No);
    yesButton->OnClick.Add(this, &MultiplayerConnectionMessageBox::Yes);
    if (NetworkManager::IsConnected()) {
        Close();
    }
}

void MultiplayerConnectionMessageBox::Show(std::string_view message, Callback<> onYes,
                                           std::string_view yesString, Callback<> onNo,
                                           std::string_view noString) {
    if (!Instance) {
        return;
    }
    Instance->text->SetText(message);
    Instance->noText->SetText(noString);
    Instance->yesText->SetText(yesString);
    Instance->body->SetActive(true);
    Instance->_onYes = std::move(onYes);
    Instance->_onNo = std::move(onNo);
    Instance->RefreshBox();
}

void MultiplayerConnectionMessageBox::_yes() {
    if (Instance) {
        Instance->Yes();
    }
}

void MultiplayerConnectionMessageBox::RefreshBox() {
    loadingIcon->SetActive(true);
    statusText->GetEntity()->SetActive(false);
    Track(PopupShownEvent{.type = text->Text()});
    Yes();
}

void MultiplayerConnectionMessageBox::Yes() {
    Track(PopupPressedEvent{.type = text->Text(), .result = "Yes"});
    _onYes();
    if (NetworkManager::IsConnected()) {
        Close();
    } else {
        NetworkManager::Instance()->Reconnect(this);
    }
}

void MultiplayerConnectionMessageBox::No() {
    Track(PopupPressedEvent{.type = text->Text(), .result = "No"});
    _onNo();
    Close();
}

void MultiplayerConnectionMessageBox::onWillConnect() {
    yesButton->GetEntity()->SetActive(false);
    noButton->GetEntity()->SetActive(false);
    loadingIcon->SetActive(true);
    statusText->GetEntity()->SetActive(true);
    statusText->SetText("Connecting");
}

void MultiplayerConnectionMessageBox::onConnected(bool result) {
    if (!result) {
        StartRoutine(Retry());
        return;
    }
    loadingIcon->SetActive(false);
    statusText->SetText("Connected");
    StartRoutine(RejoinParty());
}

Routine MultiplayerConnectionMessageBox::Retry() {
    co_await RealSeconds(kRetrySeconds);
    RefreshBox();
}

Routine MultiplayerConnectionMessageBox::RejoinParty() {
    co_await RealSeconds(kLingerSeconds);
    if (const MatchDetails& party = BackendSystem::MatchViewer::matchDetails(); !party.isFinished) {
        TFYServer::MessageHelper::SendJoinPartyRequest(party.matchId);
    }
    Close();
}
