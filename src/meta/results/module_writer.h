#pragma once

#include "engine/core/object.h"

namespace TumboFray::GameResults {

/// Stores what a match means to the feature modules, and then leads to the landing page.
class ModuleWriter : public Object {
public:
    bool isWin = false;

    void Process();

private:
    void ProcessInternal();
    void ProcessVictory();
    void ProcessKnockback();
    void GoToMainMenuWhenOkay(bool& flag);

    bool isDoneKnockback = false;
    bool isDoneVictory = false;
};

}  // namespace TumboFray::GameResults
