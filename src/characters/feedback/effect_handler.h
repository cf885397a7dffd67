#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "characters/character_part.h"
#include "engine/core/color.h"
#include "engine/core/ease.h"

class Drawable;
class ParticleSystem;
class Sprite;

struct EffectData {
    std::string Key;
    Ref<ParticleSystem> vfx;
    FIELDS(Key, vfx)
};

struct TintValues {
    float Specular = 0;
    float RimSize = 0;
    float Blackness = 0;
    Color Multiply;
    FIELDS(Specular, RimSize, Blackness, Multiply)
};

/// A fade from the rest tint to these values and back.
struct TintEffect {
    std::string Key;
    float InDuration = 0;
    float OutDuration = 0;
    ::TintValues TintValues;
    Ease InType = Ease::Linear;
    Ease OutType = Ease::Linear;
    FIELDS(Key, InDuration, OutDuration, TintValues, InType, OutType)
};

/// A texture that is worn for a while, in place of a tint.
struct EffectColourData {
    std::string Key;
    OptionalRef<Sprite> texture;
    float Blackness = 0;
    float Duration = 0;
    FIELDS(Key, texture, Blackness, Duration)
};

/// Lets gameplay name a reaction and the character's template decide how it looks. A key without
/// an entry does nothing.
class EffectHandler : public CharacterPart {
public:
    std::vector<EffectData> effectDatas;
    /// A swap ends with the entry "Normal", or without one with no texture at all.
    std::vector<EffectColourData> colorEffectDatas;
    bool isUsingTextureSwap = false;
    /// The material properties that a swap sets.
    std::string BlacknessCode;
    std::string TextureCode;
    TintEffect originalTint;
    std::vector<TintEffect> allTints;
    FIELDS(effectDatas, colorEffectDatas, isUsingTextureSwap, BlacknessCode, TextureCode,
           originalTint, allTints)

    void ActivateVFXWithKey(std::string_view key);
    /// The effect keeps its own height.
    void ActivateVFXWithKey(std::string_view key, Vec3 direction, Vec3 newPosition);
    void DeactivateVFXWithKey(std::string_view key);
    static void ActivateVFX(Ref<ParticleSystem> effect);
    static void ActivateVFX(Ref<ParticleSystem> effect, Vec3 direction, Vec3 newPos);
    static void DeactivateVFX(Ref<ParticleSystem> effect);
    const std::vector<EffectData>& GetParticlesList() const { return effectDatas; }

    /// A tint, or a swap for a character that uses those.
    void ActivateTintWithKey(std::string_view key);
    void ActivateColorVFXWithKey(std::string_view key);

private:
    void OnCreate() override;
    Ref<ParticleSystem> EffectOf(std::string_view key) const;
    void tint(const TintEffect& effect);
    void tintValue(float v, const TintValues& from, const TintValues& to);
    void ActivateColorVFX(float blackness, Ref<Sprite> texture);
    Routine DeactivateColorVFX(float duration);

    /// Those that were active at creation; later ones are swapped but not tinted.
    std::vector<Ref<Drawable>> rendererList;
    RoutineId currentColourRoutine = 0;
};
