/*
 * Keeps an effect's clock and decides when its particles are born. Restart begins a run; after
 * that OnLateFrame drops dead particles, finds the play time that has passed since emittedUntil,
 * and lets Emit make what fell due through Spawn. Bursts, steady rates and trails are all counted
 * in whole steps over half-open intervals, so consecutive frames neither repeat nor lose a
 * particle.
 */
#include "engine/render/particle_system.h"

#include "engine/content/register.h"
#include "engine/render/display.h"
#include "engine/ui/sprite.h"

REGISTER(ParticleSystem, &ParticleSystem::Play, &ParticleSystem::Stop)

namespace {

using Direction = Emitter::Direction;

/// A longer step within one frame is a teleport, which leaves no trail.
constexpr float kLongestStep = 14;
// Just below 0, so that step 0 lies inside the first interval. Starting at exactly 0 would leave
// out the opening burst.
constexpr double kBeforeStart = -1e-6;

float Between(Dice& dice, Spread spread) {
    return dice.Range(spread.least, spread.most);
}

/// `turn` is the particle's share of a full turn, which spreads a burst evenly.
Vec3 DrawDirection(Dice& dice, const Emitter& emitter, float turn) {
    const Vec3 around{std::sin(2 * kPi * turn), 0, std::cos(2 * kPi * turn)};
    // The root keeps the direction at length 1: a height of 0.6 leaves 0.8 for the horizontal
    // part.
    const auto atHeight = [&](float y) { return WithY(around * std::sqrt(1 - y * y), y); };
    const auto near = [&](Vec3 axis) {
        // The tangent turns the cone's angle into a sideways reach, 1 at 45 degrees. It grows
        // without bound towards 90 and is negative beyond, hence the limit of 89.
        const float stray = std::tan(std::min(emitter.cone, 89.0F) * kDegreesToRadians);
        return Normalized(axis + dice.InsideUnitSphere() * stray);
    };
    switch (emitter.direction) {
        case Direction::Sphere:
            return atHeight(dice.Range(-1.0F, 1.0F));
        case Direction::Dome:
            return atHeight(dice.Range(0.25F, 0.95F));
        case Direction::Flat:
            return near(around);
        case Direction::Up:
            return near(kUp);
        case Direction::Down:
            return near(-kUp);
        case Direction::Forward:
            return near(kForward);
        case Direction::Back:
            return near(-kForward);
    }
    return kUp;
}

/// Calls `action` with the number of each whole step in (from, to].
template <class Action>
void ForEachStep(double from, double to, Action action) {
    // From 1.5 to 4 this gives 2, 3 and 4, and the next interval, from 4, begins with 5. Steps
    // below 0 are left out, which is how a delay holds an emitter back.
    for (double step = std::max(0.0, std::floor(from) + 1); step <= to; ++step) {
        action(step);
    }
}

}  // namespace

void Spread::Read(const Node& node) {
    const Vec2 bounds = ValueOf<Vec2>(node);
    least = bounds.x;
    most = bounds.y;
}

void ParticleSystem::Validate() const {
    if (duration <= 0) {
        throw std::invalid_argument("an effect's duration must be above 0");
    }
}

double ParticleSystem::Now() const {
    return ignoreTimeScale ? Time::PreciseUnscaledNow() : Time::PreciseNow();
}

void ParticleSystem::OnEnable() {
    lastPosition = Position();
    if (!awake && playOnAwake) {
        Restart();
    }
    awake = true;
}

void ParticleSystem::OnDisable() {
    // Only an inactive entity ends the run. If just the component is switched off, `awake` stays
    // set, so OnEnable does not restart it.
    if (!entity->IsActive()) {
        awake = false;
        started = false;
        particles.clear();
    }
}

void ParticleSystem::Restart() {
    started = true;
    startedAt = Now();
    stoppedAt = loop ? INFINITY : duration;
    emittedUntil = kBeforeStart;
    lastPosition = Position();
    // The new seed differs from run to run, and the id sets apart effects whose dice are in the
    // same state.
    dice = Dice(dice.Next() + Id());
}

void ParticleSystem::Play() {
    for (const Ref<ParticleSystem>& effect : entity->GetAllInChildren<ParticleSystem>()) {
        effect->Restart();
    }
}

void ParticleSystem::Stop() {
    for (const Ref<ParticleSystem>& effect : entity->GetAllInChildren<ParticleSystem>()) {
        // Taking the minimum means that a second Stop cannot prolong the run. Living particles are
        // left to age out.
        effect->stoppedAt = std::min<double>(effect->stoppedAt, effect->PlayTime());
    }
}

void ParticleSystem::Clear() {
    for (const Ref<ParticleSystem>& effect : entity->GetAllInChildren<ParticleSystem>()) {
        effect->particles.clear();
    }
}

float ParticleSystem::PlayTime() const {
    return started ? static_cast<float>(Now() - startedAt) : 0;
}

bool ParticleSystem::IsPlaying() const {
    float longestLife = 0;
    for (const Emitter& emitter : emitters) {
        longestLife = std::max(longestLife, emitter.life.most);
    }
    // No birth comes later than stoppedAt, so after the longest life on top of it the last
    // particle is gone.
    return started && PlayTime() < stoppedAt + longestLife;
}

void ParticleSystem::OnLateFrame() {
    if (!started || !Display::Current()) {
        return;
    }
    const double now = Now();
    std::erase_if(particles, [now](const Particle& it) { return now >= it.bornAt + it.life; });

    // Capped so that a frame which runs past the end emits just up to it: with a duration of 2, a
    // frame ending at 2.1 stops at 2.
    const double until = std::min(now - startedAt, stoppedAt);
    const float step = Distance(lastPosition, Position());
    const float travelled = step < kLongestStep ? step : 0;
    for (int index = 0; index < std::ssize(emitters) && until > emittedUntil; ++index) {
        // What would have died by now is skipped, so that catching up is bounded.
        const double earliest = now - startedAt - emitters[index].life.most;
        Emit(index, std::max(emittedUntil, earliest), until, travelled);
    }
    // Never moves back, even when Stop puts stoppedAt slightly below it.
    emittedUntil = std::max(emittedUntil, until);
    // Updated after the loop, because each emitter measures its trail over the same stretch from
    // lastPosition.
    odometer += travelled;
    lastPosition = Position();
}

/// Makes the particles that are due between two play times.
void ParticleSystem::Emit(int index, double from, double to, float travelled) {
    const Emitter& emitter = emitters[index];
    const double begin = startedAt + emitter.delay;
    // Shifts the interval into the emitter's own time, where 0 is the end of its delay.
    from -= emitter.delay;
    to -= emitter.delay;

    // A pass is one whole duration. Without looping, the interval can still end exactly on pass 1,
    // and the check for pass 0 prevents a second burst there.
    ForEachStep(from / duration, to / duration, [&](double pass) {
        for (int i = 0; i < emitter.burst && (loop || pass == 0); ++i) {
            // Each particle keeps to its own slice of the circle, clear of the borders: in a burst
            // of 4, number 1 gets a turn between 0.2875 and 0.4625.
            const float turn = (float(i) + dice.Range(0.15F, 0.85F)) / float(emitter.burst);
            Spawn(index, begin + pass * duration, Position(), turn);
        }
    });
    if (emitter.rate > 0) {
        ForEachStep(from * emitter.rate, to * emitter.rate, [&](double count) {
            // Born at its exact moment rather than at the frame's: with a rate of 10, number 3 is
            // born 0.3 seconds after the delay.
            Spawn(index, begin + count / emitter.rate, Position(), dice.Value());
        });
    }
    // Steps are counted along the whole distance travelled, so slow movement adds up over frames.
    // With perUnit 2, an odometer of 3.2 and 1 unit travelled, the interval 6.4 to 8.4 gives 7 and
    // 8, at 0.3 and 0.8 of the way.
    const double first = odometer * emitter.perUnit;
    const double last = (odometer + travelled) * emitter.perUnit;
    if (last > first && to >= 0) {
        ForEachStep(first, last, [&](double count) {
            const auto share = static_cast<float>((count - first) / (last - first));
            Spawn(index, startedAt + emitter.delay + to, Lerp(lastPosition, Position(), share),
                  dice.Value());
        });
    }
}

void ParticleSystem::Spawn(int index, double bornAt, Vec3 origin, float turn) {
    const Emitter& emitter = emitters[index];
    // The same direction serves the offset and the velocity, so particles start at `radius` from
    // the middle and fly outwards. Both are in the emitter's own space; PlaceAt turns and scales
    // them.
    const Vec3 direction = DrawDirection(dice, emitter, turn);
    const Vec3 scatter{dice.Range(-1.0F, 1.0F), dice.Range(-1.0F, 1.0F), dice.Range(-1.0F, 1.0F)};
    // Braced initialisers run in the order written, so reordering these draws changes what a given
    // seed produces.
    particles.push_back({.emitter = index,
                         .bornAt = bornAt,
                         .life = Between(dice, emitter.life),
                         .origin = origin,
                         .rotation = Rotation(),
                         .offset = emitter.at + scatter * emitter.area + direction * emitter.radius,
                         .velocity = direction * Between(dice, emitter.speed),
                         .size = Between(dice, emitter.size),
                         .angle = Between(dice, emitter.angle),
                         .spin = Between(dice, emitter.spin),
                         .hue = dice.Value()});
}
