/*
 * Declares two views of power-ups: a scene-wide reporter with a single cell, and the slots of one
 * character, which implement an interface of the character code. The reporter stores what was
 * taken in its cell and then shows it, while the slots read their timing from an asset.
 */
#pragma once

#include "characters/character_bars.h"
#include "characters/power_pack_type.h"
#include "engine/content/asset.h"
#include "foundation/objects/scene_singleton.h"

class Animator;
class Image;
class Label;
class Sprite;

namespace PowerupReporter {

// The values 0 to 3 serve as indices into a cell's displayTypes, so the order here and there must
// agree.
enum class Type { None, Health, Damage, Speed };

class PowerupReporterCell : public Component {
public:
    Ref<Animator> anim;
    Ref<Label> text;
    /// One for each type, of which the first is left alone.
    std::vector<OptionalRef<Entity>> displayTypes;
    FIELDS(anim, text, displayTypes)

    Type type = Type::None;
    // Set together with the type before Show is called.
    float value = 0;

    void Show();
    void Hide() { entity->SetActive(false); }
    // Brings the entities and the text in line with the type, without starting the animation.
    void Refresh();
};

/// Tells the local player which power pack it has taken.
class PowerupReporterHUD : public SceneSingleton<PowerupReporterHUD> {
public:
    Ref<PowerupReporterCell> cell;
    FIELDS(cell)

    static void Show(Type type, float value);

private:
    void OnCreate() override { instance = this; }
    void OnStart() override;
};

}  // namespace PowerupReporter

class PowerupHudVariables : public Asset {
public:
    // How long a slot takes to grow from nothing to full size.
    float appearDur = 0.125F;
    // The larger this is, the further a slot grows past full size before it settles.
    float overShoot = 1.5F;
    FIELDS(appearDur, overShoot)
};

/// The power-ups that a character holds.
class PowerupHUD : public PowerupSlots {
public:
    Ref<PowerupHudVariables> variables;
    // Indexed by the caller's slot number; DisplayPowerUp ignores a number outside the list.
    std::vector<Ref<Image>> slots;
    Ref<Sprite> attackIcon;
    Ref<Sprite> speedIcon;
    Ref<Sprite> healthIcon;
    FIELDS(variables, slots, attackIcon, speedIcon, healthIcon)

    void Show(bool isShow) override { entity->SetActive(isShow); }
    void DisplayPowerUp(int index, PowerPackType type) override;

private:
    Ref<Sprite> IconOf(PowerPackType type) const;
};
