/*
 * Adds the sprite to the draw list as a centre and two half-edge vectors.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/content/register.h"
#include "engine/render/draw_list.h"
#include "engine/ui/sprite.h"

REGISTER(SpriteRenderer)

void SpriteRenderer::Draw(DrawList& list) const {
    const Vec2 half = size * Vec2(entity->WorldScale()) / 2.0F;
    // The half diagonal reaches the corners whichever way the picture faces, so one radius serves
    // both modes.
    if (!sprite || half.x == 0 || half.y == 0 || !list.Sees(Position(), Length(half))) {
        return;
    }
    const Vec3 right = faceCamera ? list.right : entity->Right();
    const Vec3 up = faceCamera ? list.up : entity->Up();
    list.sprites.push_back({sprite.Get(), Position(), right * half.x, up * half.y, Tinted(color)});
}
