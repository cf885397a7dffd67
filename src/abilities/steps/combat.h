#pragma once

#include <vector>

#include "characters/character_part.h"
#include "characters/movement/knockback_data.h"
#include "engine/physics/physics.h"

enum class ObjectTypeID;

using Characters = std::vector<Ref<PlayerHandler>>;
using Hits = std::vector<RaycastHit>;

/// The rules of hitting that abilities, projectiles and traps have in common.
namespace Combat {

/// The tag of a character, and the name of its layer.
inline constexpr std::string_view kCharacterTag = "PLM";

/// A sweep touches what it meets within this distance of its start.
inline constexpr float kContactDistance = 0.5F;

/// False while the character is invincible, stunned or knocked out.
bool CanBeHit(const PlayerHandler& character);

/// The characters that a sweep met, in its order.
Characters CharactersIn(const Hits& hits);
Characters CharactersWithin(Vec3 centre, float radius, LayerMask layers, HitLimit limit = {});

/// Whether the object is a map object of this kind.
bool IsMapObject(const Entity& object, ObjectTypeID kind);
bool IsBreakable(const Entity& object);
/// Gives every breakable a hit without damage, which costs a crate one point.
void KnockBreakables(const Hits& hits);
void KnockBreakablesWithin(Vec3 centre, float radius, LayerMask layers, HitLimit limit = {});

/// Whether the damage knocked the victim out.
bool Damage(Ref<PlayerHandler> attacker, PlayerHandler& victim, float damage, float stunDuration);
/// A push that can slam the victim into a wall, unless the victim is immune just now.
void Push(PlayerHandler& victim, const KnockbackData& push, KillCallback onKilled);

/// Halves go to the even neighbour.
inline float Rounded(float damage) {
    return static_cast<float>(RoundToInt(damage));
}

}  // namespace Combat
