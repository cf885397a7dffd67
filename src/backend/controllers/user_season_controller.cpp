/*
 * Changes the current season's cached record in place, through the reference that the viewer
 * returns. Free and premium rewards are remembered by index in separate lists, while the repeating
 * reward is merely counted.
 */
#include "backend/controllers/user_season_controller.h"

#include "backend/viewers/user_season_viewer.h"

using Controller = BackendSystem::UserSeasonController;

void Controller::BecomePremium() {
    UserSeasonViewer::GetCurrentUserSeason().isPremium = true;
}

void Controller::AddRepeatingCollected() {
    ++UserSeasonViewer::GetCurrentUserSeason().repeatingCollected;
}

void Controller::AddFreeCollected(int index) {
    UserSeasonViewer::GetCurrentUserSeason().collected.push_back(index);
}

void Controller::AddPremiumCollected(int index) {
    UserSeasonViewer::GetCurrentUserSeason().premiumCollected.push_back(index);
}

void Controller::SetPoints(int points) {
    UserSeasonViewer::GetCurrentUserSeason().points = points;
}

// Adds to the cached points with no limit at either end, where SetPoints replaces them.
void Controller::AddPoints(int offset) {
    UserSeasonViewer::GetCurrentUserSeason().points += offset;
}
