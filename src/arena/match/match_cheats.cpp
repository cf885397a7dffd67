/*
 * Keeps one panel function for the program and passes it a match's win and loss callbacks when
 * set.
 */
#include "arena/match/match_cheats.h"

namespace MatchCheats {
namespace {

constinit Panel panelOfTheProgram = nullptr;

}  // namespace

void SetPanel(Panel panel) {
    panelOfTheProgram = panel;
}

void Offer(Callback<> win, Callback<> lose) {
    if (panelOfTheProgram) {
        panelOfTheProgram(std::move(win), std::move(lose));
    }
}

}  // namespace MatchCheats
