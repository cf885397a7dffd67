#pragma once

#include "engine/core/event.h"

namespace Landing {

/// The ways out of the landing page.
struct SceneFacade {
    Callback<> onChangeIconScreenExit;

    static void GoToGameModeSelection();
    static void GoToBattlePass();
    static void GoToSocial();
    static void GoToShop();
    static void GoToCharacterSelection();
    static void GoToVictoryRoad();

    void ShowChangeIconScreen() const;
    /// Asks for a nickname, and takes no refusal.
    static void ShowNameChangeScreen();
    /// From asking for a nickname until it is given, or the page that asked is left.
    static inline bool isAskingForName = false;
};

}  // namespace Landing
