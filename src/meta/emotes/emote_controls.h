#pragma once

#include "engine/ui/pointer.h"
#include "foundation/objects/scene_singleton.h"

class Animator;
class EmoteObject;
class EmoteSetValues;
class FloatValue;
class Image;

/// The emote wheel's button: pressing opens the wheel, and releasing chooses from it.
class EmoteControlsInput : public Component, public IPressHandler {
public:
    enum class State { Waiting_Input, Dragging, Cooling_Down };

    State state = State::Waiting_Input;
    Event<> onPointerDown;
    /// Raised with whatever is under the finger as it lifts.
    Event<Ref<Entity>> onPointerUp;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
};

/// The wheel of the player's active emotes, beside its `EmoteControlsInput`.
class EmoteControls : public SceneSingleton<EmoteControls> {
public:
    Ref<EmoteSetValues> emoteSets;
    /// The button swells to this size when it is ready again.
    Ref<FloatValue> popSize;
    Ref<FloatValue> popAnimationDuration;
    Ref<FloatValue> coolDownDuration;
    Ref<Entity> pop;
    Ref<Image> fill;
    /// Its flag "IsShow" opens the wheel.
    Ref<Animator> anim;
    Ref<Entity> mute;
    /// One for each active slot of the loadout.
    std::vector<Ref<EmoteObject>> slots;
    FIELDS(emoteSets, popSize, popAnimationDuration, coolDownDuration, pop, fill, anim, mute, slots)

    static void PlayClientKillEmote();
    static void PlayClientDeathEmote();
    static void PlayClientVictoryEmote();
    static void PlayClientDefeatEmote();
    static void PlayClientAutoEmote(const std::string& autoEmoteName);
    static void ToggleMute();

    void SetFillAmount(float normalized);

private:
    void OnCreate() override { BecomeInstanceOrDestroy(this); }
    void OnStart() override;
    void Choose(Ref<Entity> chosen);
    Routine CoolDown();
};

/// Shows whether emotes are muted.
class EmoteMuteButton : public Component {
public:
    Ref<Entity> mutedObj;
    Ref<Entity> unmutedObj;
    FIELDS(mutedObj, unmutedObj)

private:
    void OnEnable() override;
    void OnDisable() override;
    void Refresh(bool isMuted);
};
