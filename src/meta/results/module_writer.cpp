/*
 * Writes the match's outcome to the feature modules behind the loading overlay, then loads the
 * landing page. The victory and knockback parts each raise a flag when done, and the one that
 * finishes last loads the scene. `isWin` must be set before `Process`.
 */
#include "meta/results/module_writer.h"

#include "analytics/game/session_recorder.h"
#include "backend/backend_system.h"
#include "backend/loading/loading_overlay.h"
#include "backend/records/user_characters.h"
#include "foundation/helpers/scene_manager_helper.h"
#include "foundation/scene_names.h"
#include "meta/modules/knockback_counter_module.h"
#include "meta/modules/victory_challenge_module.h"
#include "meta/modules/welcome_challenge_module.h"

namespace TumboFray::GameResults {

void ModuleWriter::Process() {
    LoadingOverlay::ShowScene({this, &ModuleWriter::ProcessInternal});
}

void ModuleWriter::ProcessInternal() {
    // Victory goes first because a defeat only raises its flag and does not check for the scene;
    // the knockback answer that follows does.
    ProcessVictory();
    ProcessKnockback();
    // Not waited for: no flag depends on it.
    WelcomeChallenge::WelcomeChallengeModule::Instance()->RetrievePoints();
}

void ModuleWriter::ProcessVictory() {
    if (!isWin) {
        isDoneVictory = true;
        return;
    }
    VictoryChallenge::VictoryChallengeModule::Instance()->Win(
        {this, [this] { GoToMainMenuWhenOkay(isDoneVictory); }});
}

void ModuleWriter::ProcessKnockback() {
    const auto counter = Modules::KnockbackCounter::KnockbackCounterModule::Instance();
    counter->Add(BackendSystem::UserCharacters().selected,
                 SessionRecorder::GetKnockEnemiesToWallsCount());
    counter->Write({this, [this] { GoToMainMenuWhenOkay(isDoneKnockback); }});
}

void ModuleWriter::GoToMainMenuWhenOkay(bool& flag) {
    flag = true;
    if (isDoneKnockback && isDoneVictory) {
        SceneManagerHelper::TryLoadScene(SceneNames::LANDING_PAGE);
    }
}

}  // namespace TumboFray::GameResults
