/*
 * Opens the power-ball picker from a script with the given count, which must start with a whole
 * number, and waits for its scene.
 */
#include "menus/characters/power_balls_controller.h"
#include "rig/rig.h"
#include "rig/script.h"

namespace {

void OfferShards(Rig& rig, const std::string& count) {
    PowerBalls::PowerBallsController::Show({.PowerBalls = std::stoi(count)});
    rig.UntilScene(PowerBalls::PowerBallsController::SCENE_NAME);
}

const ScriptStep kPickerSteps[] = {
    {"offer shards", OfferShards},
};

}  // namespace
