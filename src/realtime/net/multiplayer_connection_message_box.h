#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "realtime/net/network_listener.h"

class Button;
class Label;

/// Reconnects to the realtime server, every second until that works, and shows how it is going.
class MultiplayerConnectionMessageBox : public Component, public TFYServer::NetworkListener {
public:
    Ref<Entity> body;
    Ref<Label> text;
    Ref<Label> yesText;
    Ref<Label> noText;
    Ref<Label> statusText;
    Ref<Entity> loadingIcon;
    Ref<Button> yesButton;
    Ref<Button> noButton;
    FIELDS(body, text, yesText, noText, statusText, loadingIcon, yesButton, noButton)

    /// The box created last.
    static inline Ref<MultiplayerConnectionMessageBox> Instance;

    /// Opens nothing: a lost link alone is no reason to interrupt a player who can play offline.
    static void Show() {}
    /// Opens the box, which starts to reconnect without waiting for an answer.
    static void Show(std::string_view message, Callback<> onYes, std::string_view yesString,
                     Callback<> onNo, std::string_view noString);
    /// `Yes` on the instance, if there is one.
    static void _yes();

    void RefreshBox();
    void Yes();
    void No();
    void Close() { body->SetActive(false); }

    void onWillConnect() override;
    void onConnected(bool result) override;
    void onMessageSent(bool) override {}

private:
    void OnCreate() override { Instance = this; }
    void OnStart() override;
    Routine Retry();
    Routine RejoinParty();

    Callback<> _onYes;
    Callback<> _onNo;
};
