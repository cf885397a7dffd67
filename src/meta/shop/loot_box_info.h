#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

class Button;
class Label;
class SfxSO;

namespace TumboFray::Shop {

/// The small button on a chest's cell that shows what the chest may hold.
class ShowLootBoxInfoButton : public Component {
public:
    OptionalRef<SfxSO> sfxSO;
    FIELDS(sfxSO)

    /// Told the tier of the chest whose odds were asked for.
    static inline Event<int> ClickDelegate;
    static void OnClick(Callback<int> handler) { ClickDelegate.Add(std::move(handler)); }
    static void RemoveOnClick(Owner owner) { ClickDelegate.Remove(owner); }

    /// A tier of 0 hides the button: the cell is no chest.
    void Init(int tier);

private:
    void OnStart() override;

    int _tier = 0;
};

struct LootBoxInfoCell {
    OptionalRef<Label> text;
    FIELDS(text)
};

namespace LootBoxInfoCellExtenstions {
void Set(const LootBoxInfoCell& cell, const std::string& text);
}

/// The odds of a chest: its experience and coins, and the chance of a new character by rarity.
class LootBoxInfo : public Component {
public:
    OptionalRef<Button> closeButton;
    OptionalRef<Entity> body;
    LootBoxInfoCell powerballs;
    LootBoxInfoCell gold;
    LootBoxInfoCell uncommon;
    LootBoxInfoCell rare;
    LootBoxInfoCell epic;
    FIELDS(closeButton, body, powerballs, gold, uncommon, rare, epic)

    void Show(const std::string& powerBalls, const std::string& coins,
              const std::string& uncommonText, const std::string& rareText,
              const std::string& epicText);
    void Close();

private:
    void OnStart() override;
};

/// The shares, in percent, of each rarity that a chest shows. The share of a rarity with nothing
/// left to find moves up to the next.
struct RarityOdds {
    float uncommon = 0;
    float rare = 0;
    float epic = 0;
};
RarityOdds ShiftedOdds(RarityOdds chances, bool hasUncommon, bool hasRare, bool hasEpic);

}  // namespace TumboFray::Shop
