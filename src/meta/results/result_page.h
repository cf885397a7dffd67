#pragma once

#include "meta/results/game_result_page.h"
#include "meta/results/result_widgets.h"

class IntValue;
class PlayerSessionRecordValues;

namespace TumboFray::GameResults {

/// The result of a free-for-all: the player alone, and their place.
class ResultPage : public GameResultPage {
public:
    /// The local player's room slot.
    Ref<IntValue> clientGameSessionPlayerId;
    Ref<PlayerSessionRecordValues> playerSessionRecords;
    ResultPageCharacter resultPageCharacter;
    /// On the object that holds `resultPageCharacter`'s model, which it replaces by the skin.
    Ref<PosableCharacter> posableCharacter;
    std::vector<Ref<Entity>> winEffects;
    std::vector<Ref<Entity>> loseEffects;
    FIELDS_WITH_BASE(GameResultPage, clientGameSessionPlayerId, playerSessionRecords,
                     resultPageCharacter, posableCharacter, winEffects, loseEffects)

private:
    void OnStart() override;
    void ShowResultEffects() const;
};

}  // namespace TumboFray::GameResults
