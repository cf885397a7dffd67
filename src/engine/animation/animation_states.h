#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/asset.h"
#include "engine/content/node.h"
#include "engine/core/ease.h"
#include "engine/core/math.h"

/// What a track moves, as written: `Body.scale`, `Label.color`, `Label.Rect.position`.
struct AnimationTarget {
    /// Empty for the animator's own object.
    std::string child;
    /// Empty for a property of the object itself, or for the first component with such a field.
    std::string component;
    std::string property;

    bool operator==(const AnimationTarget&) const = default;
};

struct AnimationTrack {
    struct Key {
        float time = 0;
        Vec4 value{0};
        /// How the value is approached from the key before.
        Ease ease = Ease::Linear;
    };
    /// In order of time. Empty when the state leaves the target at rest.
    std::vector<Key> keys;

    Vec4 ValueAt(float time) const;
    /// For flags, which change at their keys and not between them.
    Vec4 LastKeyAt(float time) const;
};

struct AnimationEvent {
    float time = 0;
    std::string child;
    std::string action;
    Node argument;
};

struct AnimationCondition {
    enum class Test { Equal, NotEqual, Above, Below };
    int parameter = 0;
    Test test = Test::NotEqual;
    float value = 0;

    bool HoldsFor(float actual) const;
};

struct AnimationState {
    std::string name;
    float length = 0;
    bool loop = false;
    /// Seconds over which the pose before flows into this state's.
    float blend = 0;
    /// The parameters that, as triggers, lead here.
    std::vector<int> triggers;
    /// All must hold for the state to last.
    std::vector<AnimationCondition> conditions;
    /// The states that this one may interrupt; empty when that is not authored.
    std::vector<int> from;
    /// Where the state leads once it has ended.
    std::optional<int> next;
    /// One for each target of the set.
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;

    /// Entered whenever its conditions hold, without a trigger.
    bool IsResting() const { return triggers.empty() && !conditions.empty(); }
    bool Interrupts(int state) const;
};

/// The states of an animator, of which the first is where it begins.
class AnimationStates : public Asset {
public:
    void Read(const Node& body);

    std::optional<int> FindState(std::string_view name) const;
    std::optional<int> FindParameter(std::string_view name) const;

    std::vector<AnimationState> list;
    std::vector<AnimationTarget> targets;
    std::vector<std::string> parameters;
    /// The parameters that some state takes as a trigger, each once.
    std::vector<int> triggers;
    /// Whether any track switches an object on or off, and the targets that may.
    bool hasSwitches = false;
    std::vector<int> switches;

private:
    void ReadState(const Node& node, AnimationState& state);
    void ReadSetting(const std::string& key, const Node& value, AnimationState& state);
    AnimationCondition ReadCondition(const Node& node);
    std::vector<int> ReadStateNames(const Node& node) const;
    int AddParameter(const std::string& name);
    int AddTarget(const std::string& text);
};
