#pragma once

#include <optional>

#include "abilities/abilities.h"

/// What the bullet dash, the spray dash and the poison skin share: a slide that stops well short of
/// a wall, knocks at the crates on its way, and pushes the first enemy it touches with full damage.
class Rush : public Abilities {
public:
    void AbilityEnd() override;
    float GetAbilityDistance(float /*magnitude*/) const override { return Range(); }
    float GetAbilityHeight() const override { return Range(); }

protected:
    /// The fields that each of their settings assets has under these names.
    struct Tuning {
        Tuning() = default;
        explicit Tuning(const auto& so)
            : dashDuration(so.dashDuration),
              dashTweenType(so.dashTweenType),
              push(so.knockbackSO->wallKnockback),
              characterRadius(so.characterCollisionWidth),
              obstacleRadius(so.obstacleCollisionWidth),
              characterLayer(so.characterLayer),
              obstacleLayer(so.obstacleLayer),
              isStopByFirstContact(so.isStopByFirstContact) {}

        float dashDuration = 0;
        Ease dashTweenType = Ease::Linear;
        WallKnockbackData push;
        float characterRadius = 0;
        float obstacleRadius = 0;
        LayerMask characterLayer;
        LayerMask obstacleLayer;
        bool isStopByFirstContact = false;
    };

    /// One straight stretch from where the caster stands.
    struct Leg {
        Vec3 direction{0};
        Vec3 end{0};
        /// How far the way is clear. The leg takes the time of this distance, but ends before it.
        float freeDistance = 0;
        /// Of the wall that cuts it short; zero without one.
        Vec3 wallNormal{0};
    };

    Leg PlanLeg(Vec3 wanted, float distance) const;
    /// Starts a rush whose caster is held and invincible until `AbilityEnd`, ready to strike its
    /// one enemy, and returns its first leg. Online the server runs it: this asks for it, and
    /// returns nothing.
    std::optional<Leg> StartInvincibleRush(Vec3 aim);
    /// Turns and slides.
    void Run(const Leg& leg, Callback<> onArrival);
    void StopRunning() const { Tween::Cancel(dashTweenID); }

    /// These two get what the caster touches, every frame of a cast.
    virtual void CheckForWallCollision(const Hits& wallHits) { Combat::KnockBreakables(wallHits); }
    void CheckCharacterCollision(const Hits& characterHits);
    virtual void StrikeContact(Ref<PlayerHandler> victim);
    /// For a rush that stops at its first enemy.
    virtual void StopAtContact() { Interupted(); }

    Tuning tuning;
    /// Of the present leg, and of the push.
    Vec3 direction{0};
    /// The rush has yet to hit its one enemy.
    bool isPlayerCollideReady = false;

private:
    void OnFrame() override;

    TweenId dashTweenID = 0;
};
