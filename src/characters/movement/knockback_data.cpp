/*
 * Builds the data of one push: the long constructor packs its loose numbers into a preset and
 * passes it to the short one, which does the copying.
 */
#include "characters/movement/knockback_data.h"

#include "engine/content/register.h"

REGISTER(WallKnockbackSO)

KnockbackData::KnockbackData(Vec3 direction, const WallKnockbackData& preset, bool isClient,
                             bool isRemovedOrb)
    : WallKnockbackData(preset),
      x(direction.x),
      y(direction.y),
      z(direction.z),
      isClient(isClient),
      isRemovedOrb(isRemovedOrb) {}

// The numbers are matched to the fields of `WallKnockbackData` by position, so a changed order
// there would swap them here without an error.
KnockbackData::KnockbackData(float x, float y, float z, float pushbackDistance,
                             float pushbackDuration, float pushBackHeight, float stunDuration,
                             Ease tweenType, Ease upEase, Ease downEase, bool isClient,
                             bool isRemovedOrb)
    : KnockbackData({x, y, z},
                    {pushbackDistance, pushbackDuration, pushBackHeight, stunDuration, tweenType,
                     upEase, downEase},
                    isClient, isRemovedOrb) {}
