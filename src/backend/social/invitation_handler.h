#pragma once

#include "engine/core/event.h"

/// Asks the player about the oldest party invitation, and joins or declines. Each lobby screen
/// holds one as a plain member, calls `Start` when it starts, and adds `ShowInvitation` to
/// `BackendSystem::OnReceivedInvitation` while it is enabled.
class InvitationHandler : public Object {
public:
    /// The player said yes.
    Event<> OnAccept;
    /// The party has been joined.
    Event<> OnJoin;

    /// Shows an invitation that arrived on another screen.
    void Start() { ShowInvitation(); }
    /// Does nothing when none is waiting.
    void ShowInvitation();

private:
    void OnAcceptInvitaion();
    void OnDeclineInvitaion();
};
