#pragma once

#include <memory>

#include "engine/core/event.h"

/// Waits for several backend calls that run side by side, and may answer in any order or at once.
class Join {
public:
    explicit Join(Callback<> onAllDone);

    /// The callback for one more call. It must be called at most once.
    Callback<> Part();
    /// Says that there are no more parts. `onAllDone` cannot run before this.
    void Seal();

private:
    struct State {
        /// The unfinished parts, and one for the seal.
        int open = 1;
        Callback<> onAllDone;

        void CloseOne();
    };

    std::shared_ptr<State> state;
};
