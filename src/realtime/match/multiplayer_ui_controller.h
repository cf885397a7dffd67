#pragma once

#include "foundation/objects/component_singleton.h"

/// The road from the menus into a match.
class MultiplayerUIController : public ComponentSingleton<MultiplayerUIController> {
public:
    /// From asking the server for a match until it answers. Losing the link in between starts a
    /// match against bots.
    bool IsAttemptingMatching = false;

    void GoToSinglePlayer();

private:
    void OnCreate() override { entity->KeepAcrossScenes(); }
};
