// A particle keeps only what it was born with: where it is and how it looks follow from its age.

#include "engine/core/ease.h"
#include "engine/render/draw_list.h"
#include "engine/render/particle_figures.h"
#include "engine/render/particle_system.h"

namespace {

/// The share of its life in which a particle that will shrink first pops to full size.
constexpr float kPopShare = 0.2F;
/// How far towards the camera a particle moves to clear the things around it.
constexpr float kOnTopDistance = 3.5F;

// Growing particles ease straight from start to end. Others reach full size at a fifth of their
// life and then shrink: with an endScale of 0, progress 0.6 is halfway through the waning, which
// eases to 0.25 and gives a scale of 0.75.
float ScaleAt(const Emitter& emitter, float progress) {
    if (emitter.endScale >= 1) {
        return glm::mix(emitter.startScale, emitter.endScale, Eased(Ease::OutCubic, progress));
    }
    if (progress < kPopShare) {
        return glm::mix(emitter.startScale, 1.0F, Eased(Ease::OutQuad, progress / kPopShare));
    }
    const float waning = InverseLerp(kPopShare, 1, progress);
    return glm::mix(1.0F, emitter.endScale, Eased(Ease::InQuad, waning));
}

Color CandyColor(float hue) {
    constexpr Color kColors[]{Color::Hex(0xff6b8a), Color::Hex(0xffd83a), Color::Hex(0x7dea55),
                              Color::Hex(0x4cc3ff), Color::Hex(0xb98bff), Color::Hex(0xff9a3c)};
    // A hue of 0.5 picks index 3. The remainder wraps a hue of exactly 1, which would give index
    // 6, back to 0.
    return kColors[static_cast<size_t>(hue * std::size(kColors)) % std::size(kColors)];
}

}  // namespace

void ParticleSystem::Draw(DrawList& list) const {
    std::vector<ParticleFigure> figures;
    // Particles are gathered by emitter, so figures of a later emitter are added after those of an
    // earlier one, whatever their age.
    for (int index = 0; index < std::ssize(emitters) && !particles.empty(); ++index) {
        figures.clear();
        for (const Particle& particle : particles) {
            if (const auto figure =
                    particle.emitter == index ? Show(particle, list) : std::nullopt) {
                figures.push_back(*figure);
            }
        }
        DrawFigures(emitters[index], figures, list);
    }
}

Vec3 ParticleSystem::PlaceAt(const Particle& particle, float age) const {
    const Emitter& emitter = emitters[particle.emitter];
    // Speed decays exponentially under drag, and this is the distance integral: with drag 2, one
    // second covers 0.43 of the velocity and no age covers more than 0.5. The other branch avoids
    // dividing by 0.
    const float flown = emitter.drag > 0 ? (1 - std::exp(-emitter.drag * age)) / emitter.drag : age;
    // A following emitter uses the present rotation and position, so its living particles move
    // along with the entity; otherwise those of the birth count.
    const Quat heading = emitter.follow ? Rotation() : particle.rotation;
    const Vec3 offset = heading * AngleAxis(emitter.orbit * age, kUp) *
                        (particle.offset + particle.velocity * flown);
    // Gravity pulls along the world's up axis, untouched by heading, orbit or drag.
    const Vec3 fall = kUp * (emitter.gravity * age * age / 2);
    const Vec3 origin = emitter.follow ? Position() : particle.origin;
    return origin + (offset - fall) * entity->WorldScale().x;
}

std::optional<ParticleFigure> ParticleSystem::Show(const Particle& particle,
                                                   const DrawList& list) const {
    constexpr float kGlance = 0.01F;
    const Emitter& emitter = emitters[particle.emitter];
    const float age = std::max(0.0F, static_cast<float>(Now() - particle.bornAt));
    const float progress = Clamp01(age / particle.life);
    const float radius = particle.size / 2 * ScaleAt(emitter, progress) * entity->WorldScale().x;
    Vec3 centre = PlaceAt(particle, age);
    if (radius <= 0 || progress >= 1 || !list.Sees(centre, radius * (1 + emitter.stretch))) {
        return std::nullopt;
    }

    const bool liesFlat = emitter.facing == Emitter::Facing::Ground;
    const Vec3 normal = liesFlat ? -kUp : list.forward;
    Vec3 up = liesFlat ? LookRotation(WithY(particle.rotation * kForward)) * kForward : list.up;
    if (emitter.facing == Emitter::Facing::Motion) {
        // Comparing with the place a moment later takes in drag, orbit and gravity together. The
        // part along the normal is then removed, so that the figure stays in its plane.
        const Vec3 motion = PlaceAt(particle, age + kGlance) - centre;
        up = Normalized(motion - normal * Dot(motion, normal));
    }
    up = AngleAxis(particle.angle + particle.spin * age, normal) * up;

    // Falling particles come to rest on the floor instead of sinking through it.
    if (liesFlat || (emitter.gravity > 0 && centre.y < list.OnFloor(centre).y)) {
        centre = list.OnFloor(centre);
    }
    if (!liesFlat) {
        // Shifts the figure towards the eye by its own radius, so that it is not cut by what it
        // surrounds.
        centre -= Normalized(centre - list.view.position) *
                  (radius + (emitter.onTop ? kOnTopDistance : 0));
    }

    Color color = emitter.color * (emitter.tinted ? startColor : kWhite);
    color = emitter.rainbow ? color * CandyColor(particle.hue) : color;
    // `fade` is the last share of life: at 0.25 the colour is full until progress 0.75 and at half
    // alpha by 0.875.
    color.a *= emitter.fade > 0 ? Clamp01((1 - progress) / emitter.fade) : 1;
    return ParticleFigure{centre, Cross(up, normal) * radius, up * radius * emitter.stretch,
                          Tinted(color), progress};
}
