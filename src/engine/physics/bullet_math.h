/*
 * Copies vectors to and from Bullet's types, and quaternions to them with w last.
 */
#pragma once

#include <LinearMath/btTransform.h>

#include "engine/core/math.h"

inline btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}
inline btQuaternion ToBullet(Quat q) {
    return {q.x, q.y, q.z, q.w};
}
inline Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
