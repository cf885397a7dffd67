/*
 * Shows, hides and fills the cards of the reward page, and picks row templates and pictures for
 * its summary. Plain pages only switch their body and play effects, as their owner fills them in.
 * The cards derived from `CollectRewardBase` write their own text and picture from the item. The
 * `Picture` methods serve both a card and its summary row, so the two match.
 */
#include "meta/rewards/reward_pages.h"

#include "engine/animation/animator.h"
#include "engine/content/register.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/data/game_mode_data.h"
#include "foundation/gacha_item.h"
#include "foundation/helpers/string_extensions.h"
#include "foundation/sound/sound_so.h"
#include "foundation/values/character_skins.h"
#include "meta/emotes/emote_set.h"

REGISTER(SummaryCell)
REGISTER(CollectRewardCurrency)
REGISTER(CollectRewardEmote)
REGISTER(CollectRewardGameMode)
REGISTER(CollectRewardSkin)

void CollectReward::Page::Show(bool isShow) {
    body->SetActive(isShow);
    // Sound and animation are optional here, and hiding plays neither.
    if (isShow && sound) {
        sound->PlaySound();
    }
    if (isShow && animation) {
        animation->Play(clip);
    }
}

Ref<SummaryCell> CollectReward::SummaryPage::TemplateFor(const GachaItem& item) const {
    switch (item.type) {
        case GachaItemType::Shards:
            return shardTemplate;
        case GachaItemType::Coins:
            return coinTemplate;
        case GachaItemType::Gems:
            // A scene without a template for gems, emotes or skins falls back to the unlock row;
            // shard and coin templates have no such fallback.
            return gemTemplate ? gemTemplate : unlockTemplate;
        case GachaItemType::Emote:
            return emoteTemplate ? emoteTemplate : unlockTemplate;
        case GachaItemType::Skin:
            return skinTemplate ? skinTemplate : unlockTemplate;
        default:
            return unlockTemplate;
    }
}

void CollectRewardBase::Show(bool isShow) {
    entity->SetActive(isShow);
    if (isShow) {
        sound->PlaySound();
        animation->Play("show");
    }
}

void CollectRewardBase::Populate(const GachaItem& item) {
    text->SetText(item.value);
}

void CollectRewardCurrency::Populate(const GachaItem& item) {
    // Does not call the base, which would show `value`; a currency is described by its amount.
    text->SetText(std::to_string(item.amount));
}

void CollectRewardEmote::Populate(const GachaItem& item) {
    CollectRewardBase::Populate(item);
    image->sprite = Picture(item);
}

Ref<Sprite> CollectRewardEmote::Picture(const GachaItem& item) const {
    return emoteSet->GetSprite(item.value);
}

void CollectRewardGameMode::Populate(const GachaItem& item) {
    const GameModeData& mode = GameModeDataArrayExtension::Get(gameModeDataArray, item.gameMode);
    text->SetText(mode.display);
    image->sprite = mode.icon;
}

void CollectRewardSkin::Populate(const GachaItem& item) {
    CollectRewardBase::Populate(item);
    image->sprite = Picture(item);
}

Ref<Sprite> CollectRewardSkin::Picture(const GachaItem& item) const {
    Ref<Sprite> portrait;
    // The search runs through all characters without stopping at a match, so if two have a skin
    // with this key, the later one's portrait is used. Without a match the result stays empty, and
    // the summary then shows its placeholder.
    for (const CharacterSkins& character : characterSkinCollection->value.characterSkins) {
        const auto skin = std::ranges::find_if(character.skins, [&](const Skin& candidate) {
            return StringExtensions::IsSameKey(candidate.key, item.value);
        });
        if (skin != character.skins.end()) {
            portrait = skin->portrait;
        }
    }
    return portrait;
}
