/*
 * Draws one tier of the season pass and reports presses on its free and premium rewards. A group
 * picks the reward widget whose key matches and passes the text to it, so SetReward must come
 * before SetText. Claimable and claimed states are set separately, and together they decide
 * whether the lock shows.
 */
#include "menus/season_pass/season_pass_cell.h"

#include "engine/content/register.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/values/character_skins.h"
#include "meta/emotes/emote_set.h"

REGISTER(SeasonPassCellReward)
REGISTER(SeasonPassCellEmote)
REGISTER(SeasonPassCellSkin)
REGISTER(SeasonPassCell)
REGISTER(SeasonPassRepeatingReward)

namespace {

bool IsSameIgnoringCase(std::string_view a, std::string_view b) {
    return Strings::ToLower(a) == Strings::ToLower(b);
}

}  // namespace

void SeasonPassCellReward::SetText(const std::string& display) {
    // A failure to set the label is logged and goes no further, so the emote or skin lookup that
    // follows still runs.
    try {
        text->SetText(display);
    } catch (const std::exception& error) {
        Log::Warning(error.what());
    }
}

void SeasonPassCellEmote::SetText(const std::string& display) {
    SeasonPassCellReward::SetText(display);
    for (const Emote& emote : emoteSets->value.emotes) {
        // A match without a template is passed over, so it ends in the warning below unless a
        // later set entry fits.
        if (IsSameIgnoringCase(emote.key, display) && emote.template_) {
            // The anchor is emptied first, so setting another emote replaces the old one instead
            // of drawing over it.
            for (const Ref<Entity>& shown : anchor->Children()) {
                shown->Destroy();
            }
            Instantiate(emote.template_, anchor);
            return;
        }
    }
    Log::Warning(Format("No emote has the key '{0}'", display));
}

void SeasonPassCellSkin::SetText(const std::string& display) {
    SeasonPassCellReward::SetText(display);
    for (const CharacterSkins& character : characterSkinCollection->value.characterSkins) {
        for (const Skin& skin : character.skins) {
            if (IsSameIgnoringCase(skin.key, display)) {
                // The search stops at the first match across all characters, so skin keys need to
                // be unique beyond their own character.
                image->sprite = skin.portrait;
                return;
            }
        }
    }
    Log::Warning(Format("No skin has the key '{0}'", display));
}

void SeasonPassCellRewardGroup::SetReward(const std::string& rewardKey) {
    for (const Ref<SeasonPassCellReward>& candidate : rewards) {
        const bool isMatch = IsSameIgnoringCase(candidate->GetKey(), rewardKey);
        // Every candidate is switched on or off, so the picture of an earlier reward does not stay
        // visible.
        candidate->GetEntity()->SetActive(isMatch);
        if (isMatch) {
            reward = candidate;
        }
    }
}

void SeasonPassCellRewardGroup::SetText(const std::string& display) const {
    if (reward) {
        reward->SetText(display);
    }
}

void SeasonPassCellRewardGroup::SetCheckMarkActive(bool isActive) {
    isClaimed = isActive;
    checkMark->SetActive(isActive);
    RefreshLock();
}

void SeasonPassCellRewardGroup::SetAsClaimable(bool claimable) {
    isClaimable = claimable;
    claimableBackground->SetActive(claimable);
    claimButton->GetEntity()->SetActive(claimable);
    RefreshLock();
}

void SeasonPassCellRewardGroup::SetButtonOnClick(Object* owner, Callback<> action) const {
    // This adds a listener and replaces none, so a second call would make one press run both
    // actions.
    claimButton->OnClick.Add(owner, [action = std::move(action)] { action(); });
}

void SeasonPassCellRewardGroup::RefreshLock() const {
    // The lock shows only when both flags are false, so both setters refresh it and may be called
    // in either order.
    lockedObj->SetActive(!isClaimable && !isClaimed);
}

void SeasonPassCell::OnCreate() {
    // The index is read when the button is pressed, so a tier given later by SetIndex is the one
    // reported.
    freeRewards.SetButtonOnClick(this, {this, [this] { freeClickEventHandler(index); }});
    premiumRewards.SetButtonOnClick(this, {this, [this] { premiumClickEventHandler(index); }});
}

void SeasonPassCell::SetIndex(int tier, bool isTierReady) {
    index = tier;
    isReady = isTierReady;
    ready->SetActive(isTierReady);
    waiting->SetActive(!isTierReady);
    zero->SetActive(tier == 0);
    // Tier 0 shows its own marker and no number, while tier 7 shows "7".
    indexText->SetText(tier == 0 ? std::string() : std::to_string(tier));
}

void SeasonPassRepeatingReward::SetRepeatPoints(int points) const {
    try {
        infoText->SetText(Format(REPEATING_FORMAT, points));
    } catch (const std::exception& error) {
        Log::Warning(error.what());
        infoText->SetText("");
    }
}

void SeasonPassRepeatingReward::SetCount(int count) const {
    countText->SetText(count >= 2 ? Format("x{0}", count) : std::string());
}
