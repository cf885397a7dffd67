/*
 * Lets the player pick one owned character to receive power balls, and reports the choice to
 * whoever opened the page. Show stores the request and loads the scene over the present one; OK or
 * back then calls one of the request's two callbacks, and Close drops the request and unloads the
 * scene.
 */
#include "menus/characters/power_balls_controller.h"

#include "engine/content/register.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "engine/ui/scroll_view.h"
#include "foundation/helpers/scene_manager_helper.h"
#include "foundation/helpers/string_extensions.h"
#include "foundation/progression/increment_table.h"
#include "menus/characters/select_character_button.h"

REGISTER(PowerBalls::PowerBallsController)

namespace PowerBalls {

void PowerBallsController::Show(ShowPowerBallsRequest request) {
    // Stored before the load, since OnStart reads the ball count from it.
    r = std::move(request);
    SceneManagerHelper::TryLoadSceneAdditive(SCENE_NAME);
}

void PowerBallsController::Close() {
    r.reset();
    SceneManagerHelper::TryUnloadSceneAsync(SCENE_NAME);
}

void PowerBallsController::OnEnable() {
    okButton->OnClick.Add(this, &PowerBallsController::ShardCharacter);
    backButton->OnClick.Add(this, &PowerBallsController::Exit);
}

void PowerBallsController::OnDisable() {
    okButton->OnClick.Remove(this);
    backButton->OnClick.Remove(this);
}

void PowerBallsController::OnStart() {
    buttons = SelectCharacterButton::CreateArray(
        parent, nullptr, template_, characters, {this, &PowerBallsController::PickCharacter},
        mmrToRankTable, expToLevelTable, costToLevelTable, /*highlightSelected=*/false,
        /*isShowLocked=*/false, /*isShowQuestGuide=*/false);
    canvasGroup->interactable = true;
    // Hidden until PickCharacter has run, so OK cannot be pressed without a character chosen.
    okButton->GetEntity()->SetActive(false);
    powerBallsText->SetFormatted(r ? r->PowerBalls : 0);
    scrollRect->SetNormalizedPosition(Vec2(0));
}

void PowerBallsController::PickCharacter(const std::string& key) {
    for (const Ref<SelectCharacterButton>& button : buttons) {
        // Goes through all buttons, so the highlight of an earlier pick is cleared too.
        button->highlight->SetActive(StringExtensions::IsSameKey(button->CharacterName, key));
    }
    characterToShard = key;
    okButton->GetEntity()->SetActive(true);
}

void PowerBallsController::ShardCharacter() {
    if (r) {
        // The callback comes before Close, which discards the request that holds it.
        r->OnShard(characterToShard);
    }
    Close();
}

void PowerBallsController::Exit() {
    if (r) {
        r->OnExit();
    }
    Close();
}

}  // namespace PowerBalls
