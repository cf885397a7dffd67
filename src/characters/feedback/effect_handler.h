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

/// How a flash paints a character, each a share from 0 to 1 of the surface's own (see `Surface`).
struct TintValues {
    /// Washes the colour towards white. Near 1 the character is a white blob and its skin cannot be
    /// told; below about 0.2 a hit does not show.
    float Specular = 0;
    /// How far a white rim reaches in from the edge. Above about 0.6 it covers the whole body, as a
    /// high `Specular` does; at 0 there is none.
    float RimSize = 0;
    /// Darkens the colour towards black. Near 1 the character is a shadow that its own side cannot
    /// pick out; at rest it should be 0.
    float Blackness = 0;
    Color Multiply;
    FIELDS(Specular, RimSize, Blackness, Multiply)
};

/// A fade from the rest tint to these values and back.
struct TintEffect {
    std::string Key;
    /// Seconds to fade in, then out again. A flash that fades in over more than a tenth of a second
    /// lags behind the hit it shows; one that fades out over more than about a second is still on
    /// when the next hit comes, and the two cannot be told apart.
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
    /// A share from 0 to 1, as a tint's. Near 1 the texture cannot be seen.
    float Blackness = 0;
    /// Seconds that it is worn before the "Normal" entry comes back. Too long and a character
    /// still looks hit long after; too short and the swap is a flicker.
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
