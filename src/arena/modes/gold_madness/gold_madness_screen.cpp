/*
 * Holds the functions through which the bonus match reaches its screen and its cooldown; asking
 * for either before it is connected throws.
 */
#include "arena/modes/gold_madness/gold_madness_screen.h"

#include <stdexcept>

namespace GoldMadnessScreen {
namespace {

constinit Counters countersOfTheProgram;
using Hours = int (*)();
constinit Hours coolDownOfTheProgram = nullptr;

}  // namespace

void Connect(Counters counters) {
    countersOfTheProgram = counters;
}

void ConnectCoolDown(int (*hours)()) {
    coolDownOfTheProgram = hours;
}

const Counters& Shown() {
    // This one pointer stands for the whole set, so the functions have to be connected together.
    if (!countersOfTheProgram.showEnd) {
        throw std::logic_error("a bonus match in a program without its screen");
    }
    return countersOfTheProgram;
}

int CoolDownInHours() {
    if (!coolDownOfTheProgram) {
        throw std::logic_error("a bonus match in a program without its cooldown");
    }
    return coolDownOfTheProgram();
}

}  // namespace GoldMadnessScreen
