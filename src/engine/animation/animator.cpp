/*
 * Plays one state at a time and poses the bound properties to match. Each late frame first follows
 * transitions, then shortens the blend, advances the time and fires the events passed, and last
 * writes the pose. Setters store every parameter as a float, and a trigger is one that goes back
 * to 0 when it is taken. Two shortcuts keep quiet animators cheap: `settled` skips frames that
 * would show nothing new, and stale flags limit what is posed. Code that changes what a frame
 * would do must therefore clear `settled`, as SetFloat, Enter and Rebind do.
 */
#include "engine/animation/animator.h"

#include <algorithm>

#include "engine/animation/animated_property.h"
#include "engine/animation/animation_states.h"
#include "engine/content/register.h"
#include "engine/render/display.h"

REGISTER(Animator, &Animator::SetTrigger, &Animator::Play)

namespace {

bool posesCosmeticUndrawn = false;

}  // namespace

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::SetTrigger(const std::string& name) {
    SetFloat(name, 1);
}

void Animator::ResetTrigger(std::string_view name) {
    SetFloat(name, 0);
}

void Animator::SetBool(std::string_view name, bool value) {
    SetFloat(name, value ? 1 : 0);
}

void Animator::SetInteger(std::string_view name, int value) {
    SetFloat(name, float(value));
}

void Animator::SetFloat(std::string_view name, float value) {
    if (const std::optional<int> index = states->FindParameter(name)) {
        parameters.resize(states->parameters.size());
        if (parameters[*index] != value) {
            parameters[*index] = value;
            resting.reset();
            // Raised for any parameter that changes; TakeTrigger lowers it again once it finds no
            // trigger set.
            mayHoldTrigger = true;
            settled.reset();
        }
    }
}

bool Animator::GetBool(std::string_view name) const {
    return GetFloat(name) != 0;
}

int Animator::GetInteger(std::string_view name) const {
    return RoundToInt(GetFloat(name));
}

float Animator::GetFloat(std::string_view name) const {
    const std::optional<int> index = states->FindParameter(name);
    return index && !parameters.empty() ? parameters[*index] : 0;
}

void Animator::Play(const std::string& stateName) {
    PlayFrom(stateName, 0);
}

void Animator::PlayFrom(std::string_view stateName, float normalizedTime) {
    if (const std::optional<int> index = states->FindState(stateName)) {
        Enter(*index, 0);
        // Set after Enter, which puts the time at one end of the state. 0.5 in a state of 2 s
        // starts at 1 s.
        time = Clamp01(normalizedTime) * Current().length;
    }
}

const std::string& Animator::StateName() const {
    return Current().name;
}

float Animator::NormalizedTime() const {
    return Current().length > 0 ? time / Current().length : 1;
}

float Animator::LengthOf(std::string_view stateName) const {
    const std::optional<int> index = states->FindState(stateName);
    return index ? states->list[*index].length : 0;
}

void Animator::Rebind() {
    properties.resize(states->targets.size());
    for (size_t i = 0; i < properties.size(); ++i) {
        // Bound properties are left out because binding them again would take their animated value
        // for their rest.
        if (!properties[i].IsBound()) {
            properties[i].Bind(*entity, states->targets[i]);
        }
    }
    isPoseStale = true;
    areSwitchesStale = true;
    areSwitchesIdle = false;
    settled.reset();
}

void Animator::OnEnable() {
    parameters.resize(states->parameters.size());
    resting.reset();
    Rebind();
    // The object may be drawn before its first frame. Switches wait: the tree is still waking.
    Pose(false, true);
}

void Animator::OnStart() {
    // Other components may have built children since.
    Rebind();
}

void Animator::OnDisable() {
    // When only this component was switched off, the state and the triggers are kept. Otherwise
    // the next OnEnable starts from the first state, with the other parameters as they were.
    if (entity->IsActive()) {
        return;
    }
    Enter(0, 0);
    for (const int trigger : states->triggers) {
        parameters[trigger] = 0;
    }
    resting.reset();
    settled.reset();
}

void Animator::OnLateFrame() {
    if (settled && settled->speed == speed && settled->display == Display::Current() &&
        (!settled->drifts || !posesCosmeticUndrawn)) {
        // A drifting loop still needs its time, so that it is in the right place when something is
        // drawn again.
        if (settled->drifts) {
            Advance((unscaled ? Time::UnscaledDelta() : Time::Delta()) * speed);
        }
        return;
    }
    settled.reset();
    const Moment before = Now();
    const float seconds = unscaled ? Time::UnscaledDelta() : Time::Delta();
    FollowTransitions();
    if (blendLeft > 0) {
        // Not scaled by `speed`, so that a blend ends even at a speed of 0.
        blendLeft -= seconds;
        isPoseStale = true;
    }
    Advance(seconds * speed);
    if (IsRunning()) {
        Pose(areSwitchesStale, isPoseStale);
    }
    // A frame that changed nothing, at the end of a state that no time can move, is what every
    // later frame would be until something from outside changes: a parameter, a state played,
    // the speed, or a display to pose for.
    const AnimationState& playing = Current();
    const bool isStill =
        speed == 0 || (!playing.loop && !isFresh && time == (speed < 0 ? 0 : playing.length));
    if (isStill && blendLeft <= 0 && Now() == before) {
        settled = {.speed = speed, .display = Display::Current()};
    } else if (IsDrifting(before)) {
        settled = {.speed = speed, .display = nullptr, .drifts = true};
    }
}

bool Animator::IsDrifting(const Moment& before) const {
    // A cosmetic loop without events, whose switches are at rest, shows nothing while nothing is
    // drawn: until something from outside changes, its frames only move its time.
    const AnimationState& playing = Current();
    // A loop does not end by itself, so only a changed parameter or a played state can lead out of
    // it, and both clear `settled`.
    return cosmetic && playing.loop && playing.events.empty() &&
           (!states->hasSwitches || areSwitchesIdle) && blendLeft <= 0 && !mayHoldTrigger &&
           entries == before.entries && !posesCosmeticUndrawn && Display::Current() == nullptr;
}

Animator::Moment Animator::Now() const {
    return {.state = state,
            .time = time,
            .isFresh = isFresh,
            .entries = entries,
            .isPoseStale = isPoseStale,
            .areSwitchesStale = areSwitchesStale,
            .mayHoldTrigger = mayHoldTrigger};
}

const AnimationState& Animator::Current() const {
    return states->list[state];
}

void Animator::Enter(int index, float blendSeconds) {
    settled.reset();
    areSwitchesIdle = false;
    state = index;
    time = speed < 0 ? Current().length : 0;
    blendLength = blendSeconds;
    blendLeft = blendSeconds;
    isFresh = true;
    isPoseStale = true;
    areSwitchesStale = true;
    // Advance and FireEvents compare this to notice that an action entered a state, even the same
    // one again.
    ++entries;
    for (AnimatedProperty& property : properties) {
        // Each blend starts from what is shown now, so one cut short by another does not jump.
        property.BeginBlend();
    }
}

void Animator::FollowTransitions() {
    if (TakeTrigger()) {
        return;
    }
    const AnimationState& current = Current();
    // A state of length 0 has its time at its end from the start; `isFresh` keeps it from counting
    // as ended before it has played.
    const bool hasEnded = !current.loop && !isFresh && time == (speed < 0 ? 0 : current.length);
    const bool isOver = !Holds(current) || (hasEnded && current.next);
    // A state whose conditions fail, or that ended with a `next`, leads there or, without one, to
    // the first state. One that ended without a `next` stays while its conditions hold.
    int target = isOver ? current.next.value_or(0) : state;

    const int resting = RestingState();
    const bool isAtRest = target == 0 || states->list[target].IsResting();
    // The first state and resting ones give way to whichever resting state holds now; another
    // target is replaced only if that state names it in its `from`.
    if (isAtRest || (resting != 0 && states->list[resting].Interrupts(target))) {
        target = resting;
    }
    if (target != state) {
        Enter(target, states->list[target].blend);
    }
}

bool Animator::TakeTrigger() {
    // Nearly always none is set, and then no state needs a look.
    if (!mayHoldTrigger) {
        return false;
    }
    if (std::ranges::none_of(states->triggers,
                             [this](int trigger) { return parameters[trigger] != 0; })) {
        mayHoldTrigger = false;
        return false;
    }
    for (int index = 0; index < std::ssize(states->list); ++index) {
        const AnimationState& candidate = states->list[index];
        for (const int trigger : candidate.triggers) {
            // States are tried in written order, and at most one trigger is taken a frame. A
            // trigger whose state cannot be entered stays set and is tried again.
            if (parameters[trigger] != 0 && Holds(candidate) &&
                (candidate.from.empty() || candidate.Interrupts(state))) {
                parameters[trigger] = 0;
                resting.reset();
                Enter(index, candidate.blend);
                return true;
            }
        }
    }
    return false;
}

int Animator::RestingState() const {
    if (!resting) {
        resting = 0;
        // Later states win over earlier ones. The first is not tested, as 0 is the answer when no
        // other holds. The result is kept until a parameter changes.
        for (int index = int(states->list.size()) - 1; index > 0; --index) {
            if (states->list[index].IsResting() && Holds(states->list[index])) {
                resting = index;
                break;
            }
        }
    }
    return *resting;
}

bool Animator::Holds(const AnimationState& candidate) const {
    return std::ranges::all_of(candidate.conditions, [this](const AnimationCondition& condition) {
        return condition.HoldsFor(parameters[condition.parameter]);
    });
}

void Animator::Advance(float seconds) {
    const AnimationState& playing = Current();
    const int entry = entries;
    while (seconds != 0 && entry == entries) {
        const float from = time;
        const float wanted = from + seconds;
        // In a loop of 2 s at 1.9, a step of 0.3 first stops at 2 with 0.2 left, fires what lies
        // between, goes back to 0 and then runs on to 0.2.
        time = std::clamp(wanted, 0.0F, playing.length);
        const bool hasMoved = time != from || isFresh;
        isPoseStale |= hasMoved;
        areSwitchesStale |= hasMoved;
        seconds = playing.loop ? wanted - time : 0;
        if (playing.events.empty()) {
            isFresh = false;
        } else {
            FireEvents(from, time);
        }
        if (seconds != 0 && entry == entries) {
            // Turns the end into the start, or the start into the end when going backwards. Being
            // fresh again lets an event right there fire.
            time = playing.length - time;
            isFresh = true;
        }
    }
}

void Animator::FireEvents(float from, float to) {
    const std::vector<AnimationEvent>& events = Current().events;
    // Cleared before any action runs: one that enters a state sets it again for that state, and
    // clearing it afterwards would lose that.
    const bool includesStart = std::exchange(isFresh, false);
    const int entry = entries;
    for (size_t i = 0; i < events.size() && entry == entries; ++i) {
        const AnimationEvent& event = events[to < from ? events.size() - 1 - i : i];
        const bool isPassed = event.time >= std::min(from, to) && event.time <= std::max(from, to);
        // Unless the state is fresh, an event at the starting moment had its turn when the last
        // step ended there.
        if (!isPassed || (event.time == from && !includesStart)) {
            continue;
        }
        if (const Ref<Entity> target = event.child.empty() ? entity : entity->Find(event.child)) {
            Guard([&] { SendAction(*target, event.action, event.argument); });
        }
    }
}

void Animator::PoseCosmeticUndrawn(bool isOn) {
    posesCosmeticUndrawn = isOn;
}

void Animator::Pose(bool switches, bool values) {
    values = values && (!cosmetic || Display::Current() != nullptr || posesCosmeticUndrawn);
    // Only what is shown now stops being stale; a pose skipped because nothing is drawn remains
    // owed.
    isPoseStale &= !values;
    areSwitchesStale &= !switches;
    if (!values && !(switches && states->hasSwitches)) {
        return;
    }
    // With 0.1 s left of 0.5 the weight is 0.8. A blend of 0 s never reaches the division.
    const float weight = blendLeft > 0 ? 1 - blendLeft / blendLength : 1;
    if (!values) {
        if (areSwitchesIdle) {
            return;
        }
        bool idle = true;
        for (const int i : states->switches) {
            if (properties[i].IsSwitch()) {
                properties[i].Show(Current().tracks[i], time, weight);
                idle = idle && properties[i].IsIdleWith(Current().tracks[i]);
            }
        }
        // A state without a key on any switch, once each has come to rest, leaves them alone.
        areSwitchesIdle = idle;
        return;
    }
    for (size_t i = 0; i < properties.size(); ++i) {
        if (properties[i].IsSwitch() ? switches : values) {
            properties[i].Show(Current().tracks[i], time, weight);
        }
    }
}
