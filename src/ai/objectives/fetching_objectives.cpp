// Objectives that send a bot after things on the map: candy, power packs, crates and machines.

#include "abilities/ability_so.h"
#include "ai/ai_handler.h"
#include "ai/ai_movement.h"
#include "ai/objectives/ai_objective.h"
#include "ai/perception.h"
#include "arena/level/power_packs.h"
#include "arena/orbs/orb.h"
#include "characters/movement/basic_movement.h"
#include "characters/powerup_handler.h"
#include "engine/content/register.h"
#include "engine/core/random.h"

using namespace Perception;

namespace {

PowerPackType TypeOf(const LevelObjPack& pack) {
    return pack.type;
}
PowerPackType TypeOf(const LevelObjPowerPack& crate) {
    return crate.Type();
}

/// How long, and how far round, a bot leaves alone the things past a spawn pad that turned it back.
/// Dropped candy lies in heaps, so the whole heap is left, not just the candy it went for.
constexpr float kTurnedBackSeconds = 8;
constexpr float kTurnedBackRadius = 4;

/// Whether the bot stands on a spawn pad that marches it away from its thing. Its path leads back
/// over the pad, so it would walk on the spot at the pad's edge.
bool IsTurnedBack(const AIHandler& bot) {
    return bot.BasicMovement()->IsOnSpawnPlatform &&
           Dot(bot.AIMovement()->steerDirection, bot.CurrChasingOrb->Position() - bot.Position()) <
               0;
}

bool IsLeftAlone(const AIHandler& bot, const Component& thing) {
    const Vec3 offset = thing.Position() - bot.TurnedBackAt;
    return Time::Now() < bot.TurnedBackUntil && Length(WithY(offset)) < kTurnedBackRadius &&
           Dot(bot.TurnedBackFacing, offset) < 0;
}

/// Goes for the thing in `CurrChasingOrb` until it is gone. No override interrupts it meanwhile.
class FetchObjective : public AIObjective {
protected:
    bool SetObjective(AIHandler& bot, const Component& thing) {
        bot.CurrChasingOrb = thing.GetEntity();
        bot.StopOverrideRoutine();
        return TakeOver(bot, GetObjectiveType(bot));
    }

    bool GoFor(AIHandler& bot, const Component& thing) {
        bot.AIMovement()->SetTarget(thing.GetEntity());
        return SetObjective(bot, thing);
    }

    /// Goes for the first T that `wants` accepts, directly if it is near and in legs if it is far.
    template <class T, class Predicate>
    bool Fetch(AIHandler& bot, Predicate wants) {
        for (const bool isNear : {true, false}) {
            const float radius = isNear ? nearRangeRandomdistance : farRangeRandomDistance;
            const std::vector<Ref<T>> things = Scan<T>(bot, radius, detectionMask);
            const auto thing = std::ranges::find_if(
                things, [&](const Ref<T>& it) { return !IsLeftAlone(bot, *it) && wants(it); });
            if (thing == things.end()) {
                continue;
            }
            bot.SetNextAbilityActiveTime();
            if (isNear) {
                return GoFor(bot, **thing);
            }
            SetFarRandomDistance(*(*thing)->GetEntity(), bot);
            return SetObjective(bot, **thing);
        }
        return GiveUp(bot);
    }

    void CastAtThing(AIHandler& bot) const {
        const Vec3 target = bot.CurrChasingOrb->Position();
        if (const int slot = ReadySlotReaching(bot, target); slot >= 0) {
            CastAlong(bot, slot, Normalized(target - bot.Position()));
        }
    }

    void UpdateObjective(AIHandler& bot) override {
        if (!bot.CurrChasingOrb) {
            GiveUp(bot);
        } else if (IsTurnedBack(bot)) {
            bot.TurnedBackAt = bot.Position();
            bot.TurnedBackFacing = bot.AIMovement()->steerDirection;
            bot.TurnedBackUntil = Time::Now() + kTurnedBackSeconds;
            GiveUp(bot);
        }
    }

    void AbandonObjective(AIHandler& bot, bool isInstantObjective) override {
        bot.CurrChasingOrb = nullptr;
        bot.StartOverrideRoutine();
        EndRun(bot, isInstantObjective);
    }
};

}  // namespace

/// Fetches candy, casting at other bots on the way.
class StealType : public FetchObjective {
public:
    OptionalRef<AbilitySO> attackAbility;
    FIELDS_WITH_BASE(AIObjective, attackAbility)

protected:
    template <class Pickup>
    bool Steal(AIHandler& bot) {
        return Fetch<Pickup>(bot, [&](const Ref<Pickup>& it) {
            return it->isCollectable && bot.AIMovement()->IsReachable(it->Position());
        });
    }

private:
    AIState GetObjectiveType(const AIHandler&) const override { return AIState::STEAL; }
    bool ExecuteObjective(AIHandler& bot) override { return Steal<Orb>(bot); }

    void UpdateObjective(AIHandler& bot) override {
        CastOnPace(bot, attackAbility, true);
        FetchObjective::UpdateObjective(bot);
    }
};
REGISTER(StealType)

class StealPower : public StealType {
    AIState GetObjectiveType(const AIHandler&) const override { return AIState::POWERPACK; }
    bool ExecuteObjective(AIHandler& bot) override { return Steal<LevelObjPack>(bot); }
};
REGISTER(StealPower)

/// Grabs one candy and makes off.
class CowardType : public FetchObjective {
    AIState GetObjectiveType(const AIHandler&) const override { return AIState::COWARD; }

    bool ExecuteObjective(AIHandler& bot) override {
        return Fetch<Orb>(bot, [](const Ref<Orb>&) { return true; });
    }

    void AbandonObjective(AIHandler& bot, bool isInstantObjective) override {
        // Not the fetch's own end, which would draw the next objective: a coward runs away.
        // NOLINTNEXTLINE(bugprone-parent-virtual-call)
        AIObjective::AbandonObjective(bot, isInstantObjective);
        bot.CurrChasingOrb = nullptr;
        bot.StartOverrideRoutine();
        bot.ForceObjective(AIState::AWAY);
    }
};
REGISTER(CowardType)

/// Breaks the nearest crate.
class DestroyTarget : public FetchObjective {
    AIState GetObjectiveType(const AIHandler&) const override { return AIState::CRATE; }

    bool ExecuteObjective(AIHandler& bot) override {
        const Ref<LevelObjPowerPack> crate = NearestTo(
            bot.Position(), Scan<LevelObjPowerPack>(bot, nearRangeRandomdistance, detectionMask));
        return crate ? GoFor(bot, *crate) : GiveUp(bot);
    }

    void UpdateObjective(AIHandler& bot) override {
        if (bot.CurrChasingOrb) {
            CastAtThing(bot);
        } else {
            GiveUp(bot);
        }
    }
};
REGISTER(DestroyTarget)

/// Gets more of the power-up that the bot took last, breaking a crate for it if need be.
class SamePowerType : public FetchObjective {
    AIState GetObjectiveType(const AIHandler&) const override { return AIState::SAMEPOWER; }

    template <class T>
    std::vector<Ref<T>> ScanMatching(const AIHandler& bot) const {
        const PowerPackType wanted = bot.PowerupHandler()->LatestPowerPackType();
        std::vector<Ref<T>> things = Scan<T>(bot, nearRangeRandomdistance, detectionMask);
        std::erase_if(things, [&](const Ref<T>& it) {
            return wanted != PowerPackType::MAX && TypeOf(*it) != wanted;
        });
        return things;
    }
    Ref<LevelObjPack> GetObjPack(const AIHandler& bot) const {
        return First(ScanMatching<LevelObjPack>(bot));
    }
    Ref<LevelObjPowerPack> GetPowerCrate(const AIHandler& bot) const {
        return NearestTo(bot.Position(), ScanMatching<LevelObjPowerPack>(bot));
    }

    bool GoForPack(AIHandler& bot) {
        const Ref<LevelObjPack> pack = GetObjPack(bot);
        if (pack) {
            bot.SetNextAbilityActiveTime();
        }
        return pack && GoFor(bot, *pack);
    }

    bool ExecuteObjective(AIHandler& bot) override {
        if (GoForPack(bot)) {
            return true;
        }
        const Ref<LevelObjPowerPack> crate = GetPowerCrate(bot);
        if (!crate) {
            return GiveUp(bot);
        }
        isDestroyingCrate = true;
        return GoFor(bot, *crate);
    }

    void UpdateObjective(AIHandler& bot) override {
        if (bot.CurrChasingOrb) {
            CastAtThing(bot);
        } else if (!std::exchange(isDestroyingCrate, false) || !GoForPack(bot)) {
            GiveUp(bot);
        }
    }

    bool isDestroyingCrate = false;
};
REGISTER(SamePowerType)

/// Walks onto a launch pad, a portal or a see-saw.
class ObjectInteractionType : public PassingObjective {
public:
    float objectDetectionRadius = 0;
    float minDuration = 0;
    float maxDuration = 0;
    FIELDS_WITH_BASE(AIObjective, objectDetectionRadius, minDuration, maxDuration)

private:
    AIState GetObjectiveType(const AIHandler&) const override {
        return AIState::OBJECT_INTERACTION;
    }

    bool ExecuteObjective(AIHandler& bot) override {
        const auto machine = First(Scan<ILevelObjInteractable>(bot, objectDetectionRadius));
        if (!machine) {
            return GiveUp(bot);
        }
        machine->Interact({&bot, &AIHandler::InteractionComplete});
        bot.objectiveEndTime = Time::Now() + Random::Range(minDuration, maxDuration);
        SendTo(bot, machine.As<Component>()->Position());
        return TakeOver(bot, AIState::OBJECT_INTERACTION);
    }

    void UpdateObjective(AIHandler& bot) override {
        if (Time::Now() >= bot.objectiveEndTime) {
            GiveUp(bot);
        }
    }
};
REGISTER(ObjectInteractionType)
