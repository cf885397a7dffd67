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
};

}  // namespace Landing
