/*
 * Watches a running match from outside, once per frame, and turns what it sees into figures. Each
 * update first takes in newly made objects, then compares labels and warnings, then goes through
 * the characters to count knock-outs and casts, time being stuck and feed the digest. Characters
 * and their records share an index, so both lists only grow and a destroyed character leaves its
 * place behind. Most events are found by comparing this frame's state with the state kept from the
 * last, so a skipped frame can lose some. The reports only read what has been gathered.
 */
#include "rig/match_observer.h"

#include <bit>

#include <fmt/core.h>

#include "abilities/abilities.h"
#include "abilities/ability_handler.h"
#include "abilities/steps/caster.h"
#include "abilities/steps/combat.h"
#include "ai/perception.h"
#include "arena/bushes/brush_interactable.h"
#include "arena/hud/nickname.h"
#include "arena/hud/stun_bar_hud.h"
#include "arena/level/hazards.h"
#include "arena/match/game_state_manager.h"
#include "arena/orbs/orb_carrier.h"
#include "characters/movement/player_movement.h"
#include "characters/orb_handler.h"
#include "characters/player_handler.h"
#include "characters/stun_handler.h"
#include "engine/physics/physics.h"
#include "engine/render/particle_system.h"
#include "engine/ui/label.h"

namespace {

/// Whoever walks and stays within this distance of one spot is not getting anywhere.
constexpr float kTreadingRadius = 0.75F;
/// How often, in frames, the labels' names are compared.
constexpr int kNameCheckFrames = 30;

/// What a character's label shows; empty while it shows none.
std::string ShownName(const NickNameUI::NicknameTarget& nickname) {
    // The search skips a target that is gone, and an inactive label counts as showing nothing.
    const Ref<Label> label = nickname.target ? nickname.target->GetInChildren<Label>() : nullptr;
    return label && label->GetEntity()->IsActive() ? label->Text() : "";
}

// Joins both states, so that passing straight from knocked out to respawning does not look like a
// second knock-out.
bool IsOut(const PlayerHandler& character) {
    const BasicMovement& body = *character.BasicMovement();
    return body.IsRespawning || body.isKnockedOut;
}

bool IsInGas(const PlayerHandler& character) {
    constexpr float kBodyRadius = 0.5F;
    return !Perception::Scan<DOT_Interactable>(character, kBodyRadius).empty();
}

/// Whether the viewer can see the other, who may be hiding in a bush.
bool Sees(const PlayerHandler& viewer, const PlayerHandler& other) {
    // Without the component, or outside a bush, nothing hides the character. Otherwise the
    // viewer's own list of enemies in range decides, compared by id.
    const Ref<BrushInteractable> hider = other.Get<BrushInteractable>();
    if (!hider || !hider->InBrush) {
        return true;
    }
    return std::ranges::count(viewer.Get<BrushInteractable>()->EnemiesInRange, hider.Id(),
                              &AnyRef::Id) > 0;
}

bool CanHurt(const Ref<PlayerHandler>& player, const PlayerHandler& other) {
    return !Caster(player).IsAlly(other) && !other.StunHandler()->IsImmuneTo(player);
}

}  // namespace

// One frame that breaks the stretch sets it back to zero, but the longest stays: 2 seconds, a
// break, then 1 second leaves a longest of 2.
void MatchObserver::Spell::Extend(bool goesOn) {
    seconds = goesOn ? seconds + Time::Delta() : 0;
    longest = std::max(longest, seconds);
}

void MatchObserver::Update() {
    // Must come first, so that a character made in this frame already has a record when the loop
    // below reaches it.
    NoticeNewObjects();
    if (frames++ % kNameCheckFrames == 0) {
        LookForSharedNames();
    }
    // Runs before the loop renews `lastCast`, so a warning is judged by a cast noticed in an
    // earlier frame.
    LookForWrongTargets();
    const bool isPlaying =
        GameStateManager::Instance()->Current() == GameStateManager::State::PLAYING;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        if (!characters[i]) {
            continue;
        }
        const PlayerHandler& character = *characters[i];
        Record& record = records[i];
        record.team = character.OrbHandler()->TeamID();
        record.isBot = character.isAI;
        // Outside play the count is left alone, so the report keeps the last one seen during play.
        if (isPlaying) {
            record.candies = character.OrbCarrier()->OrbCount();
        }
        // From here on `record.wasOut` holds this frame's state, which `TimeBeingStuck` relies on;
        // the local holds the last frame's.
        const bool wasOut = std::exchange(record.wasOut, IsOut(character));
        if (record.wasOut && !wasOut) {
            ++record.knockouts;
            // Asked only in the frame in which the character goes out, so gas that reaches it
            // later does not count.
            record.knockoutsInGas += IsInGas(character) ? 1 : 0;
        }
        const int castSlot = CountCasts(character, record);
        // Kept until the player's next cast, since the blow may land, and the warning appear, some
        // frames after the cast began.
        if (castSlot >= 0 && !character.isAI) {
            lastCast = SeeReach(characters[i], castSlot);
        }
        const Vec3 position = character.Position();
        TimeBeingStuck(character, position, isPlaying, record);
        // The order is part of the digest: the same values hashed in another order give another
        // result.
        for (const float value :
             {position.x, position.y, position.z, character.StunHandler()->currHp}) {
            Hash(value);
        }
    }
}

void MatchObserver::LookForSharedNames() {
    std::map<std::string, int> shown;
    std::erase_if(nicknames, [](const Ref<NickNameUI::NicknameTarget>& it) { return !it; });
    for (const Ref<NickNameUI::NicknameTarget>& nickname : nicknames) {
        if (!nickname->GetEntity()->IsActive()) {
            continue;
        }
        const std::string name = ShownName(*nickname);
        // An empty name adds zero, so characters without a visible label never count as sharing
        // one.
        shown[name] += name.empty() ? 0 : 1;
    }
    for (const auto& [name, labels] : shown) {
        if (labels > 1) {
            sharedNames.insert(name);
        }
    }
    // Keeps the last name shown when a label is hidden or its character is gone, so the report
    // still has it at the end.
    for (std::size_t i = 0; i < characters.size(); ++i) {
        const std::string name = characters[i]
                                     ? ShownName(*characters[i]->Get<NickNameUI::NicknameTarget>())
                                     : std::string();
        records[i].name = name.empty() ? records[i].name : name;
    }
}

void MatchObserver::LookForWrongTargets() {
    if (GameStateManager::Instance()->Current() != GameStateManager::State::PLAYING) {
        return;
    }
    ++framesOfPlay;
    bool isUp = false;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        const Ref<PlayerHandler>& character = characters[i];
        const auto& hud = character ? character->StunHandler()->hud : nullptr;
        if (!hud) {
            continue;
        }
        Record& record = records[i];
        const std::uint32_t changes = hud->GetEntity()->ComponentChanges();
        // The bar is looked up again only when the hud is another object or its components have
        // changed; otherwise the one found before serves for each frame.
        if (record.stunBarOf != hud.Id() || record.stunBarAt != changes) {
            record.stunBar = hud->Get<StunBarHUD>();
            record.stunBarOf = hud.Id();
            record.stunBarAt = changes;
        }
        for (const Ref<Entity>& text : record.stunBar->FloatingTexts()) {
            const Ref<Label> label = text->GetInChildren<Label>();
            if (label && label->Text() == "Wrong Target!") {
                isUp = true;
                // A text stays up for many frames but is judged only in the first, as its id is
                // then in the set.
                if (wrongTargets.insert(text->Id()).second) {
                    JudgeWrongTarget(*character);
                }
            }
        }
    }
    // Adds one per frame however many warnings are up, so the share cannot exceed 1.
    framesWarning += isUp ? 1 : 0;
}

void MatchObserver::JudgeWrongTarget(const PlayerHandler& victim) {
    const Ref<PlayerHandler> player = *std::ranges::find_if(
        characters, [](const Ref<PlayerHandler>& one) { return one && !one->isAI; });
    if (!lastCast.isHurtableInReach) {
        // Nobody could have been hurt, so hitting someone immune or allied cost the player nothing
        // better.
        ++fallbacks;
    } else if (lastCast.aimedAt && CanHurt(player, *lastCast.aimedAt)) {
        // Auto-aim chose someone who can be hurt, and the blow met another first. `CanHurt` is
        // asked now, not as the cast began.
        ++blowsOnTheWay;
    } else {
        wrongPicks.push_back(
            {.second = static_cast<float>(framesOfPlay) / 60,
             .victim = victim.AbilityHandler()->CharacterName,
             .aimedAt = lastCast.aimedAt ? lastCast.aimedAt->AbilityHandler()->CharacterName : ""});
    }
}

MatchObserver::CastReach MatchObserver::SeeReach(const Ref<PlayerHandler>& player, int slot) {
    const AbilityHandler& handler = *player->AbilityHandler();
    CastReach reach;
    for (const Ref<Collider>& collider : Physics::OverlapSphere(
             handler.Position(), handler.GetAbilityDistance(slot), handler.abilityDetectionLayer)) {
        const Ref<PlayerHandler> other = collider->Get<PlayerHandler>();
        // One match is enough. The player himself is left out, as is anyone hidden from him in a
        // bush, whom auto-aim could not be blamed for missing.
        reach.isHurtableInReach |= other && other.Id() != player.Id() && CanHurt(player, *other) &&
                                   Combat::CanBeHit(*other) && Sees(*player, *other);
    }
    const Ref<Entity> aimedAt =
        handler.GetNearbyTarget(slot, false, handler.abilities[slot]->abilitySO->isAutoTargetAlly);
    reach.aimedAt = aimedAt ? aimedAt->Get<PlayerHandler>() : nullptr;
    return reach;
}

// Compares with the newest id as it stood before the pass, because a later scene may hold new
// objects with lower ids than those just met in an earlier one.
void MatchObserver::NoticeNewObjects() {
    // Ids grow, and new objects join the end of their scene.
    const ObjectId seen = newestSeen;
    for (const Scene* scene : Scenes::All()) {
        for (const Entity* object : scene->roots) {
            if (object->Id() <= seen) {
                continue;
            }
            newestSeen = std::max(newestSeen, object->Id());
            for (const Ref<NickNameUI::NicknameTarget>& nickname :
                 object->GetAllInChildren<NickNameUI::NicknameTarget>(Inactive::Include)) {
                nicknames.push_back(nickname);
            }
            const Ref<PlayerHandler> character = object->Get<PlayerHandler>();
            // Minor characters get no record, though their labels were collected above and take
            // part in the search for shared names.
            if (character && !character->isMinorCharacter) {
                characters.push_back(character);
                records.push_back({.key = character->AbilityHandler()->CharacterName});
            }
            NoticeWallSpark(*object);
        }
    }
}

// A spark is matched to characters by name alone, so several may fit; the hit goes to the one
// nearest to it.
void MatchObserver::NoticeWallSpark(const Entity& object) {
    std::vector<Ref<PlayerHandler>> sparking;
    for (const Ref<PlayerHandler>& character : characters) {
        const auto& spark = character ? character->BasicMovement()->wallSpark : nullptr;
        if (spark && spark->Name() == object.name) {
            sparking.push_back(character);
        }
    }
    if (sparking.empty()) {
        return;
    }
    if (const Ref<PlayerHandler> victim = Perception::NearestTo(object.Position(), sparking)) {
        ++records[std::ranges::find(characters, victim) - characters.begin()].wallHits;
    }
}

int MatchObserver::CountCasts(const PlayerHandler& character, Record& record) {
    const AbilityHandler& handler = *character.AbilityHandler();
    // True when the time of the last cast differs from the one kept, which is replaced in the same
    // step.
    const bool castBegan = std::exchange(record.lastCastTime, handler.AbilityExecuteTime) !=
                           handler.AbilityExecuteTime;
    record.abilities.resize(handler.abilities.size());
    int began = -1;
    for (std::size_t slot = 0; slot < handler.abilities.size(); ++slot) {
        const Abilities& ability = *handler.abilities[slot];
        const AbilitySeen now{ability.IsCasting, ability.CurrCharges, ability.CoolDownTime()};
        const AbilitySeen before = std::exchange(record.abilities[slot], now);
        // A cast that is over within its frame shows only in what it cost.
        const bool wasPaidFor = ability.MaxCharges > 0 ? now.charges < before.charges
                                                       : now.cooldownTime > before.cooldownTime;
        // A payment counts only if the slot was not already casting, so a cast that pays as it
        // ends is not counted again.
        if (castBegan && (now.isCasting || (wasPaidFor && !before.isCasting))) {
            ++(ability.AttackType() == ATKType::SUPER ? record.superCasts : record.normalCasts);
            began = static_cast<int>(slot);
        }
    }
    return began;
}

void MatchObserver::TimeBeingStuck(const PlayerHandler& character, Vec3 position, bool isPlaying,
                                   Record& record) {
    if (!record.movement) {
        record.movement = character.Get<PlayerMovement>();
    }
    const PlayerMovement& body = *record.movement;
    const bool isInPlay = isPlaying && body.IsRunning() && !record.wasOut;
    // The spot moves only once the character leaves its radius, so pacing to and fro within it
    // adds up: 0.5 away goes on counting, 0.8 starts afresh.
    const bool hasMoved = Distance(position, record.treadingAt) > kTreadingRadius;
    if (hasMoved) {
        record.treadingAt = position;
    }
    record.treading.Extend(isInPlay && !hasMoved && WithY(body.CurrVelocity()) != Vec3(0));
    // Held covers being unable to move and a cast that does not end, whether or not the character
    // has velocity.
    record.held.Extend(isInPlay &&
                       (!body.IsMovementActivate() || character.AbilityHandler()->IsCasting));
}

void MatchObserver::Hash(float value) {
    // Mixes in all 32 bits at once rather than byte by byte, so even the smallest difference in a
    // float changes the digest.
    digest = (digest ^ std::bit_cast<std::uint32_t>(value)) * 0x100000001b3;
}

std::string MatchObserver::Digest() const {
    return fmt::format("{:016x}", digest);
}

Bundle MatchObserver::SharedNames() const {
    Bundle list = Bundle::EmptyList();
    for (const std::string& name : sharedNames) {
        list.Add(name);
    }
    return list;
}

Bundle MatchObserver::WrongTargets() const {
    const double share = framesOfPlay > 0 ? double(framesWarning) / framesOfPlay : 0;
    Bundle picks = Bundle::EmptyList();
    for (const WrongPick& pick : wrongPicks) {
        picks.Add(Bundle::Of({{"second", std::round(pick.second * 10) / 10},
                              {"victim", pick.victim},
                              {"aimedAt", pick.aimedAt}}));
    }
    // Each text shown falls into just one of the three groups, so `fallback`, `onTheWay` and
    // `wrongPick` add up to `shown`.
    return Bundle::Of({{"shown", static_cast<int>(wrongTargets.size())},
                       {"frameShare", std::round(share * 1000) / 1000},
                       {"fallback", fallbacks},
                       {"onTheWay", blowsOnTheWay},
                       {"wrongPick", static_cast<int>(wrongPicks.size())},
                       {"wrongPicks", picks}});
}

Bundle MatchObserver::Report() const {
    Bundle list = Bundle::EmptyList();
    for (const Record& record : records) {
        // Takes the longer of the two stretches, not their sum, as both can run at the same time.
        const double stuck = std::max(record.treading.longest, record.held.longest);
        list.Add(Bundle::Of({{"key", record.key},
                             {"name", record.name},
                             {"team", record.team},
                             {"bot", record.isBot},
                             {"normalCasts", record.normalCasts},
                             {"superCasts", record.superCasts},
                             {"knockouts", record.knockouts},
                             {"knockoutsInGas", record.knockoutsInGas},
                             {"wallHits", record.wallHits},
                             {"candies", record.candies},
                             {"longestStuckSeconds", std::round(stuck * 10) / 10}}));
    }
    return list;
}
