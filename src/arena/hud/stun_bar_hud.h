#pragma once

#include "characters/character_bars.h"
#include "engine/core/color.h"
#include "engine/core/ease.h"
#include "engine/scene/tween.h"

class DamageFeedbackData;
class Graphic;
class Image;
class Label;
class Slider;
class Sprite;

/// The slower bar that trails a health bar's fill.
struct BackBar {
    OptionalRef<Slider> slider;
    OptionalRef<Graphic> graphic;
    Color teammateColor{1, 0, 0, 1};
    Color opponentColor{1, 235.0F / 255, 4.0F / 255, 1};
    float delay = 0;
    float duration = 0.5F;
    Ease ease = Ease::InOutSine;
    FIELDS(slider, graphic, teammateColor, opponentColor, delay, duration, ease)

    float GetValue() const;
    void SetValue(float value) const;
    void SetIsTeammate(bool isTeammate) const;
};

/// A health bar. Its owner pushes every value into it.
class StunBarHUD : public HitPointBar {
public:
    enum class HEALTH_TYPE { GREEN, BLUE, RED, YELLOW };

    static constexpr int TYPE_TEAMMATE = 1;
    static constexpr int TYPE_OPPONENT = 2;

    OptionalRef<Image> timeBar;
    /// One is shown at a time, and filled by its horizontal scale.
    OptionalRef<Image> greenHealthBar;
    OptionalRef<Image> blueHealthBar;
    OptionalRef<Image> redHealthBar;
    OptionalRef<Image> orangeHealthBar;
    OptionalRef<Label> hpTxt;
    /// The template of a floating number.
    Ref<Entity> textFeedbackObj;
    Ref<DamageFeedbackData> dmgFBData;
    BackBar backBar;
    OptionalRef<Image> rpsIcon;
    std::vector<Ref<Sprite>> rpsIconSprites;
    FIELDS(timeBar, greenHealthBar, blueHealthBar, redHealthBar, orangeHealthBar, hpTxt,
           textFeedbackObj, dmgFBData, backBar, rpsIcon, rpsIconSprites)

    void InitializeStunBar(int teamID) override;
    void ChangeHealthBar(HEALTH_TYPE type);
    void SetStunBar(float filledAmount, float currHP) override;
    void SetTimer(float remainingTime) override;
    void SetRPSIcon(int index);
    void CreateTextFeedback(const std::string& text, bool isAdd) override;
    /// The texts sent up that are still floating.
    const std::vector<Ref<Entity>>& FloatingTexts();

private:
    /// The label is laid out whether the bar shows or not: a mode may hide it and keep the name.
    void OnCreate() override;
    void OnDestroy() override;

    Ref<Image> currHealthBar;
    float previousFillAmount = 1;
    float previousHP = -1;
    bool isInitialize = false;
    bool isHealthBarInitialize = false;
    TweenId backBarTween = 0;
    int stackPlace = 0;
    /// When the last text sent up is gone.
    float stackEnds = 0;
    std::vector<Ref<Entity>> floatingTexts;
};

/// The charges of a character's normal ability, as a row of segments.
class SkillBarHud : public Component {
public:
    Ref<Image> skillBarTemplate;
    Ref<Entity> skillBarParent;
    FIELDS(skillBarTemplate, skillBarParent)

    void SpawnSkillBar(int amount, bool isActivate);
    /// `chargeAmount` segments are full, and the next is filled to `fillAmount`.
    void SetSkillBarAmount(int chargeAmount, float fillAmount);
    void SetActive(bool isActive) { skillBarParent->SetActive(isActive); }

private:
    std::vector<Ref<Image>> skillBars;
};
