/*
 * Turns requests to cast, from the sticks, keys, bots or the server, into calls on the ability in
 * a slot. Local requests find a slot, get an aim and meet in `Cast`, which lets nothing through
 * while `IsCasting` is set; a delayed one ends in `CastLater` instead. The server's echoes skip
 * that gate and find their ability by `CurrCastingAbilityType`, which must hold the right kind
 * before the call. The abilities' own start and end write both of these; the code here only reads
 * them.
 */
#include "abilities/ability_handler.h"

#include "abilities/abilities.h"
#include "abilities/dashes/dash.h"
#include "abilities/online_casts.h"
#include "abilities/skill_indicator.h"
#include "arena/hud/stun_bar_hud.h"
#include "characters/character_casts.h"
#include "characters/input/input_controller.h"
#include "characters/player_handler.h"
#include "characters/player_handler_extension.h"
#include "engine/content/register.h"
#include "engine/ui/sprite.h"
#include "foundation/helpers/array_extensions.h"
#include "foundation/online_match.h"

REGISTER(AbilityHandler)

namespace {

constexpr int kNormalSlot = 0;
constexpr int kSuperSlot = 1;

/// A character's casts and their event are its ability handler's, and its dash's push is its
/// dash's.
[[maybe_unused]] const bool kAnswersForCharactersCasts =
    (CharacterCasts::link.Connect({
         .isCasting =
             [](const PlayerHandler& character) {
                 // A character without a handler counts as not casting, while the two entries
                 // below that use the handler need it to be there.
                 const Ref<AbilityHandler> abilities = character.AbilityHandler();
                 return abilities && abilities->IsCasting;
             },
         .setEnabled = [](const PlayerHandler& character,
                          bool isEnabled) { character.AbilityHandler()->SetEnabled(isEnabled); },
         .setDashForce =
             [](const PlayerHandler& character, float modifier) {
                 if (const Ref<Dash> dash = character.Get<Dash>()) {
                     dash->ForceMod = modifier;
                 }
             },
         .casts = [](const PlayerHandler& character) -> Event<>& {
             return character.AbilityHandler()->OnAbilityActivate;
         },
     }),
     true);

}  // namespace

void AbilityHandler::OnCreate() {
    playerHandler = Get<PlayerHandler>();
    // The order decides the slots, as `AddAbility` appends: if each asset adds one ability, two
    // active and one passive take slots 0, 1 and 2. With the lists swapped, the normal ability and
    // the super would leave the slots that this code expects.
    for (const auto* assets : {&activeAbilities, &passiveAbilities}) {
        for (const Ref<AbilitySO>& settings : *assets) {
            settings->InitializeAbility(*this);
        }
    }
}

void AbilityHandler::AddAbility(Ref<Abilities> ability) {
    abilities.push_back(ability);
}

void AbilityHandler::OnStart() {
    if (skillBarHud && !abilities.empty()) {
        skillBarHud->SpawnSkillBar(abilities[kNormalSlot]->MaxCharges, !isAI);
    }
    if (!isAI && !isAdditionalPlayer && !OnlineMatch::IsPlayingMulti()) {
        RegisterAbilityInput();
    }
}

void AbilityHandler::RegisterAbilityInput() {
    const Ref<InputController> input = InputController::Instance;
    if (!input) {
        return;
    }
    input->OnAbilitySlotPressed.Add(this, [this](int slot) { return ActivateAbility(slot); });
    input->OnAbilityActivate.Add(this,
                                 [this](int slot, Vec3 dir) { return ActivateAbility(slot, dir); });
    input->OnAbilityHold.Add(
        this, [this](int slot, Vec3 dir) { return AbilityHoldActivation(slot, dir); });
    const Ref<SkillIndicator> aim = skillIndicator;
    input->SetAimIndicator({aim, [aim] { aim->Show(); }}, {aim, [aim] {
                                                               aim->ResetIndicator();
                                                               aim->Hide();
                                                           }});
    input->ResetAbilitiesButton();
    for (int slot = 0; slot < AbilityAmount(); ++slot) {
        input->UpdateAbilitySprite(slot, abilities[slot]->abilitySO->abilitySprite);
    }
}

void AbilityHandler::OnFrame() {
    ShowCharges();
    if (isAI) {
        return;
    }
    if (isAdditionalPlayer) {
        ReadAbilityKeys();
    }
    // Online, the other players' characters are not bots either, but the sticks are not theirs.
    if (InputController::Instance && PlayerHandlerExtension::GetIsLocalPlayer(playerHandler)) {
        ShowCooldowns();
        ShowAim();
    }
}

void AbilityHandler::ShowCharges() const {
    if (!skillBarHud || abilities.empty()) {
        return;
    }
    const Abilities& normal = *abilities[kNormalSlot];
    const float duration = normal.CoolDownDuration();
    // The clamp covers a duration that shrinks during a wait: with 8 s of a 10 s cooldown left,
    // the fast phase makes the duration 6 s, and 1 - 8 / 6 would be negative, so the bar shows
    // empty. A duration of 0 counts as full and is never divided by.
    const float fill = duration > 0 ? Clamp01(1 - normal.CoolDownRemaining() / duration) : 1;
    skillBarHud->SetSkillBarAmount(normal.CurrCharges, fill);
}

void AbilityHandler::ReadAbilityKeys() {
    for (int slot = 0; slot < std::ssize(abilityKeys); ++slot) {
        if (Input::WasPressed(abilityKeys[slot])) {
            ActivateAbility(slot);
        }
    }
}

void AbilityHandler::ShowCooldowns() const {
    for (int slot = 0; slot < AbilityAmount(); ++slot) {
        const Abilities& ability = *abilities[slot];
        InputController::Instance->UpdateCD(slot, ability.CoolDownRemaining(),
                                            ability.CoolDownDuration(), ability.CurrCharges,
                                            ability.MaxCharges);
    }
}

void AbilityHandler::ShowAim() const {
    const InputController& input = *InputController::Instance;
    const Ref<Abilities> held = InSlot(input.CurrHoldingAbilityIndex);
    if (skillIndicator && held && Normalized(input.CurrAbilityDirection) != Vec3(0)) {
        skillIndicator->Draw(*held, input.CurrAbilityDirection);
    }
}

bool AbilityHandler::Cast(int slot, Vec3 aim, bool isTap) {
    // This flag is the handler's. A cast begun with `MarkCast` leaves it down, so another slot can
    // still be cast, while `IsReady` turns false for the ability itself.
    if (IsCasting || !InSlot(slot)) {
        return false;
    }
    OnAbilityActivate.Raise();
    return abilities[slot]->Execute(aim, isTap);
}

bool AbilityHandler::ActivateAbility(int slotIndex) {
    // The slot is checked here because the aim is worked out before `Cast` is entered, where the
    // same check would come too late.
    return InSlot(slotIndex) && Cast(slotIndex, AutoAim(slotIndex, false), true);
}

bool AbilityHandler::ActivateAbility(ATKType type) {
    return ActivateAbility(SlotOf(type));
}

bool AbilityHandler::ActivateAbility(int slotIndex, Vec3 dir) {
    return Cast(slotIndex, dir, false);
}

bool AbilityHandler::AbilityHoldActivation(int slotIndex, Vec3) {
    const Ref<Abilities> ability = InSlot(slotIndex);
    if (!ability) {
        return false;
    }
    const AbilitySO& settings = *ability->abilitySO;
    if (!settings.isActivateOnHold && !playerHandler->isQuickCastNormalAbility) {
        return false;
    }
    const Ref<Entity> target = GetEnemyInfront(slotIndex, false, settings.isAutoTargetAlly);
    // Only the direction to the target is kept, not its distance: an offset of (3, 0, 4) is cast
    // as (0.6, 0, 0.8).
    return Cast(slotIndex, Normalized(AimAt(target)), false);
}

void AbilityHandler::ActivateAbility(Ref<AbilitySO> ability, float delayDuration, bool isOnlyAI) {
    const int slot = SlotOf(ability);
    if (IsCasting || !InSlot(slot)) {
        return;
    }
    if (delayDuration == 0) {
        Cast(slot, AutoAim(slot, isOnlyAI), true);
    } else if (!IsRoutineRunning(skillDelayRoutine)) {
        // The aim is an argument, so it is worked out now and not after the wait: a target that
        // sidesteps meanwhile is still aimed at by its old offset. The slot is not checked again
        // later either, which holds because the code here only adds abilities.
        skillDelayRoutine = StartRoutine(CastLater(slot, AutoAim(slot, isOnlyAI), delayDuration));
    }
}

Routine AbilityHandler::CastLater(int slot, Vec3 aim, float delay) {
    co_await Seconds(delay);
    abilities[slot]->Execute(aim, false);
}

void AbilityHandler::ActivateAbility(Ref<AbilitySO> ability, Vec3 targetPos) {
    // `targetPos` reaches `Execute` as its aim, and so is taken as an offset from the caster and
    // not as a point in the arena.
    Cast(SlotOf(ability), targetPos, false);
}

void AbilityHandler::ActivateSpecialAbility(float accuracy) {
    if (const Ref<Abilities> super = InSlot(kSuperSlot)) {
        ActivateAbility(super->abilitySO, accuracy, false);
    }
}

bool AbilityHandler::IsAbilityReady(ATKType type) const {
    return IsAbilityReadyInSlot(SlotOf(type));
}

bool AbilityHandler::IsAbilityReady(Ref<AbilitySO> ability) const {
    return IsAbilityReadyInSlot(SlotOf(ability));
}

bool AbilityHandler::IsAbilityReadyInSlot(int slot) const {
    return InSlot(slot) && abilities[slot]->IsReady();
}

bool AbilityHandler::IsAbilityCasting(Ref<AbilitySO> ability) const {
    // Goes by the kind and not by `IsCasting`, so it also answers for a cast begun with
    // `MarkCast`.
    return ability->abilityType == CurrCastingAbilityType;
}

float AbilityHandler::GetAbilityDistance(int slot) const {
    return InSlot(slot) ? abilities[slot]->GetAbilityDistance(1) : 0;
}

void AbilityHandler::ResetAbility(ATKType type) {
    if (const Ref<Abilities> ability = InSlot(SlotOf(type))) {
        ability->ResetCooldown();
    }
}

void AbilityHandler::StartAbility() {
    if (const Ref<Abilities> ability = Addressed()) {
        ability->AbilityStart();
    }
}

void AbilityHandler::StartAbilityEffect(Vec3 movePos) {
    const Ref<Abilities> ability = Addressed();
    if (!ability) {
        return;
    }
    const OnlineCasts::Participant participant = OnlineCasts::link->participantOf(*playerHandler);
    // The player's casts, and on the host the bots', began in Execute: beginning them again would
    // take a second charge and start the recharge over.
    const bool wasCastHere =
        participant.isLocalPlayer || (participant.isBot && OnlineMatch::IsHostOfTheGame());
    // With 3 charges, the player's own cast went down to 2 in `Execute` and stays at 2 here.
    // Another player's character still has 3 on this device, and the start below takes it to 2. A
    // bot is started here on every device but the host's.
    if (!wasCastHere) {
        ability->AbilityStart();
    }
    ability->AbilityStartEffect(movePos);
}

void AbilityHandler::AbilityHitEffect(Vec3 hitPosition, float remainingDistance) {
    if (const Ref<Abilities> ability = Addressed()) {
        ability->AbilityHitEffect(hitPosition, remainingDistance);
    }
}

void AbilityHandler::EndAbilityEffect() {
    if (const Ref<Abilities> ability = Addressed()) {
        ability->AbilityEndEffect();
    }
}

void AbilityHandler::EndAbility() {
    if (const Ref<Abilities> ability = Addressed()) {
        // `AbilityEnd` sets the kind to NONE, so a later echo finds this ability only once the
        // kind has been set again. Effects that belong to the cast must come before this call.
        ability->AbilityEnd();
    }
}

int AbilityHandler::FirstSlot(const std::function<bool(const AbilitySO&)>& matches) const {
    for (int slot = 0; slot < AbilityAmount(); ++slot) {
        // The lowest slot wins when several match, so an active ability is found before a passive
        // one of the same type. The -1 for no match may be handed straight to `InSlot`, which
        // turns it into a missing reference.
        if (matches(*abilities[slot]->abilitySO)) {
            return slot;
        }
    }
    return -1;
}

int AbilityHandler::SlotOf(ATKType type) const {
    return FirstSlot([&](const AbilitySO& it) { return it.atkType == type; });
}

int AbilityHandler::SlotOf(const Ref<AbilitySO>& settings) const {
    // Compares the asset itself and not its values: a second asset with equal settings does not
    // match.
    return FirstSlot([&](const AbilitySO& it) { return settings == &it; });
}

Ref<Abilities> AbilityHandler::InSlot(int slot) const {
    return ArrayExtensions::InRange(abilities, slot) ? abilities[slot] : nullptr;
}

Ref<Abilities> AbilityHandler::Addressed() const {
    return InSlot(
        FirstSlot([&](const AbilitySO& it) { return it.abilityType == CurrCastingAbilityType; }));
}
