/*
 * Holds a character's effects and drives them frame by frame: the held ones are updated, then
 * those whose time is up get `EndedEffect` and leave the list. Effects taken away early by
 * `RemoveAll` get `RemoveEffect` instead.
 */
#include "characters/status/status_handler.h"

#include <utility>

#include "engine/content/register.h"

REGISTER(StatusHandler)

void StatusHandler::AddStatusEffects(std::shared_ptr<StatusEffect> effect) {
    if (const auto held = IsEffectActive(effect->effectType)) {
        held->Reset();
        return;
    }
    statusEffects.push_back(std::move(effect));
}

void StatusHandler::RemoveEffect(const StatusEffect& effect) {
    std::erase_if(statusEffects, [&](const auto& held) { return held.get() == &effect; });
}

void StatusHandler::RemoveAll() {
    // The list is emptied before the callbacks run, so an effect that one of them adds is kept.
    for (const auto& effect : std::exchange(statusEffects, {})) {
        Guard([&] { effect->RemoveEffect(PlayerHandler()); });
    }
}

std::shared_ptr<StatusEffect> StatusHandler::IsEffectActive(EffectType kind) const {
    const auto found = std::ranges::find(statusEffects, kind, &StatusEffect::effectType);
    return found == statusEffects.end() ? nullptr : *found;
}

bool StatusHandler::Holds(const std::shared_ptr<StatusEffect>& effect) const {
    return std::ranges::find(statusEffects, effect) != statusEffects.end();
}

// Effects add and remove effects, themselves included, so each pass walks a copy.
void StatusHandler::OnFrame() {
    if (statusEffects.empty()) {
        return;
    }
    for (const auto& effect : std::vector(statusEffects)) {
        // An effect removed earlier in this pass is still in the copy and must not run.
        if (Holds(effect)) {
            effect->UpdateEffect(PlayerHandler());
        }
    }
    auto ended = statusEffects;
    std::erase_if(ended, [](const auto& effect) { return !effect->IsEffectEnded(); });
    // All stay listed until all have ended, so a bounce gets no immovable window of its own.
    for (const auto& effect : ended) {
        Guard([&] { effect->EndedEffect(PlayerHandler()); });
    }
    for (const auto& effect : ended) {
        // Matches by address, so it does nothing for an effect that a callback has already
        // removed.
        RemoveEffect(*effect);
    }
}
