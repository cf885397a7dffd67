/*
 * Counts the open parts in a shared state and runs the final callback when the count reaches 0.
 */
#include "backend/join.h"

Join::Join(Callback<> onAllDone) : state(std::make_shared<State>()) {
    state->onAllDone = std::move(onAllDone);
}

Callback<> Join::Part() {
    ++state->open;
    // The callback holds the state itself, so it may still run after the Join is gone.
    return {Owner::App(), [state = state] { state->CloseOne(); }};
}

void Join::Seal() {
    state->CloseOne();
}

void Join::State::CloseOne() {
    if (--open == 0) {
        onAllDone();
    }
}
