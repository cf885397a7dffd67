#pragma once

#include <optional>
#include <vector>

#include "engine/core/random.h"
#include "engine/render/drawable.h"
#include "engine/render/emitter.h"

struct ParticleFigure;

/// A particle effect. Particles exist only while there is a display and never touch the game's
/// dice. Disabling the component hides the effect without stopping it; deactivating its object
/// ends it.
class ParticleSystem : public Drawable {
public:
    /// Drawn in this order.
    std::vector<Emitter> emitters;
    Color startColor;
    /// Seconds of steady emission. A looping effect then starts over, bursts included.
    float duration = 1;
    bool loop = false;
    /// Plays whenever its object becomes active.
    bool playOnAwake = true;
    bool ignoreTimeScale = false;
    FIELDS_WITH_BASE(Drawable, emitters, startColor, duration, loop, playOnAwake, ignoreTimeScale)

    /// These three also reach the effects below this one. `Play` starts from time 0; `Stop` ends
    /// emission and lets the particles live out; `Clear` removes them.
    void Play();
    void Stop();
    void Clear();
    /// Emitting, or still within the life of its last particles. The same without graphics.
    bool IsPlaying() const;
    /// Seconds since it was last played.
    float PlayTime() const;
    int ParticleCount() const { return static_cast<int>(particles.size()); }

    bool HasProperty(std::string_view) const override { return false; }
    void Draw(DrawList& list) const override;
    void Validate() const override;

private:
    struct Particle {
        int emitter;
        double bornAt;
        float life;
        /// The effect's place at birth; the other vectors are relative to it.
        Vec3 origin;
        Quat rotation;
        Vec3 offset;
        Vec3 velocity;
        float size;
        float angle;
        float spin;
        float hue;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

    double Now() const;
    void Restart();
    void Emit(int emitter, double from, double to, float travelled);
    void Spawn(int emitter, double bornAt, Vec3 origin, float turn);
    Vec3 PlaceAt(const Particle& particle, float age) const;
    /// Empty for a particle that is out of sight.
    std::optional<ParticleFigure> Show(const Particle& particle, const DrawList& list) const;

    std::vector<Particle> particles;
    Dice dice;
    bool awake = false;
    bool started = false;
    double startedAt = 0;
    double stoppedAt = 0;
    /// Play time up to which particles have been made, and where the effect then was.
    double emittedUntil = 0;
    Vec3 lastPosition{0};
    double odometer = 0;
};
