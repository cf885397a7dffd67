#pragma once

#include "engine/ui/pointer.h"
#include "foundation/objects/scene_singleton.h"

class Label;
class PointerClickObject;

/// Shows the coin balance, and leads to the shop's coins when clicked. Screens place it as the
/// template "ui/coin_pill".
class UserCoinText : public SceneSingleton<UserCoinText>, public IPressHandler {
public:
    Ref<Label> ui;
    /// Destroyed on enabling, so that players never reach the cheat.
    OptionalRef<PointerClickObject> cheatClickObj;
    int cheatAmount = 888;
    FIELDS(ui, cheatClickObj, cheatAmount)

    /// Shows the cached balance; does nothing in a scene without a counter.
    static void Refresh();

    void SetValue(int value);
    void Cheat();
    void OnPointerClick(const PointerEvent& event) override;

private:
    void OnCreate() override { instance = this; }
    void OnEnable() override;
    void OnDisable() override;
};
