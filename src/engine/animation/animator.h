#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

class AnimatedProperty;
class Display;
class AnimationStates;
struct AnimationState;

/// Plays keyframed states on its object and the children, and moves between them as triggers and
/// parameters say; docs/animation.md gives the format. Unknown names are ignored everywhere.
/// Deactivating the object returns it to the first state; disabling the animator only pauses it.
class Animator : public Component {
public:
    Animator();
    ~Animator() override;

    Ref<AnimationStates> states;
    /// 0 holds the pose; a negative speed plays backwards, events included.
    float speed = 1;
    /// Ignores the time scale.
    bool unscaled = false;
    /// No rule and no touch depends on the pose, so it is not worked out while nothing is drawn.
    /// States, events and `active` tracks go on.
    bool cosmetic = false;
    FIELDS(states, speed, unscaled, cosmetic)

    /// On, the cosmetic ones are posed while nothing is drawn too, for frames that are measured
    /// as if they were drawn.
    static void PoseCosmeticUndrawn(bool isOn);

    /// A trigger stays set until a state takes it.
    void SetTrigger(const std::string& name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    void SetInteger(std::string_view name, int value);
    void SetFloat(std::string_view name, float value);
    bool GetBool(std::string_view name) const;
    int GetInteger(std::string_view name) const;
    float GetFloat(std::string_view name) const;

    /// Jumps to the beginning of a state.
    void Play(const std::string& stateName);
    /// Jumps into a state, 0 being its beginning and 1 its end.
    void PlayFrom(std::string_view stateName, float normalizedTime);
    const std::string& StateName() const;
    /// From 0 to 1 within the present state, or within the present pass of a loop.
    float NormalizedTime() const;
    /// Seconds; 0 for an unknown state.
    float LengthOf(std::string_view stateName) const;

    /// Looks for the animated children again, after they have been replaced.
    void Rebind();

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnLateFrame() override;

    const AnimationState& Current() const;
    void Enter(int index, float blendSeconds);
    void FollowTransitions();
    bool TakeTrigger();
    int RestingState() const;
    bool Holds(const AnimationState& candidate) const;
    void Advance(float seconds);
    void FireEvents(float from, float to);
    void Pose(bool switches, bool values);

    int state = 0;
    float time = 0;
    /// Nothing has been played since the state was entered or its loop came round, so an event at
    /// exactly this time is still to fire.
    bool isFresh = true;
    /// Counts the states entered, so that playback notices an event that changed the state.
    int entries = 0;
    float blendLeft = 0;
    float blendLength = 0;
    bool isPoseStale = true;
    bool areSwitchesStale = true;
    /// Showing the switches' tracks would change nothing until another state is entered.
    bool areSwitchesIdle = false;
    std::vector<float> parameters;
    /// False once no trigger was found set, until a parameter changes.
    bool mayHoldTrigger = true;
    /// The resting state that the parameters choose, until one of them changes.
    mutable std::optional<int> resting;
    /// What a frame that changes nothing depends on, kept once one has come: until something else
    /// changes, every frame does nothing.
    struct Settled {
        float speed = 0;
        const Display* display = nullptr;
        /// Only its time moves: every frame advances it, and does nothing else.
        bool drifts = false;
    };
    /// What a frame reads and writes of the animator's own state, to tell whether it changed any.
    struct Moment {
        int state = 0;
        float time = 0;
        bool isFresh = false;
        int entries = 0;
        bool isPoseStale = false;
        bool areSwitchesStale = false;
        bool mayHoldTrigger = false;
        bool operator==(const Moment&) const = default;
    };
    Moment Now() const;
    bool IsDrifting(const Moment& before) const;
    std::optional<Settled> settled;
    /// One for each of the states' targets.
    std::vector<AnimatedProperty> properties;
};
