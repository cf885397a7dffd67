#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"

class Button;
class CanvasGroup;
class CharacterEntries;
class IncrementTable;
class Label;
class ScrollView;
class SelectCharacterButton;

namespace PowerBalls {

/// Gets the key of the picked character.
using ShardDelegate = Callback<const std::string&>;

/// Exactly one of the two callbacks runs.
struct ShowPowerBallsRequest {
    Callback<> OnExit;
    ShardDelegate OnShard;
    /// How many are on offer.
    int PowerBalls = 0;
};

/// Asks which character a reward of power balls goes to. Claiming it is the caller's business.
class PowerBallsController : public Component {
public:
    static constexpr const char* SCENE_NAME = "Shards";

    Ref<CanvasGroup> canvasGroup;
    Ref<Button> backButton;
    Ref<Button> okButton;
    /// Its text is the format for the number of power balls.
    Ref<Label> powerBallsText;
    Ref<ScrollView> scrollRect;
    Ref<SelectCharacterButton> template_;
    Ref<Entity> parent;
    Ref<CharacterEntries> characters;
    Ref<IncrementTable> mmrToRankTable;
    Ref<IncrementTable> expToLevelTable;
    Ref<IncrementTable> costToLevelTable;
    FIELDS(canvasGroup, backButton, okButton, powerBallsText, scrollRect, template_, parent,
           characters, mmrToRankTable, expToLevelTable, costToLevelTable)

    /// Opens the picker over the present screen.
    static void Show(ShowPowerBallsRequest request);
    static void Close();

    void PickCharacter(const std::string& key);
    void ShardCharacter();
    void Exit();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;

    /// Empty from the answer on, so that a second tap in the same frame finds nothing to answer.
    static inline std::optional<ShowPowerBallsRequest> r = ShowPowerBallsRequest();
    std::string characterToShard;
    std::vector<Ref<SelectCharacterButton>> buttons;
};

}  // namespace PowerBalls
