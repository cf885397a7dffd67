/*
 * Plays a character's reactions by key: particle effects, tints that fade in and out, or texture
 * swaps worn for a time. A keyed call searches its list from the front. ActivateTintWithKey
 * chooses between tint and swap by isUsingTextureSwap. A tint runs as two chained tweens over the
 * drawables gathered in OnCreate, while a swap runs as a routine that later puts the "Normal" look
 * back.
 */
#include "characters/feedback/effect_handler.h"

#include "engine/content/register.h"
#include "engine/render/display.h"
#include "engine/scene/tween.h"
#include "engine/ui/sprite.h"
#include "foundation/effects/effect_manager.h"

REGISTER(EffectHandler)

namespace {

template <class Entry>
const Entry* FindByKey(const std::vector<Entry>& entries, std::string_view key) {
    // Where two entries share a key, the first one wins. The pointer returned leads into the list
    // itself, so it holds only while that list is unchanged.
    const auto found = std::ranges::find(entries, key, &Entry::Key);
    return found == entries.end() ? nullptr : &*found;
}

}  // namespace

void EffectHandler::OnCreate() {
    rendererList = entity->GetAllInChildren<Drawable>();
}

Ref<ParticleSystem> EffectHandler::EffectOf(std::string_view key) const {
    const EffectData* entry = FindByKey(effectDatas, key);
    return entry != nullptr ? entry->vfx : nullptr;
}

void EffectHandler::ActivateVFXWithKey(std::string_view key) {
    ActivateVFX(EffectOf(key));
}

void EffectHandler::ActivateVFXWithKey(std::string_view key, Vec3 direction, Vec3 newPosition) {
    ActivateVFX(EffectOf(key), direction, newPosition);
}

void EffectHandler::DeactivateVFXWithKey(std::string_view key) {
    DeactivateVFX(EffectOf(key));
}

void EffectHandler::ActivateVFX(Ref<ParticleSystem> effect) {
    if (effect) {
        EffectManager::PlayVFX(effect);
    }
}

void EffectHandler::ActivateVFX(Ref<ParticleSystem> effect, Vec3 direction, Vec3 newPos) {
    if (effect) {
        // Only x and z come from newPos: an effect at height 1.5 sent to (3, 0, 4) plays at (3,
        // 1.5, 4).
        EffectManager::PlayVFX(effect, WithY(newPos, effect->Position().y),
                               LookRotation(direction));
    }
}

void EffectHandler::DeactivateVFX(Ref<ParticleSystem> effect) {
    if (effect) {
        effect->GetEntity()->SetActive(false);
    }
}

void EffectHandler::ActivateTintWithKey(std::string_view key) {
    if (!entity->IsActive()) {
        return;
    }
    if (isUsingTextureSwap) {
        ActivateColorVFXWithKey(key);
    } else if (const TintEffect* effect = FindByKey(allTints, key)) {
        tint(*effect);
    }
}

// The fades are not bound to the character: a push cancels all that is, and the tint would stay.
void EffectHandler::tint(const TintEffect& effect) {
    // A tint is only ever seen: while nothing is drawn, no rule reads the materials it fades.
    if (Display::Current() == nullptr) {
        return;
    }
    // The fades run on after this call returns, so they capture copies of both sets of values and
    // not the reference that was passed in.
    const TintValues rest = originalTint.TintValues;
    const TintValues peak = effect.TintValues;
    const auto fadeIn = [this, rest, peak](float v) { tintValue(v, rest, peak); };
    const auto fadeOut = [this, rest, peak](float v) { tintValue(v, peak, rest); };
    Tween::Value(0.0F, 1.0F, effect.InDuration, {this, fadeIn})
        .Eased(effect.InType)
        .OnComplete({this, [this, effect, fadeOut] {
                         // Chained to the end of the fade in, so that the two never write the
                         // materials at once. With 0.1 seconds in and 0.4 out, the rest tint is
                         // back after 0.5.
                         Tween::Value(0.0F, 1.0F, effect.OutDuration, {this, fadeOut})
                             .Eased(effect.OutType);
                     }});
}

void EffectHandler::tintValue(float v, const TintValues& from, const TintValues& to) {
    for (const Ref<Drawable>& renderer : rendererList) {
        // The list dates from OnCreate, so a reference in it may be empty by now.
        if (renderer) {
            renderer->SetFloat(MaterialProperty::kSpecular, Lerp(from.Specular, to.Specular, v));
            renderer->SetFloat(MaterialProperty::kRimSize, Lerp(from.RimSize, to.RimSize, v));
            renderer->SetFloat(MaterialProperty::kBlackness, Lerp(from.Blackness, to.Blackness, v));
            renderer->SetColor(MaterialProperty::kMultiply, Lerp(from.Multiply, to.Multiply, v));
        }
    }
}

void EffectHandler::ActivateColorVFXWithKey(std::string_view key) {
    const EffectColourData* swap = FindByKey(colorEffectDatas, key);
    if (swap == nullptr || !entity->IsActive()) {
        return;
    }
    // Ends the wait of an earlier swap, which would otherwise take this one off too soon:
    // two-second swaps begun 1.5 seconds apart would leave the second only half a second.
    StopRoutine(currentColourRoutine);
    ActivateColorVFX(swap->Blackness, swap->texture);
    currentColourRoutine = StartRoutine(DeactivateColorVFX(swap->Duration));
}

void EffectHandler::ActivateColorVFX(float blackness, Ref<Sprite> texture) {
    for (const Ref<Drawable>& renderer : entity->GetAllInChildren<Drawable>()) {
        renderer->SetFloat(BlacknessCode, blackness);
        // An accessory keeps its own texture and takes on only the blackness.
        if (!renderer->GetEntity()->HasTag("Accessory")) {
            renderer->SetTexture(TextureCode, texture);
        }
    }
}

Routine EffectHandler::DeactivateColorVFX(float duration) {
    co_await Seconds(duration);
    const EffectColourData* normal = FindByKey(colorEffectDatas, "Normal");
    const EffectColourData rest = normal != nullptr ? *normal : EffectColourData();
    ActivateColorVFX(rest.Blackness, rest.texture);
}
