/*
 * Summons one follower per caster in a chain of delayed steps: a routine holds the caster and
 * throws a lure, the lure's arrival shows an effect, and a timer then places the follower. The
 * first throw creates the follower; later ones take it off the field and set it down again. The
 * steps after the throw run in callbacks, so the landing point is copied along from one to the
 * next.
 */
#include "abilities/summons/sumo_daddy.h"

#include "abilities/ability_settings.h"
#include "abilities/summons/followers.h"
#include "arena/hud/nickname.h"
#include "arena/orbs/orb_carrier.h"
#include "arena/spawning/ground_indicator.h"
#include "characters/movement/basic_movement.h"
#include "characters/player_handler.h"
#include "engine/scene/scenes.h"
#include "foundation/effects/effect_manager.h"

REGISTER(SumoDaddySO)

namespace {

constexpr float kTurnDuration = 0.5F;
/// Keeps a follower's hits and knock-outs out of every player's statistics.
constexpr int kNoRoomSlot = -1;

}  // namespace

void SumoDaddySO::InitializeAbility(AbilityHandler& handler) {
    handler.Install<SumoDaddy>(this);
}

bool SumoDaddy::Execute(Vec3 aim, bool) {
    if (!IsReady()) {
        return false;
    }
    StartRoutine(SummonMinion(WithY(aim)));
    return true;
}

Routine SumoDaddy::SummonMinion(Vec3 aim) {
    AbilityStart();
    const float aimed = GetAbilityDistance(Length(aim));
    // The lure flies straight, so the first obstacle on the line shortens the throw. With a
    // deployDistance of 8, an aim of length 0.5 asks for 4 units, and a wall at 3 makes it 3.
    const auto obstacle = Physics::Raycast(Position(), aim, aimed, sumoDaddySO->obstacleLayer);
    caster.Hold();
    caster.Turn(aim, kTurnDuration);
    Throw(Position() + Normalized(aim) * (obstacle ? obstacle->distance : aimed));
    co_await EndOfFrame();
    ReleaseCaster();
}

void SumoDaddy::Throw(Vec3 landing) {
    const SumoDaddySO& so = *sumoDaddySO;
    const Ref<Entity> lure =
        Instantiate(so.summonProjectile, Position(), caster.Model().Rotation());
    const auto arrive = [this, lure, landing] {
        lure->Destroy();
        Beckon(landing);
    };
    // Keeps the lure's average speed the same for every length: half of deployDistance takes half
    // of summonDuration.
    const float share = Distance(Position(), landing) / so.deployDistance;
    Tween::Move(lure, landing, share * so.summonDuration).OnComplete({this, arrive});
}

void SumoDaddy::Beckon(Vec3 landing) {
    const SumoDaddySO& so = *sumoDaddySO;
    EffectManager::SpawnVFXWithLifeSpan(caster.ForSide(so.summonVFX, so.enemySummonVFX), landing,
                                        LookRotation(kForward), nullptr, so.spawnDuration);
    // The effect is given the same seconds as this wait. Binding the timer to the entity lets a
    // push of the caster cancel it, and then no follower comes.
    Tween::After(so.spawnDuration, {this, [this, landing] { SpawnMinion(landing); }})
        .BoundTo(entity);
}

void SumoDaddy::SpawnMinion(Vec3 landing) {
    PlayCastAnimation();
    if (currMinion) {
        RecallMinion();
    } else {
        CreateMinion(landing);
    }
    PlayerHandler& minion = *currMinion;
    // On a later throw the follower is inactive at this point, so it is moved before it is shown
    // again. Level and team are set on every throw and follow the caster's current ones.
    minion.GetEntity()->SetPosition(landing);
    minion.SetPlayerLevel(caster->currLevel());
    Followers::Follower& follower = *currMinion.As<Followers::Follower>();
    follower.Follow(caster.Character(), sumoDaddySO->detectionRadius);
    minion.OrbCarrier()->SetTeamID(caster.TeamID());
    minion.GetEntity()->SetActive(true);
    follower.KeepNear(sumoDaddySO->nearPlayerRange);
    // This switches its movement on, and ends a stun whose timer was lost off the field.
    minion.BasicMovement()->StunEnd();
}

void SumoDaddy::CreateMinion(Vec3 landing) {
    currMinion = Instantiate(Ref<PlayerHandler>(&sumoDaddySO->sumoAI->Character()), landing,
                             LookRotation(kForward));
    currMinion->roomCharacterID = kNoRoomSlot;
    currMinion->Get<GroundIndicator>()->SetMaterial(
        caster.ForSide(GroundIndicator::State::ALLY, GroundIndicator::State::ENEMY));

    // KillReport and Caster::IsFriendly read this label, so there the follower passes for its
    // owner by name, character and side. It is filled in only at creation.
    const NickNameUI::NicknameTarget& owner = *caster->Get<NickNameUI::NicknameTarget>();
    NickNameUI::NicknameTarget& label = *currMinion->Get<NickNameUI::NicknameTarget>();
    label.SetNickname(owner.GetNickname());
    label.SetCategory(owner.GetCategory());
    label.characterKey = owner.characterKey;
    label.teamID = owner.teamID;
}

void SumoDaddy::RecallMinion() {
    currMinion->GetEntity()->SetActive(false);
    // A push would carry it back, and what it stood on never sees it leave.
    Tween::Cancel(currMinion->GetEntity());
    currMinion->BasicMovement()->IsOnSpawnPlatform = false;
    currMinion->BasicMovement()->SetConstantSpeedMod(1);
}
