/*
 * Writes numbers, texts and ratios into the labels and sliders of two panels. Each part is checked
 * for null on the way, here or in a null-safe helper, and the free functions extend that check to
 * the panel itself.
 */
#include "foundation/widgets/character_huds.h"

#include "engine/content/register.h"
#include "engine/core/format.h"
#include "foundation/widgets/null_safe.h"

REGISTER(CharacterProgressionHUD)
REGISTER(CharacterExpHUD)

namespace {

void ShowNumber(Ref<Label> label, int value) {
    const std::string text = Format("{0}", value);
    // The helper receives a reference to a local string, which is gone once this function returns.
    TextLabelExtensions::NullSafeSetText(label, std::cref(text));
}

}  // namespace

void CharacterProgressionHUD::SetRank(int value) {
    ShowNumber(rank, value);
}

void CharacterProgressionHUD::SetPower(int value) {
    ShowNumber(power, value);
}

void CharacterProgressionHUD::SetMmr(int value) {
    ShowNumber(mmr, value);
}

// Moves the bar alone. The number beside it is set by SetMmr, so a changed rating needs both
// calls.
void CharacterProgressionHUD::SetFill(float normalizedValue) {
    SliderExtensions::NullSafeSetValue(mmrBar, normalizedValue);
}

namespace CharacterProgressionHudExtensions {

void SetRank(Ref<CharacterProgressionHUD> hud, int value) {
    if (hud) {
        hud->SetRank(value);
    }
}

void SetPower(Ref<CharacterProgressionHUD> hud, int value) {
    if (hud) {
        hud->SetPower(value);
    }
}

void SetMmr(Ref<CharacterProgressionHUD> hud, int value) {
    if (hud) {
        hud->SetMmr(value);
    }
}

void SetFill(Ref<CharacterProgressionHUD> hud, float normalizedValue) {
    if (hud) {
        hud->SetFill(normalizedValue);
    }
}

}  // namespace CharacterProgressionHudExtensions

void CharacterExpHUD::Refresh(float expRatio, const std::string& expFraction, bool isCanUpgrade) {
    // The arrow is set on every refresh, so a panel that is reused does not keep an old one.
    if (upgradeArrow) {
        upgradeArrow->SetActive(isCanUpgrade);
    }
    SliderExtensions::NullSafeSetValue(expBar, expRatio);
    TextLabelExtensions::NullSafeSetText(exp, std::cref(expFraction));
}

void CharacterExpHUD::Show() {
    entity->SetActive(true);
}
