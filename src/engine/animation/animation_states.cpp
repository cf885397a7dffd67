/*
 * Reads an animator's states from an authored node tree and answers questions about them by time,
 * name and value. Reading runs in passes: names first, then each state's settings and tracks, then
 * a last pass that completes the shared lists. Targets and parameters come into being when first
 * mentioned and are known by their index from then on. Every state therefore ends with a track for
 * each target, in the same order, and conditions and triggers hold indices instead of names.
 */
#include "engine/animation/animation_states.h"

#include <algorithm>
#include <numeric>
#include <sstream>

#include "engine/content/register.h"

REGISTER(AnimationStates)

namespace {

/// A setting that takes a list also takes a single value without brackets.
Node::Items OneOrMany(const Node& node) {
    return node.IsList() ? node.List() : Node::Items{node};
}

template <class List, class Value>
int IndexOrAdd(List& list, const Value& value) {
    const auto index = std::ranges::find(list, value) - list.begin();
    if (index == std::ssize(list)) {
        list.push_back(value);
    }
    return int(index);
}

Vec4 ReadValue(const Node& node, bool isAngle) {
    if (node.IsList()) {
        if (std::ssize(node.List()) > Vec4::length()) {
            node.Fail("a key holds at most four numbers");
        }
        // Parts left out keep these values: `[2, 3]` reads as (2, 3, 1, 1), and a color of three
        // numbers gets an alpha of 1.
        Vec4 value{0, 0, 1, 1};
        for (int i = 0; i < std::ssize(node.List()); ++i) {
            value[i] = node.List()[i].Float();
        }
        return value;
    }
    const std::string& text = node.Text();
    if (text == "true" || text == "false") {
        return Vec4(node.Bool());
    }
    if (text.find_first_of("-.0123456789") == 0) {
        // A single angle turns about z: 90 becomes (0, 0, 90, 0). Other single numbers fill every
        // part, so that a scale of 2 is even.
        return isAngle ? Vec4(0, 0, node.Float(), 0) : Vec4(node.Float());
    }
    const auto color = ValueOf<Color>(node);
    return {color.r, color.g, color.b, color.a};
}

AnimationTrack ReadTrack(const Node& node, const AnimationTarget& target, Ease usualEase) {
    const bool isAngle =
        target.component.empty() && (target.property == "rotation" || target.property == "turn");
    if (!node.IsMap()) {
        return {{{0, ReadValue(node, isAngle)}}};
    }
    AnimationTrack track;
    for (const auto& [when, value] : node.Map()) {
        // `0.5 Linear` is a key at 0.5 s approached with Linear. Without a space `gap` is npos,
        // and the first substr takes the whole text.
        const size_t gap = when.find(' ');
        AnimationTrack::Key key{value.WithText(when.substr(0, gap)).Float(),
                                ReadValue(value, isAngle), usualEase};
        if (gap != std::string::npos) {
            key.ease = ValueOf<Ease>(value.WithText(when.substr(gap + 1)));
        }
        // Equal times are refused too, because ValueAt divides by the distance between neighboring
        // keys.
        if (key.time < 0 || (!track.keys.empty() && key.time <= track.keys.back().time)) {
            value.Fail("keys must be in order of time");
        }
        track.keys.push_back(key);
    }
    return track;
}

AnimationEvent ReadEvent(float time, const Node& call) {
    AnimationEvent event{.time = time};
    if (call.IsMap()) {
        call.AllowOnly({"on", "call", "with"});
        event.child = ValueOf<std::string>(call["on"]);
        event.argument = call["with"];
    }
    // A bare text is the action itself, sent to the animator's own object.
    event.action = (call.IsMap() ? call.Require("call") : call).Text();
    if (!IsKnownAction(event.action)) {
        call.Fail("no class offers the action '" + event.action + "'");
    }
    return event;
}

std::vector<AnimationEvent> ReadEvents(const Node& node) {
    std::vector<AnimationEvent> events;
    for (const auto& [when, calls] : node.Map()) {
        for (const Node& call : OneOrMany(calls)) {
            events.push_back(ReadEvent(calls.WithText(when).Float(), call));
        }
    }
    // Events may be written out of order. The sort has to be stable so that events of one moment
    // keep their written order, and LastMoment relies on the latest being at the back.
    std::ranges::stable_sort(events, {}, &AnimationEvent::time);
    return events;
}

float LastMoment(const AnimationState& state) {
    float last = state.events.empty() ? 0 : state.events.back().time;
    for (const AnimationTrack& track : state.tracks) {
        last = std::max(last, track.keys.empty() ? 0 : track.keys.back().time);
    }
    return last;
}

}  // namespace

Vec4 AnimationTrack::ValueAt(float time) const {
    const auto after = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (after == keys.begin() || after == keys.end()) {
        return LastKeyAt(time);
    }
    const Key& before = *(after - 1);
    // With Linear keys of 0 at 0 s and 10 at 2 s, a time of 0.5 gives a progress of 0.25 and a
    // value of 2.5.
    const float progress = (time - before.time) / (after->time - before.time);
    return glm::mix(before.value, after->value, Eased(after->ease, progress));
}

Vec4 AnimationTrack::LastKeyAt(float time) const {
    const auto after = std::ranges::upper_bound(keys, time, {}, &Key::time);
    // The track must have a key. Before the first one, the first key's value is used.
    return (after == keys.begin() ? after : after - 1)->value;
}

bool AnimationCondition::HoldsFor(float actual) const {
    switch (test) {
        case Test::Equal:
            return actual == value;
        case Test::NotEqual:
            return actual != value;
        case Test::Above:
            return actual > value;
        case Test::Below:
            return actual < value;
    }
    return false;
}

bool AnimationState::Interrupts(int state) const {
    // An empty `from` gives false here; Animator::TakeTrigger tests for it separately, where it
    // means any state.
    return std::ranges::find(from, state) != from.end();
}

void AnimationStates::Read(const Node& body) {
    // Names first, because a state may lead to one written further down.
    for (const auto& member : body.Map()) {
        list.push_back({.name = member.first});
    }
    if (list.empty()) {
        body.Fail("an animator needs at least one state");
    }
    for (AnimationState& state : list) {
        ReadState(body[state.name], state);
    }
    for (AnimationState& state : list) {
        // A state read early knew only the targets named so far. The animator indexes tracks by
        // target, so each state needs one for all of them.
        state.tracks.resize(targets.size());
        triggers.insert(triggers.end(), state.triggers.begin(), state.triggers.end());
    }
    std::ranges::sort(triggers);
    triggers.erase(std::unique(triggers.begin(), triggers.end()), triggers.end());
    for (int i = 0; i < std::ssize(targets); ++i) {
        // Judged by name alone: a component's field called `active` is listed too, and the
        // animator asks the bound property again.
        if (targets[i].property == "active") {
            switches.push_back(i);
        }
    }
    hasSwitches = !switches.empty();
}

std::optional<int> AnimationStates::FindState(std::string_view name) const {
    const auto found = std::ranges::find(list, name, &AnimationState::name);
    return found == list.end() ? std::nullopt : std::optional(int(found - list.begin()));
}

std::optional<int> AnimationStates::FindParameter(std::string_view name) const {
    const auto found = std::ranges::find(parameters, name);
    return found == parameters.end() ? std::nullopt
                                     : std::optional(int(found - parameters.begin()));
}

void AnimationStates::ReadState(const Node& node, AnimationState& state) {
    // Read ahead of the loop, since it applies to tracks written above it as well.
    const Ease usualEase = ValueOf(node["ease"], Ease::InOutSine);
    for (const auto& [key, value] : node.Map()) {
        if (key.find('.') == std::string::npos) {
            ReadSetting(key, value, state);
            continue;
        }
        const int target = AddTarget(key);
        state.tracks.resize(targets.size());
        state.tracks[target] = ReadTrack(value, targets[target], usualEase);
    }
    // Only an authored length can be too short; without one, the last key or event sets it below.
    if (node["length"] && state.length < LastMoment(state)) {
        node["length"].Fail("the state has keys or events beyond its length");
    }
    state.length = std::max(state.length, LastMoment(state));
    // Animator::Advance wraps a loop until its time is used up, and with a length of 0 it would
    // never finish.
    if (state.loop && state.length == 0) {
        node.Fail("a loop needs a length");
    }
}

void AnimationStates::ReadSetting(const std::string& key, const Node& value,
                                  AnimationState& state) {
    if (key == "length") {
        state.length = value.Float();
    } else if (key == "loop") {
        state.loop = value.Bool();
    } else if (key == "blend") {
        state.blend = value.Float();
    } else if (key == "events") {
        state.events = ReadEvents(value);
    } else if (key == "from") {
        state.from = ReadStateNames(value);
    } else if (key == "next") {
        // Wrapped in a list, `any` is looked up as a state's name and does not stand for all
        // states.
        state.next = ReadStateNames(value.WithItems({value})).front();
    } else if (key == "on") {
        for (const Node& trigger : OneOrMany(value)) {
            state.triggers.push_back(AddParameter(trigger.Text()));
        }
    } else if (key == "while") {
        for (const Node& condition : OneOrMany(value)) {
            state.conditions.push_back(ReadCondition(condition));
        }
    } else if (key != "ease") {
        value.Fail("unknown setting '" + key + "'; a track is written Child.property");
    }
}

// `Speed > 0` has three words and is a comparison; `Flag` alone tests for anything but 0, and `not
// Flag` for 0. The words must be set apart by spaces, as the stream splits only there.
AnimationCondition AnimationStates::ReadCondition(const Node& node) {
    using Test = AnimationCondition::Test;
    static const std::map<std::string, Test> kTests = {
        {"==", Test::Equal}, {"!=", Test::NotEqual}, {">", Test::Above}, {"<", Test::Below}};
    std::string first;
    std::string second;
    std::string third;
    std::istringstream(node.Text()) >> first >> second >> third;
    if (second.empty()) {
        return {AddParameter(first), Test::NotEqual, 0};
    }
    if (first == "not" && third.empty()) {
        return {AddParameter(second), Test::Equal, 0};
    }
    if (!kTests.contains(second)) {
        node.Fail("expected 'Flag', 'not Flag', or a comparison such as 'Speed > 0'");
    }
    return {AddParameter(first), kTests.at(second), node.WithText(third).Float()};
}

std::vector<int> AnimationStates::ReadStateNames(const Node& node) const {
    std::vector<int> states;
    // All states, the reading one included. This needs the complete list, which Read fills before
    // it reads any state.
    if (node.IsText() && node.Text() == "any") {
        states.resize(list.size());
        std::iota(states.begin(), states.end(), 0);
        return states;
    }
    for (const Node& name : OneOrMany(node)) {
        const std::optional<int> state = FindState(name.Text());
        if (!state) {
            name.Fail("unknown state '" + name.Text() + "'");
        }
        states.push_back(*state);
    }
    return states;
}

int AnimationStates::AddParameter(const std::string& name) {
    return IndexOrAdd(parameters, name);
}

// `Label.Rect.position` splits at its first and last dot into Label, Rect and position. In
// `Body.scale` both are the same dot, so the component is empty, and `.scale` leaves the child
// empty as well.
int AnimationStates::AddTarget(const std::string& text) {
    const size_t first = text.find('.');
    const size_t last = text.rfind('.');
    const std::string component = first == last ? "" : text.substr(first + 1, last - first - 1);
    return IndexOrAdd(targets,
                      AnimationTarget{text.substr(0, first), component, text.substr(last + 1)});
}
