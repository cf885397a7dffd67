#pragma once

#include <optional>

#include "abilities/steps/combat.h"
#include "engine/core/ease.h"
#include "engine/scene/tween.h"

class BasicMovement;
class ParticleSystem;
class SfxSO;

/// The character that casts an ability, with the steps that casts are made of: look for walls and
/// enemies, turn and travel, show and sound. Missing sounds and effects are skipped.
class Caster {
public:
    Caster() = default;
    explicit Caster(Ref<PlayerHandler> character) : character(character) {}

    Ref<PlayerHandler> Character() const { return character; }
    PlayerHandler* operator->() const { return character.operator->(); }
    BasicMovement& Movement() const;
    Entity& Model() const;
    Vec3 Position() const;
    int TeamID() const;
    /// Out of hit points, or on the way back into play.
    bool IsKnockedOut() const;

    // Sides.

    bool IsAlly(const PlayerHandler& other) const;
    /// An enemy that can be hit just now.
    bool CanHit(const PlayerHandler& other) const;
    /// The enemies that can be hit within a radius of the caster.
    Characters TargetsWithin(float radius, LayerMask layers) const;
    /// The first such enemy that a sweep met, if any.
    Ref<PlayerHandler> FirstTarget(const Hits& hits) const;
    /// Whether the local player sees the caster as one of their own.
    bool IsFriendly() const;
    /// Picks between the ally's and the enemy's variant of an effect, template or colour.
    template <class T>
    const T& ForSide(const T& friendly, const T& hostile) const {
        return IsFriendly() ? friendly : hostile;
    }
    /// A push by the caster with a preset's values.
    KnockbackData PushAlong(Vec3 direction, const WallKnockbackData& preset) const;
    /// The same, straight away from the caster.
    KnockbackData PushAway(const PlayerHandler& victim, const WallKnockbackData& preset) const;

    // Sweeps. None of them reports the caster itself.

    /// The first wall that a ball, starting one radius ahead, meets within `distance`.
    /// Breakables do not count: casts go into them.
    std::optional<RaycastHit> WallAhead(Vec3 direction, float radius, float distance,
                                        LayerMask layers) const;
    /// How far that wall is, or `distance` without one.
    float FreeDistance(Vec3 direction, float radius, float distance, LayerMask layers) const;
    /// What a ball round the caster touches as it sets off in a direction.
    Hits ContactsAhead(Vec3 direction, float radius, LayerMask layers) const;
    /// Everything that a box of the caster's scale meets from `width` / 2 to its left to as far to
    /// its right.
    Hits SweepAcross(float width, LayerMask layers) const;
    /// Those of them that the box touches as it sets off.
    Hits ContactsAcross(float width, LayerMask layers) const;

    /// What something thrown along `aim` may meet within `distance`, nearest first.
    Hits SweepThrow(Vec3 aim, float radius, float distance, LayerMask layers) const;
    /// Where a throw of that length comes down: a little short of it or, if that is inside an
    /// obstacle, of the first obstacle within `range`.
    Vec3 LandingPoint(Vec3 aim, float length, float range, float radius, LayerMask layers) const;

    // Moving. A push or a knock-out cancels every tween of the caster, completion and all.

    /// Takes the caster out of the stick's control, or gives it back.
    void Hold() const;
    void Release() const;
    void SetInvincible(bool isInvincible) const;
    static constexpr float kTurnDuration = 0.1F;
    /// Turns the model to look along the ground direction, unless that is zero.
    void Turn(Vec3 direction, float seconds = kTurnDuration) const;
    void TurnAtOnce(Vec3 direction) const;
    /// Slides to the point, through anything in the way.
    TweenId Travel(Vec3 to, float seconds, Ease ease, Callback<> onArrival) const;

    // Showing and sounding.

    /// A positioned sound.
    void Play(const Ref<SfxSO>& sound) const;
    /// At full volume for a player, and positioned for a bot.
    void Announce(const Ref<SfxSO>& sound) const;
    /// An effect that goes with the model for `lifeSpan` seconds.
    Ref<ParticleSystem> Attach(const Ref<ParticleSystem>& effect, float lifeSpan) const;
    /// An effect that stays where the caster stands now, facing the way the model does.
    Ref<ParticleSystem> Leave(const Ref<ParticleSystem>& effect, float lifeSpan) const;
    /// An effect that is made once, on the model, and played again by every later cast.
    void Replay(Ref<ParticleSystem>& kept, const Ref<ParticleSystem>& effect,
                Vec3 offset = Vec3(0)) const;

private:
    Hits Others(Hits hits, float within) const;

    Ref<PlayerHandler> character;
};

/// An effect that goes with any character's model for `lifeSpan` seconds.
Ref<ParticleSystem> AttachEffect(const PlayerHandler& character, const Ref<ParticleSystem>& effect,
                                 float lifeSpan);

/// A change to a character's speed that is applied, and taken back, at most once.
class SpeedChange {
public:
    void Apply(BasicMovement& movement, float change);
    void Remove(BasicMovement& movement);

private:
    std::optional<float> applied;
};
