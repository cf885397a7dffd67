#pragma once

#include "foundation/objects/component_singleton.h"
#include "foundation/objects/upward_link.h"

class Button;

/// The road from the menus into a match.
class MultiplayerUIController : public ComponentSingleton<MultiplayerUIController> {
public:
    /// From asking the server for a match until it answers. Losing the link in between starts a
    /// match against bots.
    bool IsAttemptingMatching = false;

    /// The cover that the screen in front shows over an online search; missing where it has none.
    /// The landing page stands above the online client and connects this from its own file.
    static inline constinit UpwardLink<Ref<Entity> (*)()> findMatchingCover{
        "an online search's cover in a program without the landing page"};
    static Ref<Entity> MatchingCover() { return findMatchingCover(); }

    /// The selected mode's number on the wire.
    static int GetGameMode();

    /// Both make the button start a match against bots: only a party goes online.
    void SetPlayMultiplayerButton(Ref<Button> button);
    void SetPlayButton(Ref<Button> button);

    void GoToSinglePlayer();
    /// Asks the server for a match in the selected mode, for the party if there is one. Without a
    /// connection a party waits, and a lone player plays against bots.
    void GoToMatchMake();

    void MultiplayerMatchSuccess(int gameMode, bool isInsist);
    void MultiplayerMatchFailed();

private:
    void OnCreate() override { entity->KeepAcrossScenes(); }
    void TrackEvent(bool isSuccess);
    void TrackServerPlayInitiated(int gameMode);
};
