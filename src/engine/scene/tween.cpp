/*
 * Keeps the tweens in one list and moves each on by the frame's time until it finishes, is
 * cancelled, or loses its owner or bound entity. The static makers wrap a setter or callback in a
 * step function and append a state through TweenList; the Tween they return is only an id, by
 * which chained calls find the state again. UpdateAll turns elapsed time into eased progress for
 * the step, and sweeps ended states afterwards. Cancelling only marks a state, so callbacks may
 * cancel tweens during the walk.
 */
#include "engine/scene/tween.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

#include "engine/scene/entity.h"
#include "engine/scene/scheduler.h"

namespace {

/// Applies an eased progress, which may lie a little outside 0..1.
using Step = std::function<void(float progress)>;

struct TweenState {
    TweenId id = 0;
    Owner owner = nullptr;
    Ref<Entity> boundTo;
    Step step;
    Callback<float> onUpdate;
    Callback<> onComplete;
    double seconds = 0;
    /// Negative while the tween is delayed.
    double elapsed = 0;
    Ease ease = Ease::Linear;
    float overshoot = 1;
    int legs = 1;
    bool pingPong = false;
    bool unscaled = false;
    bool ended = false;

    // A tween that was never bound passes because its reference is unset; one whose entity has
    // gone is set but null, and stops.
    bool IsRunning() const { return !ended && owner.IsAlive() && (boundTo || !boundTo.IsSet()); }

    // Whether it was running is read before the mark, which would make it false. The mark precedes
    // the callback, so a completion that cancels its own tween does not run twice.
    void End(Tween::Completion completion) {
        const bool wasRunning = IsRunning();
        ended = true;
        if (wasRunning && completion == Tween::Completion::Run) {
            Guard(onComplete);
        }
    }

    void Advance() {
        const double delta = unscaled ? Time::UnscaledDelta() : Time::Delta();
        elapsed += delta;
        // Stopped time moves nothing, yet a zero duration still completes. From a delay of 0.5
        // with frames of 0.2, the clock reads -0.3, -0.1, 0.1, so the first step already counts
        // the excess.
        if (elapsed < 0 || (delta == 0 && seconds > 0)) {
            return;
        }
        // Without a positive leg count only a zero duration finishes, and it does so at once.
        const bool finished =
            seconds <= 0 || (legs > 0 && Scheduler::HasCome(seconds * legs, elapsed));
        // With 2 seconds and two ping-pong legs, 2.5 elapsed gives position 1.25, leg 1 and t
        // 0.25, so going backwards the ease gets 0.75. At 4 seconds the finish gives leg 1 and t
        // 1, so the ease gets 0; floor alone would begin a third leg.
        const double position = finished ? std::abs(legs) : elapsed / seconds;
        const double leg = finished ? position - 1 : std::floor(position);
        const auto t = static_cast<float>(position - leg);
        const bool backwards = pingPong && std::fmod(leg, 2) == 1;
        const float progress = Eased(ease, backwards ? 1 - t : t, overshoot);
        step(progress);
        if (!ended) {
            onUpdate(progress);
        }
        if (finished) {
            End(Tween::Completion::Run);
        }
    }
};

TweenId lastId = 0;
// Sorted by id, as ids rise and new states go to the end; Find relies on it. Each state has its
// own allocation, so references survive the list growing during a callback.
std::vector<std::unique_ptr<TweenState>> tweens;

TweenState* Find(TweenId id) {
    const auto found = std::ranges::lower_bound(tweens, id, {}, &TweenState::id);
    return found != tweens.end() && (*found)->id == id ? found->get() : nullptr;
}

/// By index, over the tweens that exist now: callbacks may start more.
template <class Action>
void ForEachRunning(Action action) {
    for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
        if (tweens[i]->IsRunning()) {
            action(*tweens[i]);
        }
    }
}

template <class Change>
Tween Edit(Tween tween, Change change) {
    if (TweenState* state = Find(tween)) {
        change(*state);
    }
    return tween;
}

Quat Blend(Quat from, Quat to, float progress) {
    return glm::normalize(glm::slerp(from, to, progress));
}

// Returning the target itself makes the end exact: from 1e8 to 1, the float difference rounds to
// -1e8 and the sum would be 0.
Vec3 Blend(Vec3 from, Vec3 to, float progress) {
    return progress == 1 ? to : from + (to - from) * progress;
}

}  // namespace

/// Starts tweens of each kind.
class TweenList {
public:
    // A tween started by a callback inside UpdateAll takes its first step on the next update,
    // since the walk stops at the old count.
    static Tween Start(Owner owner, float seconds, Step step) {
        tweens.push_back(std::make_unique<TweenState>());
        TweenState& state = *tweens.back();
        state.id = ++lastId;
        state.owner = owner;
        state.seconds = seconds;
        state.step = std::move(step);
        return Tween(state.id);
    }

    // The start value stays empty until the first step, so it is read after any delay, then kept
    // so that every leg runs from the same place. The binding stops the tween before a step could
    // touch a dead entity.
    template <class T>
    static Tween Property(Ref<Entity> entity, T (Entity::*get)() const, void (Entity::*set)(T),
                          T to, float seconds) {
        const auto step = [=, from = std::optional<T>()](float progress) mutable {
            from = from.value_or((*entity.*get)());
            (*entity.*set)(Blend(*from, to, progress));
        };
        return Start(entity, seconds, step).BoundTo(entity);
    }

    // Each step reads the whole position afresh and replaces one component, so tweens on the other
    // axes keep their progress.
    static Tween Axis(Ref<Entity> entity, bool local, int axis, float to, float seconds) {
        const auto step = [=, from = std::optional<Vec3>()](float progress) mutable {
            Vec3 position = local ? entity->LocalPosition() : entity->Position();
            from = from.value_or(position);
            position[axis] = Blend(*from, Vec3(to), progress)[axis];
            local ? entity->SetLocalPosition(position) : entity->SetPosition(position);
        };
        return Start(entity, seconds, step).BoundTo(entity);
    }
};

Tween Tween::Move(Ref<Entity> entity, Vec3 to, float seconds) {
    return TweenList::Property(entity, &Entity::Position, &Entity::SetPosition, to, seconds);
}

Tween Tween::MoveX(Ref<Entity> entity, float to, float seconds) {
    return TweenList::Axis(entity, false, 0, to, seconds);
}

Tween Tween::MoveY(Ref<Entity> entity, float to, float seconds) {
    return TweenList::Axis(entity, false, 1, to, seconds);
}

Tween Tween::MoveZ(Ref<Entity> entity, float to, float seconds) {
    return TweenList::Axis(entity, false, 2, to, seconds);
}

Tween Tween::MoveLocal(Ref<Entity> entity, Vec3 to, float seconds) {
    return TweenList::Property(entity, &Entity::LocalPosition, &Entity::SetLocalPosition, to,
                               seconds);
}

Tween Tween::MoveLocalX(Ref<Entity> entity, float to, float seconds) {
    return TweenList::Axis(entity, true, 0, to, seconds);
}

Tween Tween::MoveLocalY(Ref<Entity> entity, float to, float seconds) {
    return TweenList::Axis(entity, true, 1, to, seconds);
}

Tween Tween::MoveLocalZ(Ref<Entity> entity, float to, float seconds) {
    return TweenList::Axis(entity, true, 2, to, seconds);
}

Tween Tween::Scale(Ref<Entity> entity, Vec3 to, float seconds) {
    return TweenList::Property(entity, &Entity::LocalScale, &Entity::SetLocalScale, to, seconds);
}

Tween Tween::Rotate(Ref<Entity> entity, Vec3 degrees, float seconds) {
    return TweenList::Property(entity, &Entity::Rotation, &Entity::SetRotation, FromEuler(degrees),
                               seconds);
}

Tween Tween::Value(float from, float to, float seconds, Callback<float> apply) {
    return TweenList::Start(apply.GetOwner(), seconds, [=](float progress) {
        apply(Blend(Vec3(from), Vec3(to), progress).x);
    });
}

Tween Tween::Value(Vec3 from, Vec3 to, float seconds, Callback<Vec3> apply) {
    return TweenList::Start(apply.GetOwner(), seconds,
                            [=](float progress) { apply(Blend(from, to, progress)); });
}

Tween Tween::Value(Color from, Color to, float seconds, Callback<Color> apply) {
    return TweenList::Start(apply.GetOwner(), seconds,
                            [=](float progress) { apply(Lerp(from, to, progress)); });
}

// The step does nothing: the duration is the wait and the action is the completion, so cancelling
// with Run calls it early.
Tween Tween::After(float seconds, Callback<> action) {
    return TweenList::Start(action.GetOwner(), seconds, [](float) {}).OnComplete(action);
}

Tween Tween::BoundTo(Ref<Entity> entity) {
    return Edit(*this, [&](TweenState& state) { state.boundTo = entity; });
}

Tween Tween::Eased(Ease ease, float overshoot) {
    return Edit(*this, [&](TweenState& state) {
        state.ease = ease;
        state.overshoot = overshoot;
    });
}

// Sets the clock rather than adding to it, so on a tween already under way it rewinds.
Tween Tween::Delayed(float seconds) {
    return Edit(*this, [&](TweenState& state) { state.elapsed = -seconds; });
}

Tween Tween::Unscaled(bool unscaled) {
    return Edit(*this, [&](TweenState& state) { state.unscaled = unscaled; });
}

Tween Tween::Loop(int times) {
    return Edit(*this, [&](TweenState& state) { state.legs = times; });
}

// A trip there and back is two legs: 3 becomes 6, and -1 becomes -2, which still counts as
// endless.
Tween Tween::PingPong(int times) {
    return Edit(*this, [&](TweenState& state) {
        state.legs = times * 2;
        state.pingPong = true;
    });
}

Tween Tween::OnUpdate(Callback<float> callback) {
    return Edit(*this, [&](TweenState& state) { state.onUpdate = std::move(callback); });
}

Tween Tween::OnComplete(Callback<> callback) {
    return Edit(*this, [&](TweenState& state) { state.onComplete = std::move(callback); });
}

void Tween::Cancel(TweenId id, Completion completion) {
    if (TweenState* state = Find(id)) {
        state->End(completion);
    }
}

void Tween::Cancel(Ref<Entity> entity, Completion completion) {
    ForEachRunning([&](TweenState& state) {
        if (entity && state.boundTo == entity) {
            state.End(completion);
        }
    });
}

void Tween::CancelAll(Completion completion) {
    ForEachRunning([&](TweenState& state) { state.End(completion); });
}

bool Tween::IsRunning(TweenId id) {
    const TweenState* state = Find(id);
    return state != nullptr && state->IsRunning();
}

bool Tween::IsRunning(Ref<Entity> entity) {
    return entity && std::ranges::any_of(tweens, [&](const auto& state) {
               return state->boundTo == entity && state->IsRunning();
           });
}

void Tween::UpdateAll() {
    ForEachRunning([](TweenState& state) {
        try {
            state.Advance();
        } catch (...) {
            // Set directly instead of through End, so a tween that threw does not run its
            // completion.
            state.ended = true;
            Faults::ReportCurrent();
        }
    });
    // Waits until the walk is over: erasing earlier would shift the indices and could free a state
    // whose callback is still running.
    std::erase_if(tweens, [](const auto& state) { return !state->IsRunning(); });
}
