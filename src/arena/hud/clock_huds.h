#pragma once

#include "foundation/objects/scene_singleton.h"

class Animator;
class Label;
class SfxSO;

class GameClockHUD : public SceneSingleton<GameClockHUD> {
public:
    Ref<Label> text;
    /// Added to the seconds left while that gives 0 or more. With -30 the label runs out when
    /// sudden death begins, and then counts its 30 seconds.
    int offset = -30;
    FIELDS(text, offset)

    static void Set(int secondsLeft);

private:
    void OnCreate() override { instance = this; }
};

/// A mode's final countdown, and the panel that ends the match.
class CountDownCanvas : public SceneSingleton<CountDownCanvas> {
public:
    Ref<Label> info;
    Ref<Label> timer;
    Ref<Entity> matchOver;
    std::string isWinningString = "Blue Team Winning! \n Hang on to your gems!";
    std::string isLosingString = "Red Team Winning! \n Go Steal from opponents!";
    OptionalRef<SfxSO> CountdownSFX;
    OptionalRef<SfxSO> MatchOverSFX;
    FIELDS(info, timer, matchOver, isWinningString, isLosingString, CountdownSFX, MatchOverSFX)

    /// May be called every frame; only a new number pops and sounds.
    static void Show(bool isWinning, int secondsLeft);
    static void Hide();
    static void MatchOver();

private:
    void OnCreate() override { instance = this; }
    void OnStart() override { Hide(); }
    void Display(const std::string& infoText, const std::string& timerText, bool isMatchOver);
    void Pop();

    int secondsLeftPrev = -1;
};

/// The banner that opens a match. Its animation must end by calling `AnimationEvent_Finish`, which
/// starts the clock.
class GameObjectivesHUD : public SceneSingleton<GameObjectivesHUD> {
public:
    std::vector<Ref<Label>> objective;
    Ref<Animator> anim;
    FIELDS(objective, anim)

    Event<> onFinish;

    static Event<>& OnFinish() { return Instance()->onFinish; }
    /// Offline the banner starts by itself.
    static void Show();
    static void SetObjective(const std::string& text, int index);
    void AnimationEvent_Finish() { onFinish.Raise(); }

private:
    void OnCreate() override { instance = this; }
    void OnStart() override;
};

/// Shows its alarms during the last seconds of the clock.
class PanicHUD : public SceneSingleton<PanicHUD> {
public:
    int secondsLeftToShow = 30;
    std::vector<Ref<Entity>> children;
    FIELDS(secondsLeftToShow, children)

    void SetIsShow(bool isShow);

private:
    void OnCreate() override { instance = this; }
    void OnStart() override { SetIsShow(false); }
    void OnEnable() override;
    void OnDisable() override;
    void OnTick(int secondsLeft) { SetIsShow(secondsLeftToShow >= secondsLeft); }
};

/// Announces the tempo phases, through its animator's integer "Phase".
class PhaseHUD : public SceneSingleton<PhaseHUD> {
public:
    Ref<Animator> anim;
    FIELDS(anim)

    void ShowPhaseObjects(int phase);
    void HidePhaseObjects();

private:
    void OnCreate() override { instance = this; }
    void OnStart() override { HidePhaseObjects(); }
    void OnEnable() override;
    void OnDisable() override;
};
