/*
 * Runs four small effects: a delayed destruction and a tile flip as routines, and two rotations
 * set every frame. The rotations are worked out from the time since enabling rather than added up,
 * and they replace the object's own local rotation.
 */
#include "foundation/effects/small_animators.h"

#include "engine/content/register.h"
#include "engine/render/drawable.h"

REGISTER(SelfDestruct)
REGISTER(AnimatedTiledTexture)
REGISTER(Spinner)
REGISTER(SeeSawer)

Routine SelfDestruct::DestroyLater() {
    co_await Seconds(delay);
    entity->Destroy();
}

void AnimatedTiledTexture::Validate() const {
    // FlipTiles takes a remainder by columns * rows and waits 1 / framesPerSecond, so neither may
    // be 0.
    if (columns < 1 || rows < 1 || framesPerSecond <= 0) {
        throw std::invalid_argument("columns, rows and framesPerSecond must be above 0");
    }
}

Routine AnimatedTiledTexture::FlipTiles() {
    while (true) {
        index = (index + 1) % (columns * rows);
        if (rendererTexture && rendererTexture->material) {
            // Tiles count along a row first: in a 2 by 2 texture, index 3 is column 1, row 1, an
            // offset of (0.5, 0.5).
            rendererTexture->material->textureOffset =
                Vec2(index % columns, index / columns) / Vec2(columns, rows);
        }
        co_await Seconds(1 / framesPerSecond);
    }
}

double Spinner::Now() const {
    return ignoreTimeScale ? Time::PreciseUnscaledNow() : Time::PreciseNow();
}

void Spinner::OnFrame() {
    // Subtracted as doubles and only then narrowed, so the angle stays precise when the clock is
    // large.
    const auto timeElapsed = static_cast<float>(Now() - t0);
    entity->SetLocalRotation(FromEuler(rate * timeElapsed));
}

void SeeSawer::OnFrame() {
    const auto timeElapsed = static_cast<float>(Time::PreciseNow() - t0);
    entity->SetLocalRotation(FromEuler(amplitude * glm::sin(frequency * timeElapsed)));
}
