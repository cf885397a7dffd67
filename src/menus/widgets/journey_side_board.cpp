/*
 * Wires the drawer's links and handle and puts the counts of waiting rewards on the badges. The
 * pose is static and outlasts the scene, while the key set by the screen decides which link is
 * tinted. Recounting goes through the static Instance, so callers need no reference to the board.
 */
#include "menus/widgets/journey_side_board.h"

#include "backend/viewers/user_milestones_viewer.h"
#include "backend/viewers/user_quest_viewer.h"
#include "backend/viewers/user_season_viewer.h"
#include "engine/animation/animator.h"
#include "engine/content/register.h"
#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls.h"
#include "foundation/scene_names.h"

#include "foundation/widgets/null_safe.h"
#include "menus/widgets/count_badge.h"

namespace Journey {

REGISTER(JourneySideBoard)

void JourneySideBoard::OnStart() {
    LeadTo(*quest, SceneNames::QUESTS);
    LeadTo(*seasonPass, SceneNames::BATTLE_PASS);
    LeadTo(*milestone, SceneNames::VICTORY_ROAD);
    handle->OnClick.Add(this, &JourneySideBoard::Toggle);
    Animate(startState);
    RefreshNotification();
}

// The key is compared once, as the board starts, so SetKey has to come before that for the right
// button to be tinted.
void JourneySideBoard::LeadTo(Button& button, const char* sceneName) {
    button.OnClick.Add(this, [sceneName] { Scenes::Load(sceneName); });
    if (key == sceneName) {
        GraphicExtensions::SetColor(button.Get<Graphic>(), selectedColor);
    }
}

void JourneySideBoard::Toggle() {
    const bool isOpening = startState == State::Hide;
    // Only the resting states are stored. From Hide, the animator gets HideToShow (1) while Show
    // (2) is kept, so the next board starts open instead of replaying the slide.
    startState = isOpening ? State::Show : State::Hide;
    Animate(isOpening ? State::HideToShow : State::ShowToHide);
}

void JourneySideBoard::Animate(State state) {
    animator->SetInteger("State", static_cast<int>(state));
}

void JourneySideBoard::RefreshNotification() {
    if (!Instance) {
        Log::Warning("There is no side board to refresh");
        return;
    }
    using NotificationUiExtension::ShowCount;
    ShowCount(Instance->questNotification, BackendSystem::UserQuestViewer::GetUncollected());
    ShowCount(Instance->seasonPassNotification, BackendSystem::UserSeasonViewer::GetUncollected());
    ShowCount(Instance->milestoneNotification,
              BackendSystem::UserMilestonesViewer::GetUncollected());
}

}  // namespace Journey
