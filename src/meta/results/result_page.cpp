/*
 * Opens the free-for-all result: the shared page setup comes first, then the effects and the
 * character, posed for a victory or a defeat.
 */
#include "meta/results/result_page.h"

#include "analytics/game/player_session_record.h"
#include "arena/match/game_end_hook_respond.h"
#include "backend/records/missions.h"
#include "engine/content/register.h"
#include "engine/core/time.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "foundation/progression/increment_table.h"
#include "foundation/widgets/posable_character.h"

namespace TumboFray::GameResults {

REGISTER(ResultPage)

void ResultPage::OnStart() {
    Init();
    Time::SetScale(1);
    ShowResultEffects();
    // Must precede `Change`: this `Init` destroys the children of its parent, and a skin already
    // placed there would go with them.
    resultPageCharacter.Init(IsWin());
    const auto& record = playerSessionRecords->value.at(clientGameSessionPlayerId->value);
    posableCharacter->Change(record->value.posableName);
    posableCharacter->AnimationTrigger(TriggerFor(IsWin()));
}

void ResultPage::ShowResultEffects() const {
    // Both lists are set either way, so it does not matter how the scene left them.
    for (const Ref<Entity>& effect : winEffects) {
        effect->SetActive(IsWin());
    }
    for (const Ref<Entity>& effect : loseEffects) {
        effect->SetActive(!IsWin());
    }
}

}  // namespace TumboFray::GameResults
