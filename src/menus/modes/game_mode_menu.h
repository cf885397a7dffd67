#pragma once

#include <string>

#include "backend/records/game_mode.h"
#include "backend/social/invitation_handler.h"
#include "foundation/objects/scene_objects.h"

class Button;
class GameModeDataArray;
class Image;
class Label;
struct GameModeData;
struct Map;

namespace GameModeScreen {

class GameModeMenu;
class SelectGameModeButton;

class GameModeMenuObject : public SceneObject<GameModeMenu> {};
using GameModeMenuObjects = SceneObjects<GameModeMenuObject, GameModeMenu>;

/// Covers the modes for the members of a party, whose host chooses for them.
class NonHostBlocker : public GameModeMenuObject {
public:
    void Init(Ref<GameModeMenu> menu) override;
};

/// The box with a map's plan and its mode's rules.
struct MapInfo {
    Ref<Entity> root;
    Ref<Button> closeButton;
    Ref<Label> mapNameText;
    Ref<Label> gameModeText;
    Ref<Label> rulesText;
    Ref<Image> mapImage;
    FIELDS(root, closeButton, mapNameText, gameModeText, rulesText, mapImage)

    void Show(const GameModeData& mode, const Map& map) const;
    void Hide() const { root->SetActive(false); }
};

/// The screen on which the player picks the mode to play.
class GameModeMenu : public Component {
public:
    static constexpr const char* SCENE_NAME = "Select Game Mode";
    /// The menu tutorial that ends with the player's first change of mode.
    static constexpr const char* TUTORIAL_KEY = "GameMode";

    /// Developer controls, which the screen hides and never binds.
    struct Cheats {
        OptionalRef<Entity> panel;
        OptionalRef<Button> cheatButton;
        OptionalRef<Button> progressionButton;
        FIELDS(panel, cheatButton, progressionButton)
    };

    Ref<GameModeDataArray> gameModeDataArray;
    GameModeMenuObjects gameModeMenuObjects;
    MapInfo mapInfo;
    Ref<Button> backButton;
    Ref<SelectGameModeButton> orbRushButton;
    Ref<SelectGameModeButton> battleRoyaleButton;
    Ref<SelectGameModeButton> payloadButton;
    Ref<SelectGameModeButton> rpsButton;
    Cheats cheats;
    FIELDS(gameModeDataArray, gameModeMenuObjects, mapInfo, backButton, orbRushButton,
           battleRoyaleButton, payloadButton, rpsButton, cheats)

    /// The party, as it was when the screen opened.
    bool isFinished = true;
    bool isClientInParty = false;
    bool isClientPartyHost = false;

    /// Selects the mode in the cache at once, and tells the backend without waiting for it.
    static void StoreSelection(const std::string& key);

    void SelectMode(const std::string& key);
    void ShowInfo(const std::string& modeKey, int mapIndex);
    void ToPreviousScene();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void LoadButton(GameMode mode);
    void ButtonLoop();
    Ref<SelectGameModeButton> ButtonOf(GameMode mode) const;

    InvitationHandler invitationHandler;
};

}  // namespace GameModeScreen
