#pragma once

#include "foundation/widgets/game_button.h"
#include "menus/landing/content_locker.h"

/// Closes the party invitation panel, which puts its action under `KEY` while it is enabled.
class InviteModalCloseButton : public GameButton {
public:
    static constexpr const char* KEY = "Close Invite Modal";

    InviteModalCloseButton() { GameButton::SetKey(KEY); }
};

/// The button that leads to the friends screen.
class SocialButton : public Component {
public:
    ContentLocker contentLocker;
    FIELDS(contentLocker)

private:
    void OnStart() override { contentLocker.Start(); }
};
