/*
 * Shows the health, speed and two abilities of the character named in the shared request, and
 * passes a confirmed upgrade back through that request's callback. The request has to be complete
 * before Show, because OnStart reads it to set the buttons, then loads the character's statistics
 * and fills the body and attack figures. Each growing figure is computed by a function of the
 * level, called for the present level and the next. After a confirmed upgrade the input stays off
 * until the caller closes the page or calls RestoreInput.
 */
#include "menus/characters/character_stats_page.h"

#include "abilities/ability_so.h"
#include "arena/spawning/cheats.h"
#include "arena/spawning/first_match.h"
#include "backend/backend_system.h"
#include "backend/records/user_characters.h"
#include "backend/viewers/user_characters_viewer.h"
#include "characters/stats/base_stats.h"
#include "characters/stats/character_data.h"
#include "engine/content/content.h"
#include "engine/content/register.h"
#include "engine/core/strings.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "foundation/data/ability_values.h"
#include "foundation/data/character_statistic.h"
#include "foundation/helpers/character_art.h"
#include "foundation/helpers/scene_manager_helper.h"
#include "foundation/helpers/string_extensions.h"

REGISTER(CharacterStatsPageRequest)
REGISTER(AttackPanel)
REGISTER(CharacterStatsPage)

namespace {

constexpr const char* kWhole = "{0:F0}";
// At most two decimals, and none when they are zero: 1.5 stays 1.5, and 2 is shown as 2.
constexpr const char* kFractional = "{0:0.##}";
/// About a first evening's play, after which the first match's figures are no longer in mind.
constexpr int kMatchesRemembered = 10;

/// Shows numbers that grow with the level, each with its next gain if an upgrade is on offer.
struct GrowingStats {
    int level = 0;
    bool isUpgrading = false;

    // Calls valueAt for this level and the next. The gain is rounded by itself, not taken from the
    // rounded values: 10.4 growing to 11.6 in whole numbers shows 10 and +1. Without an upgrade on
    // offer the gain is set to empty text, which clears whatever the label held.
    void Show(Label& value, Label& growth, const char* format,
              const std::function<float(float level)>& valueAt) const {
        const float now = valueAt(static_cast<float>(level));
        const float next = valueAt(static_cast<float>(level + 1));
        value.SetText(Format(format, now));
        growth.SetText(isUpgrading ? "+" + Format(format, next - now) : "");
    }
};

}  // namespace

void AttackPanel::FillPanel(const AbilityValues& abilityValues, const AbilityFlavour& flavour,
                            const BaseStats& baseStats, ATKType type,
                            const StatsRatings& statsRatings, int characterLevel,
                            bool isUpgrading) {
    attackName->SetText(flavour.displayName);
    description->SetText(flavour.description);
    // A range of exactly 0 marks an ability without one, and its panel is hidden.
    rangePanel->SetActive(abilityValues.range != 0);
    // Tuned ranges and cooldowns can be fractional (a 1.5 s cooldown): whole numbers would
    // give a figure the ability does not have.
    range->SetText(Format(kFractional, abilityValues.range));
    cooldown->SetText(Format(kFractional, abilityValues.cooldown));

    const GrowingStats stats{characterLevel, isUpgrading};
    // The super attack grows by a rating of its own; the other type uses the normal one.
    const float rating =
        type == ATKType::SUPER ? statsRatings.superAttackRating : statsRatings.normalAttackRating;
    stats.Show(*damage, *damageGrowth, kWhole,
               [&](float level) { return baseStats.GetAttackDamage(type, level, rating); });

    // Healing is found from the type of the base stats, not from the ability, so for a healer both
    // the normal and the super panel show it. It scales with the health rating, and the labels of
    // a hidden panel are left untouched.
    const auto* healer = dynamic_cast<const HealingStats*>(&baseStats);
    healPanel->SetActive(healer != nullptr);
    if (healer != nullptr) {
        stats.Show(*heal, *healGrowth, kWhole, [&](float level) {
            return healer->GetHealing(level, statsRatings.healthRating);
        });
    }
}

void CharacterStatsPage::Show() {
    SceneManagerHelper::TryLoadSceneAdditive(S_SCENE_NAME);
}

void CharacterStatsPage::Exit() {
    SceneManagerHelper::TryUnloadSceneAsync(S_SCENE_NAME);
}

// The refusal may arrive when the page is no longer open, hence the test of instance.
void CharacterStatsPage::RestoreInput() {
    if (instance) {
        instance->canvasGroup->interactable = true;
    }
}

void CharacterStatsPage::Upgrade() {
    // Input goes off before the call, so a second press cannot send the upgrade twice while the
    // first is under way.
    canvasGroup->interactable = false;
    request->upgradeCall();
}

void CharacterStatsPage::OnStart() {
    canvasGroup->interactable = true;
    tweenUiBody.Play();
    closeButton->OnClick.Add(this, Exit);
    upgradeButton->OnClick.Add(this, &CharacterStatsPage::Upgrade);
    // Opened for information, the page has no upgrade button at all; opened for an upgrade, the
    // button is there but answers only if the upgrade can be paid for.
    upgradeButton->GetEntity()->SetActive(request->isUpgrading);
    upgradeButton->interactable = request->isCanUpgrade;
    title->SetFormatted(Strings::ToUpper(request->characterName));
    cost->SetText(std::to_string(request->cost));

    const CharacterStatistic statistic = StatisticOf(request->characterName);
    ShowBody(*statistic.baseStats, *statistic.statsRatings);
    ShowAttacks(statistic);
    ExplainTheFirstMatch();
}

void CharacterStatsPage::ExplainTheFirstMatch() {
    // The note is optional in the scene; without it there is nothing to explain.
    if (!firstMatchNote) {
        return;
    }
    // A player's first Orb Rush match, the one that teaches the game, is played at a high level.
    // The page's numbers, those of every later match, leave its figures unexplained for as long
    // as the player may still compare them.
    const std::string firstHero = FirstMatch::Hero();
    const Character* hero = BackendSystem::UserCharacters().TryGetCharacter(firstHero);
    // The hero must be owned and have played Orb Rush at least once, so the note never precedes
    // the match it speaks of.
    const bool isOfThatHero = StringExtensions::IsSameKey(request->characterName, firstHero) &&
                              hero != nullptr && hero->orbRush.played > 0;
    const bool isRemembered =
        BackendSystem::UserCharactersViewer::GetTotalGamesPlayed() <= kMatchesRemembered;
    // At the highest level the page's numbers are no longer below those of that match, so the note
    // has nothing to explain.
    const bool isLower = request->characterLevel < Matchmaking::Cheats::MaxLevelValue;
    // An upgrade's button takes the line's place at the foot of the page.
    firstMatchNote->GetEntity()->SetActive(isOfThatHero && isRemembered && isLower &&
                                           !request->isUpgrading);
    firstMatchNote->SetFormatted(Matchmaking::Cheats::MaxLevelValue);
}

CharacterStatistic CharacterStatsPage::StatisticOf(const std::string& key) {
    const std::string file = CharacterArt::FileName(key);
    const std::string roster = "characters/roster/" + file;
    // Checked before any load, so an unknown or empty key ends in one clear message that names it.
    if (key.empty() || !Content::Exists(roster)) {
        throw std::out_of_range(Format("There are no statistics for {0}", key));
    }
    const Ref<CharacterData> data = Content::Load<CharacterData>("characters/data/" + file);
    const Node& abilities = Content::File(roster)["with"];
    // Turns a slot of the roster file, such as "normal", into the ability named there. That one
    // name finds both the flavour and the ability, so the two files must be named alike.
    const auto info = [&](std::string_view slot) {
        const std::string& name = abilities.Require(slot).Text();
        return CharacterStatistic::AbilityInfo{
            Content::Load<AbilityFlavour>("abilities/flavours/" + name),
            Content::Load<AbilitySO>("abilities/" + name)->values};
    };
    return {key, data->baseStats, data->statsRatings, info("normal"), info("super")};
}

void CharacterStatsPage::ShowBody(const BaseStats& baseStats, const StatsRatings& ratings) {
    const GrowingStats stats{request->characterLevel, request->isUpgrading};
    stats.Show(*health, *healthGrowth, kWhole,
               [&](float level) { return baseStats.GetHealth(level, ratings.healthRating); });
    stats.Show(*moveSpeed, *moveSpeedGrowth, kFractional,
               [&](float level) { return baseStats.GetSpeed(level, ratings.moveSpeedRating); });
}

// Both panels get the same base stats, ratings and level; only the ability's own values, its texts
// and the attack type differ.
void CharacterStatsPage::ShowAttacks(const CharacterStatistic& statistic) {
    const auto fill = [&](AttackPanel& panel, const CharacterStatistic::AbilityInfo& info,
                          ATKType type) {
        panel.FillPanel(*info.abilityValues, *info.abilityFlavour, *statistic.baseStats, type,
                        *statistic.statsRatings, request->characterLevel, request->isUpgrading);
    };
    fill(*attackPanel, statistic.normalAttackInfo, ATKType::NORMAL);
    fill(*superPanel, statistic.superAttackInfo, ATKType::SUPER);
}
