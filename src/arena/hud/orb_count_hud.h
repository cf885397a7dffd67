#pragma once

#include "engine/scene/component.h"

class Animator;
class Label;
class OrbCarrier;

/// The number of orbs over a character, with a popup for each gain and loss.
class OrbCountHUD : public Component {
public:
    Ref<Label> text;
    /// The popup moves to the canvas tagged "CanvasAnimated", to outlast the label being hidden.
    Ref<Animator> addRemoveGemAnim;
    Ref<Label> addRemoveGemText;
    FIELDS(text, addRemoveGemAnim, addRemoveGemText)

    void SetCount(int count);
    void Show(bool isShow) { entity->SetActive(isShow); }

private:
    void OnDestroy() override;
    void PlacePopup();

    int current = 0;
};

/// Keeps a character's orb label up to date, and hidden while it carries none.
class OrbCountTarget : public Component {
public:
    Ref<OrbCountHUD> myOrbCountHUD;
    Ref<OrbCarrier> myOrbCarrier;
    FIELDS(myOrbCountHUD, myOrbCarrier)

private:
    void OnStart() override;
    void ShowCount(int count);
};

/// Shows one warning for each small number of orbs.
class LowOrbWarningCanvas : public Component {
public:
    static inline Ref<LowOrbWarningCanvas> instance;

    /// For 1, 2, 3... orbs.
    std::vector<Ref<Entity>> warnings;
    FIELDS(warnings)

    static void SetOrbCount(int orbCount);

private:
    void OnCreate() override { instance = this; }
};
