#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

// What the reward page shows, one at a time: the chest, a card for each kind of item, the summary.

class Animator;
class CharacterSkinCollectionValues;
class EmoteSetValues;
class GameModeDataArray;
class Image;
class Label;
class SfxSO;
class Slider;
class Sprite;
struct GachaItem;

namespace TumboFray::UI::Scatter {
class ScatterUI;
}

class ICollectRewardPage {
public:
    virtual ~ICollectRewardPage() = default;
    virtual void Show(bool isShow) = 0;
    virtual void Populate(const GachaItem& item) = 0;
};

/// One item in the summary of a chest.
class SummaryCell : public Component {
public:
    Ref<Label> text;
    /// A row with a fixed picture has none.
    OptionalRef<Image> protrait;
    FIELDS(text, protrait)
};

namespace CollectReward {

/// A page that the reward page fills in itself.
struct Page : ICollectRewardPage {
    OptionalRef<SfxSO> sound;
    Ref<Entity> body;
    OptionalRef<Animator> animation;
    /// The state of `animation` that showing the page plays.
    std::string clip = "show";
    FIELDS(sound, body, animation, clip)

    void Show(bool isShow) override;
    void Populate(const GachaItem&) override {}
};

struct ChestPage : Page {
    /// The chests by tier. Tier 0 is no chest, so the first entry is not used.
    std::vector<OptionalRef<Entity>> tiers;
    FIELDS_WITH_BASE(Page, tiers)
};

struct CoinPage : Page {
    Ref<Label> text;
    FIELDS_WITH_BASE(Page, text)
};

struct ItemsRemainingHUD : Page {
    Ref<Label> text;
    FIELDS_WITH_BASE(Page, text)
};

struct ShardPage : Page {
    /// Seconds until the shards set off for the bar.
    float scatterDelay = 2;
    Ref<Image> portrait;
    Ref<Label> text;
    Ref<Label> characterText;
    Ref<Label> progressText;
    Ref<Label> rarityText;
    Ref<Slider> progress;
    Ref<SfxSO> progressSound;
    Ref<TumboFray::UI::Scatter::ScatterUI> scatterUI;
    FIELDS_WITH_BASE(Page, scatterDelay, portrait, text, characterText, progressText, rarityText,
                     progress, progressSound, scatterUI)
};

struct SummaryPage : Page {
    Ref<Entity> parent;
    Ref<SummaryCell> coinTemplate;
    Ref<SummaryCell> shardTemplate;
    /// A new character's row, and that of every kind without a template of its own.
    Ref<SummaryCell> unlockTemplate;
    OptionalRef<SummaryCell> gemTemplate;
    OptionalRef<SummaryCell> emoteTemplate;
    OptionalRef<SummaryCell> skinTemplate;
    FIELDS_WITH_BASE(Page, parent, coinTemplate, shardTemplate, unlockTemplate, gemTemplate,
                     emoteTemplate, skinTemplate)

    /// The row template for an item of this kind.
    Ref<SummaryCell> TemplateFor(const GachaItem& item) const;
};

struct UnlockPage : Page {
    Ref<Image> portrait;
    Ref<Label> rarityText;
    Ref<Label> text;
    FIELDS_WITH_BASE(Page, portrait, rarityText, text)
};

}  // namespace CollectReward

/// A card that fills itself in from its item.
class CollectRewardBase : public Component, public ICollectRewardPage {
public:
    Ref<SfxSO> sound;
    Ref<Animator> animation;
    Ref<Label> text;
    FIELDS(sound, animation, text)

    void Show(bool isShow) override;
    void Populate(const GachaItem& item) override;
};

class CollectRewardCurrency : public CollectRewardBase {
public:
    void Populate(const GachaItem& item) override;
};

class CollectRewardEmote : public CollectRewardBase {
public:
    Ref<EmoteSetValues> emoteSet;
    Ref<Image> image;
    FIELDS_WITH_BASE(CollectRewardBase, emoteSet, image)

    void Populate(const GachaItem& item) override;
    /// The emote's own picture; none when the set lacks it.
    Ref<Sprite> Picture(const GachaItem& item) const;
};

class CollectRewardGameMode : public CollectRewardBase {
public:
    Ref<GameModeDataArray> gameModeDataArray;
    Ref<Image> image;
    FIELDS_WITH_BASE(CollectRewardBase, gameModeDataArray, image)

    void Populate(const GachaItem& item) override;
};

class CollectRewardSkin : public CollectRewardBase {
public:
    Ref<CharacterSkinCollectionValues> characterSkinCollection;
    Ref<Image> image;
    FIELDS_WITH_BASE(CollectRewardBase, characterSkinCollection, image)

    void Populate(const GachaItem& item) override;
    /// The skin's portrait; none when no character has it.
    Ref<Sprite> Picture(const GachaItem& item) const;
};
