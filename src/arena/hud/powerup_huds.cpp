/*
 * Shows power-ups in two ways: a brief report of a pack just taken, and a row of icons for the
 * packs a character holds. The report starts from a callback installed during static
 * initialization, which translates the pack type and passes it to the scene's single cell. The
 * icons are set slot by slot, each growing from nothing.
 */
#include "arena/hud/powerup_huds.h"

#include "characters/character_screens.h"
#include "characters/power_pack_type.h"
#include "engine/animation/animator.h"
#include "engine/content/register.h"
#include "engine/scene/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

REGISTER(PowerupReporter::PowerupReporterCell)
REGISTER(PowerupReporter::PowerupReporterHUD)
REGISTER(PowerupHudVariables)
REGISTER(PowerupHUD)

namespace {

// The two enums differ in names, as Attack is reported as Damage. A pack type without a
// counterpart becomes None, for which Refresh switches off all the type entities it handles.
PowerupReporter::Type ReporterType(PowerPackType type) {
    using PowerupReporter::Type;
    switch (type) {
        case PowerPackType::Health:
            return Type::Health;
        case PowerPackType::Attack:
            return Type::Damage;
        case PowerPackType::Speed:
            return Type::Speed;
        default:
            return Type::None;
    }
}

[[maybe_unused]] const bool shown = [] {
    CharacterScreens::Filled().powerUpTaken = [](PowerPackType type, float amount) {
        PowerupReporter::PowerupReporterHUD::Show(ReporterType(type), amount);
    };
    return true;
}();

}  // namespace

namespace PowerupReporter {

void PowerupReporterCell::Show() {
    entity->SetActive(true);
    Refresh();
    anim->SetTrigger("Trigger");
}

void PowerupReporterCell::Refresh() {
    // The index is the enum's value, so the list must follow the order of Type. For Speed, which
    // is 3, entry 3 is switched on and entries 1 and 2 off; empty entries are skipped.
    for (int i = 1; i < std::ssize(displayTypes); ++i) {
        if (displayTypes[i]) {
            displayTypes[i]->SetActive(i == static_cast<int>(type));
        }
    }
    // The text carries the type's name and not the amount.
    text->SetText(Format("+ {0}", EnumName(type)));
}

void PowerupReporterHUD::OnStart() {
    if (cell) {
        cell->Hide();
    }
}

void PowerupReporterHUD::Show(Type type, float value) {
    if (const Ref<PowerupReporterCell> shown = Instance()->cell) {
        // Both fields are set before the cell's Show, which refreshes the cell from them.
        shown->type = type;
        shown->value = value;
        shown->Show();
    }
}

}  // namespace PowerupReporter

void PowerupHUD::DisplayPowerUp(int index, PowerPackType type) {
    if (index < 0 || index >= std::ssize(slots)) {
        return;
    }
    // A type without an icon gives a null sprite, and the slot is still switched on.
    slots[index]->sprite = IconOf(type);
    const Ref<Entity> slot = slots[index]->GetEntity();
    // A growth still running from an earlier pack would go on changing the scale, so it is stopped
    // before the scale returns to 0.
    Tween::Cancel(slot);
    slot->SetActive(true);
    slot->SetLocalScale(Vec3(0));
    // The OutBack ease carries the slot a little past full size before it settles at 1.
    Tween::Scale(slot, Vec3(1), variables->appearDur).Eased(Ease::OutBack, variables->overShoot);
}

Ref<Sprite> PowerupHUD::IconOf(PowerPackType type) const {
    switch (type) {
        case PowerPackType::Health:
            return healthIcon;
        case PowerPackType::Attack:
            return attackIcon;
        case PowerPackType::Speed:
            return speedIcon;
        default:
            return nullptr;
    }
}
