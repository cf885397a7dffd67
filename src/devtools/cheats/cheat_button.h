#pragma once

#include "menus/widgets/developer_button.h"

/// The roster's developer button. It removes itself, so that players never reach its action.
class CheatButton : public DeveloperButton {
public:
    void Init(const Callback<>& action) override;
};
