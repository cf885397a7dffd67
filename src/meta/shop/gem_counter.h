#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

class Label;
class PointerClickObject;

/// Shows the gem balance, and leads to the shop's gems when clicked.
class GemCounter : public Component, public IPressHandler {
public:
    Ref<Label> text;
    /// Destroyed on enabling, so that players never reach the cheat.
    OptionalRef<PointerClickObject> cheatClickObj;
    int cheatAmount = 88;
    FIELDS(text, cheatClickObj, cheatAmount)

    void GoToShop();
    void Cheat();
    void OnPointerClick(const PointerEvent& event) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Show(int gems);
};
