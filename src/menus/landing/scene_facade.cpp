/*
 * Loads the scenes that the landing page leads to and opens its popups. The scene changes keep no
 * state. The nickname request runs in steps: it raises a flag, loads a blocker scene on top, shows
 * the page once that is loaded, and undoes both when the page reports back.
 */
#include "menus/landing/scene_facade.h"

#include "engine/scene/scenes.h"
#include "foundation/scene_names.h"
#include "menus/characters/select_character_scene.h"
#include "menus/modes/game_mode_menu.h"
#include "menus/popups/change_icon_screen.h"
#include "menus/popups/set_nickname_page.h"
#include "menus/social/social_screen.h"
#include "meta/shop/controller.h"

namespace Landing {

void SceneFacade::GoToGameModeSelection() {
    Scenes::Load(GameModeScreen::GameModeMenu::SCENE_NAME);
}

void SceneFacade::GoToBattlePass() {
    Scenes::Load(SceneNames::BATTLE_PASS);
}

void SceneFacade::GoToSocial() {
    Scenes::Load(TumboFray::Social::Controller::SCENE_NAME);
}

void SceneFacade::GoToShop() {
    Scenes::Load(TumboFray::Shop::Controller::SCENE_NAME);
}

void SceneFacade::GoToCharacterSelection() {
    Scenes::Load(SelectCharacter::SelectCharacterScene::SCENE_NAME);
}

void SceneFacade::GoToVictoryRoad() {
    Scenes::Load(SceneNames::VICTORY_ROAD);
}

void SceneFacade::ShowChangeIconScreen() const {
    ChangeIconScreen::Show(onChangeIconScreenExit);
}

void SceneFacade::ShowNameChangeScreen() {
    // Static, so that the nested lambdas can use it without a capture.
    static constexpr const char* kBlocker = "Blocker";
    const auto askForName = [](bool) {
        SetNicknamePage::Show({Owner::App(),
                               [] {
                                   isAskingForName = false;
                                   Scenes::Unload(kBlocker);
                               }},
                              false);
    };
    // Raised before the load starts, so that the request already counts as running while the
    // blocker is still loading and no page is visible yet.
    isAskingForName = true;
    Scenes::LoadAdditive(kBlocker, {Owner::App(), askForName});
}

}  // namespace Landing
