#pragma once

#include <vector>

#include "abilities/steps/caster.h"
#include "engine/core/color.h"

class GameEvent;

/// Something thrown by a cast. Once armed it flies straight on, through the enemies it hits, until
/// a wall or its life span ends it. Online it only flies: the server reports the hits.
///
/// Its object carries a sphere trigger.
class Projectile : public Component {
public:
    /// What an ability decides about a shot.
    struct Shot {
        float speed = 0;
        float lifeSpan = 0;
        float damage = 0;
        Color color = kWhite;
        /// Raised by a hit that a player deals or takes.
        Ref<GameEvent> onHit;
        KillCallback onPlayerKilled;
    };

    OptionalRef<ParticleSystem> hitsparkVFX;
    /// Its own effect, which takes the shot's colour.
    OptionalRef<ParticleSystem> projectileVFX;
    FIELDS(hitsparkVFX, projectileVFX)

    /// Arms it as a shot of the caster and the caster's team.
    void Launch(const Caster& caster, const Shot& newShot);

    void SetSource(Ref<PlayerHandler> caster) { Source = caster; }
    void SetProjectile(float speed, float lifeSpan, int team, bool isByClient, float dmg,
                       Color color, Ref<GameEvent> onHit, KillCallback onEachHit,
                       KillCallback onPlayerKilledEvent);
    void AddIgnorePlayer(Ref<PlayerHandler> character) { ignorePlayers.push_back(character); }

    void OnTriggerEnter(Ref<Collider> other) override;

protected:
    /// Starts the life span.
    virtual void AutoDecay() { entity->Destroy(shot.lifeSpan); }
    virtual void ProjectileUpdate();
    virtual void CheckCollision(Ref<Collider> other);

    void Fly();
    /// An enemy of the shot's team that can be hit, and that it has not been told to ignore.
    bool CanHit(const PlayerHandler& character) const;
    /// The collider's character, after showing the hit on it; missing unless it can be hit.
    Ref<PlayerHandler> Touch(const Ref<Collider>& collider) const;
    void RaiseOnHit(const PlayerHandler& victim) const;

    Shot shot;
    Ref<PlayerHandler> Source;
    /// The caster is a player.
    bool isClient = false;
    /// Told of every victim.
    KillCallback onHitEvent;

private:
    void OnFrame() override;

    int teamID = 0;
    std::vector<Ref<PlayerHandler>> ignorePlayers;
    bool isProjectileReady = false;
};

/// A projectile that pushes those it leaves standing.
class KnockbackProjectile : public Projectile {
public:
    void SetKnockbackData(const KnockbackData& push) { knockbackData = push; }

private:
    void CheckCollision(Ref<Collider> other) override;

    KnockbackData knockbackData;
};

/// A projectile whose knock-outs are credited to nobody.
class ShockProjectile : public Projectile {
public:
    /// For whoever shows the shock; the hit itself does not stun.
    float stunDuration = 0;
    void SetStunDuration(float duration) { stunDuration = duration; }

private:
    void CheckCollision(Ref<Collider> other) override;
};
