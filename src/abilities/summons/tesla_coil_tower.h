#pragma once

#include "abilities/steps/combat.h"
#include "engine/core/color.h"

class Animator;
class DestructableObject;
class Image;
class LineRenderer;
class ParticleSystem;
class SfxSO;
class SphereCollider;
class TeslaCoilSO;

/// Once it has landed, and until its time is up, it strikes and stuns each enemy in its sphere on
/// a rhythm and wears breakables down. Online it only stands there: the server reports the strikes.
class TeslaCoilTower : public Component {
public:
    Ref<Image> fillBarImage;
    /// A trigger on the tower's own object.
    Ref<SphereCollider> detectionCollider;
    /// Gets the triggers "Deploy", "Strike" and "Expire".
    OptionalRef<Animator> anim;
    /// A strike: the template of its bolt, which starts at its own first point; its spark; its
    /// sound.
    OptionalRef<LineRenderer> bolt;
    OptionalRef<ParticleSystem> strikeVFX;
    OptionalRef<SfxSO> strikeSFX;
    FIELDS(fillBarImage, detectionCollider, anim, bolt, strikeVFX, strikeSFX)

    void SetOwner(Ref<PlayerHandler> caster) { owner = caster; }
    void Init(Ref<TeslaCoilSO> settings, int team, float baseDamage, float duration,
              bool isOnPlayersTeam, KillCallback onKilled);
    /// Flies there in an arc, and deploys.
    void Throw(Vec3 landing);
    void Deploy();

    void OnTriggerEnter(Ref<Collider> other) override;
    void OnTriggerExit(Ref<Collider> other) override;

private:
    /// Something in the sphere, and the game time from which it is struck.
    template <class T>
    struct EnterTime {
        Ref<T> target;
        float enterTime = 0;
    };

    void OnFrame() override;
    void Decay();
    void Striking();
    void Strike(Ref<PlayerHandler> victim);
    void ShowStrike(const PlayerHandler& victim) const;
    Ref<ParticleSystem> Show(const Ref<ParticleSystem>& effect) const;
    void Animate(const std::string& trigger) const;
    Color SideColor() const;

    Ref<TeslaCoilSO> teslaCoilSO;
    Ref<PlayerHandler> owner;
    KillCallback onPlayerKilled;
    int teamID = -1;
    float damage = 0;
    float lifeSpan = 0;
    float destroyTime = 0;
    bool isDeployed = false;
    bool isPlayerTeam = false;
    std::vector<EnterTime<PlayerHandler>> playerEnterTimes;
    std::vector<EnterTime<DestructableObject>> obstacleEnterTimes;
};
