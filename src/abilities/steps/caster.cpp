/*
 * Carries out the small steps of a cast on the one character it refers to: physics sweeps, side
 * checks, movement, effects and sounds. The sweeps pass their hits through one shared filter,
 * which drops the caster and whatever lies too far, and the target checks then keep only enemies
 * that can be hit. A Caster holds nothing but its reference, so const methods still change the
 * character, and it needs a character before its steps are used. SpeedChange has state of its own:
 * it remembers what it added so as to take exactly that away.
 */
#include "abilities/steps/caster.h"

#include "arena/hud/nickname.h"
#include "characters/movement/basic_movement.h"
#include "characters/orb_handler.h"
#include "characters/player_handler.h"
#include "characters/stun_handler.h"
#include "foundation/effects/effect_manager.h"
#include "foundation/sound/sound_so.h"

BasicMovement& Caster::Movement() const {
    return *character->BasicMovement();
}

Entity& Caster::Model() const {
    return *character->model;
}

Vec3 Caster::Position() const {
    return character->Position();
}

int Caster::TeamID() const {
    return character->OrbHandler()->TeamID();
}

bool Caster::IsKnockedOut() const {
    return character->StunHandler()->IsMaxGauge() || Movement().IsRespawning;
}

bool Caster::IsAlly(const PlayerHandler& other) const {
    return other.OrbHandler()->IsSameTeam(TeamID());
}

bool Caster::CanHit(const PlayerHandler& other) const {
    return !IsAlly(other) && Combat::CanBeHit(other);
}

Characters Caster::TargetsWithin(float radius, LayerMask layers) const {
    // No filter by entity is needed here: the caster is on its own team, so CanHit drops it as an
    // ally.
    Characters targets = Combat::CharactersWithin(Position(), radius, layers);
    std::erase_if(targets, [&](const Ref<PlayerHandler>& other) { return !CanHit(*other); });
    return targets;
}

Ref<PlayerHandler> Caster::FirstTarget(const Hits& hits) const {
    for (const Ref<PlayerHandler>& other : Combat::CharactersIn(hits)) {
        if (CanHit(*other)) {
            return other;
        }
    }
    return nullptr;
}

bool Caster::IsFriendly() const {
    // Asks the category of the name label and not the team ID, so it suits what is shown; CanHit
    // decides who is struck.
    return character->Get<NickNameUI::NicknameTarget>()->GetCategory() ==
           NickNameUI::Category::BLUE;
}

KnockbackData Caster::PushAlong(Vec3 direction, const WallKnockbackData& preset) const {
    return {direction, preset, character->IsClient(), true};
}

KnockbackData Caster::PushAway(const PlayerHandler& victim, const WallKnockbackData& preset) const {
    return PushAlong(Normalized(WithY(victim.Position() - Position())), preset);
}

std::optional<RaycastHit> Caster::WallAhead(Vec3 direction, float radius, float distance,
                                            LayerMask layers) const {
    const Vec3 start = Position() + direction * radius;
    const Hits hits = Physics::SphereCastAll(start, radius, direction, distance, layers);
    for (const RaycastHit& hit : Others(hits, distance)) {
        if (!Combat::IsBreakable(*hit.entity)) {
            return hit;
        }
    }
    return std::nullopt;
}

float Caster::FreeDistance(Vec3 direction, float radius, float distance, LayerMask layers) const {
    // The distance counts from the ball's start, one radius ahead of the caster: with a radius of
    // 0.5 and a wall met after 2 units the result is 2, not 2.5.
    const std::optional<RaycastHit> wall = WallAhead(direction, radius, distance, layers);
    return wall ? wall->distance : distance;
}

Hits Caster::ContactsAhead(Vec3 direction, float radius, LayerMask layers) const {
    constexpr float kReach = Combat::kContactDistance;
    return Others(Physics::SphereCastAll(Position(), radius, direction, kReach, layers), kReach);
}

Hits Caster::SweepAcross(float width, LayerMask layers) const {
    const Vec3 right = Model().Right();
    const Vec3 halfExtents = character->GetEntity()->LocalScale();
    // For a width of 4 the box starts 2 units to the left and ends 2 to the right; hit distances
    // count from the left end.
    const Vec3 start = Position() - right * (width / 2);
    return Others(Physics::BoxCastAll(start, halfExtents, right, width, layers),
                  Physics::kUnlimited);
}

Hits Caster::ContactsAcross(float width, LayerMask layers) const {
    return Others(SweepAcross(width, layers), Combat::kContactDistance);
}

Hits Caster::SweepThrow(Vec3 aim, float radius, float distance, LayerMask layers) const {
    constexpr float kHeadStart = 0.25F;
    const Vec3 start = Position() + aim * kHeadStart;
    return Others(Physics::SphereCastAll(start, radius, aim, distance, layers),
                  Physics::kUnlimited);
}

Vec3 Caster::LandingPoint(Vec3 aim, float length, float range, float radius,
                          LayerMask layers) const {
    constexpr float kShortfall = 0.95F;
    constexpr float kProbeRadius = 0.1F;
    // Stops 5% short of the distance given: a length of 10 lands at 9.5, and a hit distance of 4
    // gives 3.8. A length of 0 is the caster's own position.
    const auto pointAt = [&](float distance) {
        return Position() + Normalized(aim) * (distance * kShortfall);
    };
    // The small ball tests only the spot itself, so a throw passes over obstacles on its way
    // there.
    if (Physics::OverlapSphere(pointAt(length), kProbeRadius, layers).empty()) {
        return pointAt(length);
    }
    const Hits obstacles = SweepThrow(aim, radius, range, layers);
    return pointAt(obstacles.empty() ? length : obstacles.front().distance);
}

Hits Caster::Others(Hits hits, float within) const {
    // The limit is exclusive: with 0.5, a hit at 0.49 stays and one at exactly 0.5 goes.
    std::erase_if(hits, [&](const RaycastHit& hit) {
        return hit.distance >= within || hit.entity == character->GetEntity();
    });
    return hits;
}

void Caster::Hold() const {
    Movement().MovementActivate(false);
}

void Caster::Release() const {
    Movement().MovementActivate(true);
}

void Caster::SetInvincible(bool isInvincible) const {
    Movement().IsInvincible = isInvincible;
}

void Caster::Turn(Vec3 direction, float seconds) const {
    // A zero or purely vertical direction leaves no heading on the ground, and the model keeps its
    // facing.
    if (const Vec3 heading = Normalized(WithY(direction)); heading != Vec3(0)) {
        Tween::Rotate(character->model, ToEuler(LookRotation(heading)), seconds);
    }
}

void Caster::TurnAtOnce(Vec3 direction) const {
    if (const Vec3 heading = Normalized(WithY(direction)); heading != Vec3(0)) {
        Model().SetRotation(LookRotation(heading));
    }
}

TweenId Caster::Travel(Vec3 to, float seconds, Ease ease, Callback<> onArrival) const {
    character->BasicMovement()->LeavePush();
    // onArrival runs only if the slide completes, so whatever must also happen after a push or a
    // knock-out cannot wait for it.
    return Tween::Move(character->GetEntity(), to, seconds)
        .Eased(ease)
        .OnComplete(std::move(onArrival));
}

void Caster::Play(const Ref<SfxSO>& sound) const {
    if (sound) {
        sound->Play3DSound(Position());
    }
}

void Caster::Announce(const Ref<SfxSO>& sound) const {
    if (sound && character->IsClient()) {
        sound->PlaySound();
    } else {
        Play(sound);
    }
}

Ref<ParticleSystem> Caster::Attach(const Ref<ParticleSystem>& effect, float lifeSpan) const {
    return AttachEffect(*character, effect, lifeSpan);
}

Ref<ParticleSystem> Caster::Leave(const Ref<ParticleSystem>& effect, float lifeSpan) const {
    return EffectManager::SpawnVFXWithLifeSpan(effect, Position(), Model().Rotation(), nullptr,
                                               lifeSpan);
}

void Caster::Replay(Ref<ParticleSystem>& kept, const Ref<ParticleSystem>& effect,
                    Vec3 offset) const {
    // Once an effect is kept, it is replayed as it is, and the effect and offset passed in no
    // longer matter.
    if (kept) {
        EffectManager::PlayVFX(kept);
        return;
    }
    kept = EffectManager::SpawnVFX(effect, Model().ToWorld(offset), Model().Rotation(),
                                   character->model);
}

Ref<ParticleSystem> AttachEffect(const PlayerHandler& character, const Ref<ParticleSystem>& effect,
                                 float lifeSpan) {
    return EffectManager::SpawnVFXWithLifeSpan(
        effect, character.Position(), character.model->Rotation(), character.model, lifeSpan);
}

void SpeedChange::Apply(BasicMovement& movement, float change) {
    // The optional tells an applied change of 0 from none. After Apply with 2, another Apply with
    // 3 does nothing until Remove has passed -2, which must go to the same movement.
    if (!applied) {
        applied = change;
        movement.MoveSpeedUpdate(change);
    }
}

void SpeedChange::Remove(BasicMovement& movement) {
    if (applied) {
        movement.MoveSpeedUpdate(-*applied);
        applied.reset();
    }
}
