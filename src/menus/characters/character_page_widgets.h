#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "foundation/data/character_entries.h"

class Button;
class CharacterInfoMenu;
class Image;
class Label;

struct CharacterUpgradeHUD {
    Ref<Label> cost;
    Ref<Entity> currencyIcon;
    Ref<Button> upgradeButton;
    FIELDS(cost, currencyIcon, upgradeButton)
};

class RatingProgressCell : public Component {
public:
    OptionalRef<Image> image;
    FIELDS(image)

    void SetFillAmount(float amount);
};

/// Shows a rating on the cells below it, to the nearest half cell.
class RatingProgressBar : public Component {
public:
    void SetRatio(float ratio);
};

struct RatingProgressBars {
    Ref<RatingProgressBar> attack;
    Ref<RatingProgressBar> health;
    Ref<RatingProgressBar> speed;
    FIELDS(attack, health, speed)

    void SetValues(const CharacterEntries::Entry& entry) const;
};

/// Tells the player what an upgrade is short of.
struct InsufficientPopup {
    struct Situation {
        std::string key;
        std::string display;
        FIELDS(key, display)
    };

    Ref<Entity> popup;
    Ref<Label> text;
    Ref<Button> closeButton;
    std::vector<Situation> situations;
    FIELDS(popup, text, closeButton, situations)

    void Show(std::string_view situationKey) const;
    void Hide() const { popup->SetActive(false); }
};

/// Makes the button beside it step through the roster.
class CharacterInfoNextButton : public Component {
public:
    virtual bool IsNext() const { return true; }

private:
    void OnStart() override;
};

class CharacterInfoPrevButton : public CharacterInfoNextButton {
public:
    bool IsNext() const override { return false; }
};

/// The character page's developer panel.
struct CharacterInfoCheat {
    OptionalRef<Button> button;
    FIELDS(button)

    /// Destroys the button, so that players never reach the cheat.
    void Init(Ref<CharacterInfoMenu> page);
    void AddExp() const;

    Ref<CharacterInfoMenu> menu;
};
