#pragma once

#include <functional>

#include "engine/core/color.h"
#include "engine/core/ease.h"
#include "engine/core/event.h"
#include "engine/core/math.h"

class Entity;

/// Names a tween. Ids are never reused; stale ones, 0 and -1 are ignored everywhere.
using TweenId = int;

/// A change over time, running from the moment it is made:
///
///     id = Tween::MoveY(entity, 2, 0.3F).Eased(Ease::OutQuad).OnComplete({this, &Orb::Land});
///
/// A tween on an entity reads its start value when it begins to move, goes on while the entity is
/// inactive, and ends silently with it. A zero duration completes on the next update.
class Tween {
public:
    static Tween Move(Ref<Entity> entity, Vec3 to, float seconds);
    /// Tweens on single axes compose.
    static Tween MoveX(Ref<Entity> entity, float to, float seconds);
    static Tween MoveY(Ref<Entity> entity, float to, float seconds);
    static Tween MoveZ(Ref<Entity> entity, float to, float seconds);
    static Tween MoveLocal(Ref<Entity> entity, Vec3 to, float seconds);
    static Tween MoveLocalX(Ref<Entity> entity, float to, float seconds);
    static Tween MoveLocalY(Ref<Entity> entity, float to, float seconds);
    static Tween MoveLocalZ(Ref<Entity> entity, float to, float seconds);
    static Tween Scale(Ref<Entity> entity, Vec3 to, float seconds);
    /// To Euler angles, the short way round.
    static Tween Rotate(Ref<Entity> entity, Vec3 degrees, float seconds);
    /// Hands each value to `apply`, and ends silently with its owner. See `BoundTo`.
    static Tween Value(float from, float to, float seconds, Callback<float> apply);
    static Tween Value(Vec3 from, Vec3 to, float seconds, Callback<Vec3> apply);
    static Tween Value(Color from, Color to, float seconds, Callback<Color> apply);
    /// A delayed call. See `BoundTo`.
    static Tween After(float seconds, Callback<> action);

    /// Makes a value tween or a delayed call one of the entity's tweens, cancelled with them.
    Tween BoundTo(Ref<Entity> entity);
    Tween Eased(Ease ease, float overshoot = 1);
    Tween Delayed(float seconds);
    /// Ignores the time scale.
    Tween Unscaled(bool unscaled = true);
    /// Plays `times` times in all, or for ever with -1.
    Tween Loop(int times = -1);
    /// Plays there and back `times` times, or for ever with -1.
    Tween PingPong(int times = -1);
    /// Called after each step with the eased progress.
    Tween OnUpdate(Callback<float> callback);
    Tween OnComplete(Callback<> callback);

    TweenId Id() const { return id; }
    operator TweenId() const { return id; }

    enum class Completion { Skip, Run };
    /// Safe inside any tween's callback.
    static void Cancel(TweenId id, Completion completion = Completion::Skip);
    static void Cancel(Ref<Entity> entity, Completion completion = Completion::Skip);
    static void CancelAll(Completion completion = Completion::Skip);
    static bool IsRunning(TweenId id);
    static bool IsRunning(Ref<Entity> entity);

    /// For the engine: advances every tween by this frame's time.
    static void UpdateAll();

private:
    friend class TweenList;
    explicit Tween(TweenId id) : id(id) {}

    TweenId id;
};
