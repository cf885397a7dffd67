#pragma once

#include <string>

#include "backend/records/user_characters.h"
#include "characters/stats/ability_types.h"
#include "engine/content/asset.h"
#include "foundation/objects/scene_singleton.h"
#include "foundation/widgets/tween_ui_body.h"

class AbilityFlavour;
class AbilityValues;
class BaseStats;
class Button;
class Label;
class StatsRatings;
struct CharacterStatistic;

/// What the character page asks of the stats page. Both hold the same asset.
class CharacterStatsPageRequest : public Asset {
public:
    std::string characterName = UserCharacters::DEFAULT_CHARACTER_KEY;
    /// 0 for a character that is not owned.
    int characterLevel = 0;
    int cost = 0;
    /// Adds the next level's gains and the upgrade button.
    bool isUpgrading = false;
    bool isCanUpgrade = false;
    FIELDS(characterName, characterLevel, cost, isUpgrading, isCanUpgrade)

    Callback<> upgradeCall;
};

/// The name and the numbers of one ability.
class AttackPanel : public Component {
public:
    Ref<Entity> healPanel;
    Ref<Entity> rangePanel;
    Ref<Label> attackName;
    Ref<Label> description;
    Ref<Label> damage;
    Ref<Label> damageGrowth;
    Ref<Label> range;
    Ref<Label> cooldown;
    Ref<Label> heal;
    Ref<Label> healGrowth;
    FIELDS(healPanel, rangePanel, attackName, description, damage, damageGrowth, range, cooldown,
           heal, healGrowth)

    void FillPanel(const AbilityValues& abilityValues, const AbilityFlavour& flavour,
                   const BaseStats& baseStats, ATKType type, const StatsRatings& statsRatings,
                   int characterLevel, bool isUpgrading);
};

/// A character's numbers at its level. It is also where an upgrade is confirmed.
class CharacterStatsPage : public SceneSingleton<CharacterStatsPage> {
public:
    static constexpr const char* S_SCENE_NAME = "Character Stats";

    Ref<CharacterStatsPageRequest> request;
    Ref<CanvasGroup> canvasGroup;
    Ref<Button> closeButton;
    Ref<Button> upgradeButton;
    /// Its text is the format for the character's name.
    Ref<Label> title;
    Ref<Label> cost;
    Ref<Label> health;
    Ref<Label> healthGrowth;
    Ref<Label> moveSpeed;
    Ref<Label> moveSpeedGrowth;
    TweenUiBody tweenUiBody;
    Ref<AttackPanel> attackPanel;
    Ref<AttackPanel> superPanel;
    /// Tells, after the first match, why it showed higher numbers than these. Its text is the
    /// format for the level of that match.
    OptionalRef<Label> firstMatchNote;
    FIELDS(request, canvasGroup, closeButton, upgradeButton, title, cost, health, healthGrowth,
           moveSpeed, moveSpeedGrowth, tweenUiBody, attackPanel, superPanel, firstMatchNote)

    /// Fill the request first.
    static void Show();
    static void Exit();
    /// Lets the player try again or leave, after an upgrade was refused.
    static void RestoreInput();

    /// Switches the page's input off and makes the request's call.
    void Upgrade();

    /// What the page shows of a character follows from its files: its data names its base stats
    /// and ratings, and its roster file the two abilities that it plays, each with the flavour
    /// and the values of the same name. Throws for a key with no roster file.
    static CharacterStatistic StatisticOf(const std::string& key);

private:
    void OnCreate() override { instance = this; }
    void OnStart() override;
    void ShowBody(const BaseStats& baseStats, const StatsRatings& ratings);
    void ShowAttacks(const CharacterStatistic& statistic);
    void ExplainTheFirstMatch();
};
