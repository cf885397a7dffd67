#pragma once

#include "foundation/objects/scene_singleton.h"

class Animator;
class Graphic;
class Label;

// In a scene without one of these overlays, its static functions show nothing.

/// The flash when the local player is knocked out.
class DeathHUD : public SceneSingleton<DeathHUD> {
public:
    Ref<Animator> anim;
    FIELDS(anim)

    static void Play();

private:
    void OnCreate() override { instance = this; }
};

/// The banner that shows until the local player is back.
class KnockOutHUD : public SceneSingleton<KnockOutHUD> {
public:
    Ref<Animator> anim;
    Ref<Entity> text;
    std::string showTriggerKey = "Show";
    std::string hideTriggerKey = "Hide";
    FIELDS(anim, text, showTriggerKey, hideTriggerKey)

    static void Show() { Instance()->SetShown(true); }
    static void Hide() { Instance()->SetShown(false); }

private:
    void OnCreate() override;
    void SetShown(bool isShown);
};

/// The flash when the local player knocks somebody out.
class KillOverlay : public SceneSingleton<KillOverlay> {
public:
    Ref<Animator> animator;
    FIELDS(animator)

    static void Appear();

private:
    void OnCreate() override { instance = this; }
};

class CheckpointReporterCell : public Component {
public:
    Ref<Animator> anim;
    FIELDS(anim)
};

/// Announces that the cart has reached a checkpoint.
class CheckpointReporterHUD : public SceneSingleton<CheckpointReporterHUD> {
public:
    Ref<CheckpointReporterCell> cell;
    FIELDS(cell)

    static void Show();

private:
    void OnCreate() override { instance = this; }
    void OnStart() override;
};

/// A countdown to a respawn, on a screen that can fade to black.
class RespawnCanvas : public Component {
public:
    static inline Ref<RespawnCanvas> instance;

    /// Carries the graphic that fades.
    Ref<Entity> hud;
    Ref<Label> countDowntext;
    FIELDS(hud, countDowntext)

    static void Show(int timeLeft);
    static void Hide();
    static void FadeBlackScreen(float opacity, float duration);

private:
    void OnCreate() override { instance = this; }
    void OnStart() override { Hide(); }
};

/// Shows one of two panels, by whether the scene's `GameData` says the match was won.
class EndGameUI : public Component {
public:
    Ref<Entity> winPanel;
    Ref<Entity> losePanel;
    FIELDS(winPanel, losePanel)

private:
    void OnStart() override;
};

/// The labels under a party member, for the screen that owns them to fill.
class TeamResultCharacterHUD : public Component {
public:
    OptionalRef<Entity> detailGroup;
    OptionalRef<Label> mmr;
    OptionalRef<Label> player;
    OptionalRef<Label> power;
    FIELDS(detailGroup, mmr, player, power)
};
