#pragma once

#include <optional>

#include "characters/movement/knockback_data.h"
#include "characters/status/status_effect.h"
#include "engine/core/event.h"
#include "engine/physics/physics.h"
#include "engine/scene/tween.h"
#include "foundation/objects/upward_link.h"

class BasicMovement;

/// One push of a single-player match: a hit-stop, a hopping slide up to the first obstacle, and
/// then, at a stunning wall, damage and a bounce.
class KnockbackEffect : public StatusEffect {
public:
    /// Raised as a pushed character comes to rest, bounces and all.
    static inline Event<Ref<PlayerHandler>> OnSettled;

    // What a push does to the map's object that it meets. The objects are the arena's, which
    // stands above the characters, and connect these as the program starts.
    /// Breaks the object, if it is a breakable one.
    static inline constinit UpwardLink<void (*)(Entity& obstacle)> breakObstacle{
        "a breakable that a push meets, in a program without the map's objects"};
    /// Whether a push that ends against the object is a wall hit, which stuns.
    static inline constinit UpwardLink<bool (*)(const Entity& obstacle)> stunsWhenPushedInto{
        "a wall that stuns a push, in a program without the map's objects"};
    /// Shows the hit on the object, if it is a wall.
    static inline constinit UpwardLink<void (*)(Entity& obstacle)> showHitOn{
        "a wall's hit, in a program without the map's objects"};

    /// The first obstacle that a pushed body meets when it sets off from `from`.
    static std::optional<RaycastHit> FindObstacle(Vec3 from, Vec3 direction, float distance);

    explicit KnockbackEffect(Ref<PlayerHandler> victim);

    /// See `BasicMovement::KnockBack`.
    void KnockBack(const KnockbackData& push, bool wallKnockbackEnabled, bool damageDisabled,
                   KillCallback onKilled, float pe);
    /// Stops the push where the victim is, and ends it without its end step.
    void GiveWay();
    void RemoveEffect(Ref<PlayerHandler> player) override;
    void EndedEffect(Ref<PlayerHandler> player) override;

private:
    Vec3 Direction() const { return {data.x, 0, data.z}; }
    void PlanSlide();
    void MeetObstacle();
    float ImmovableSeconds() const;
    float SideSlideSeconds() const;
    void Slide();
    void CancelOwnTweens();
    void Impact();
    bool HurtOnWall();
    void Bounce();
    void Settle();

    Ref<PlayerHandler> victim;
    Ref<BasicMovement> movement;
    KnockbackData data;
    bool isDamageDisabled = false;
    float bounceBudget = 0;

    std::optional<RaycastHit> obstacle;
    bool isWallImpact = false;
    /// Seconds from the start of the slide to its end or to the obstacle.
    float timing = 0;
    Vec3 target{0};

    TweenId staggerTween = -1;
    TweenId kbTweenX = -1;
    TweenId kbTweenY = -1;
    TweenId kbTweenZ = -1;
};
