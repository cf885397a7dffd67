/*
 * Measures how well a player's body can still be seen under effects and behind other characters.
 * Update captures the same moment several times with different things switched off, and compares
 * the pictures pixel by pixel: whatever changes when something goes was showing that thing. The
 * Hidden objects switch things off and put them back as their scopes end, so the game carries on
 * as it was. The counts add up over the calls, and Report turns them into shares.
 */
#include "rig/effect_watch.h"

#include <algorithm>
#include <cmath>

#include "characters/movement/basic_movement.h"
#include "characters/player_handler.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/show_through.h"
#include "engine/scene/scenes.h"
#include "rig/rig.h"

namespace {

/// A pixel whose colour moves by more than this, out of 255 in any channel, when the body goes is
/// the body's.
constexpr int kBodyChange = 24;
/// A pixel of the body that the effects move by more than this no longer reads as the body.
constexpr int kHiddenChange = 80;
/// Fewer pixels of the body than this on the screen are not counted.
constexpr int kFewestPixels = 30;

// The largest difference in one of the first three channels; the fourth byte of a pixel is
// ignored. From 10, 20, 30 to 15, 90, 30 the change is 70. Both pictures must have the same size.
int Change(const Picture& a, const Picture& b, size_t pixel) {
    int most = 0;
    for (size_t channel = 0; channel < 3; ++channel) {
        const size_t at = pixel * 4 + channel;
        most = std::max(most, std::abs(int(a.bytes[at]) - int(b.bytes[at])));
    }
    return most;
}

/// Switches drawables off for as long as it lives, and the hit's flash of the body's.
class Hidden {
public:
    // Only what was on is noted, so that a drawable already off is not switched on at the end.
    void Add(const Ref<Drawable>& drawable) {
        if (drawable->IsEnabled()) {
            drawable->SetEnabled(false);
            off.push_back(drawable);
        }
    }
    // Call it once for each drawable. A second call would note the zeros and, being restored last,
    // leave them in place.
    void Rest(const Ref<Drawable>& drawable) {
        using namespace MaterialProperty;
        washes.push_back({drawable, drawable->GetFloat(kSpecular), drawable->GetFloat(kRimSize)});
        drawable->SetFloat(kSpecular, 0);
        drawable->SetFloat(kRimSize, 0);
    }
    ~Hidden() {
        for (const Ref<Drawable>& drawable : off) {
            drawable->SetEnabled(true);
        }
        for (const Wash& wash : washes) {
            wash.drawable->SetFloat(MaterialProperty::kSpecular, wash.specular);
            wash.drawable->SetFloat(MaterialProperty::kRimSize, wash.rim);
        }
    }

private:
    struct Wash {
        Ref<Drawable> drawable;
        float specular;
        float rim;
    };
    std::vector<Ref<Drawable>> off;
    std::vector<Wash> washes;
};

}  // namespace

// Gives back which records this call has broken, if any. The frame number is only stored beside a
// record, while the sampling goes by the watch's own count of calls.
EffectWatch::Most EffectWatch::Update(Rig& rig, const PlayerHandler& player, int frame) {
    // Knocked out, flying off under its trail or waiting to come back, the player has nothing to
    // find: only the frames in which they play are looked at.
    const BasicMovement& movement = *player.BasicMovement();
    if (!player.model || !player.model->IsActive() || movement.IsRespawning ||
        movement.isKnockedOut) {
        ++frames;
        return {};
    }
    const std::vector<Ref<MeshRenderer>> body = player.model->GetAllInChildren<MeshRenderer>();
    const bool isHit = onHits && std::ranges::any_of(body, [](const Ref<MeshRenderer>& part) {
                           return part->GetFloat(MaterialProperty::kSpecular) > 0;
                       });
    // The count goes up on each call, whether or not it is this one's turn. With `every` at 10,
    // the calls at counts 0, 10 and 20 are looked at, and so is any call between them that shows a
    // hit.
    if (frames++ % every != 0 && !isHit) {
        return {};
    }
    // Taken before anything is switched off. The later pictures are compared with it, so no frame
    // may run until the last of them is taken.
    const Picture shown = rig.Capture();
    Picture resting;
    Picture gone;
    Picture plain;
    Picture plainAlone;
    Picture plainNobody;
    {
        Hidden effects;
        for (const Ref<ParticleSystem>& effect : FindAll<ParticleSystem>()) {
            effects.Add(effect);
        }
        for (const Ref<LineRenderer>& trail : FindAll<LineRenderer>()) {
            effects.Add(trail);
        }
        for (const Ref<MeshRenderer>& part : body) {
            effects.Rest(part);
        }
        resting = rig.Capture();
        {
            // In a scope of its own, so that the body is back before the plain pictures are taken.
            Hidden bodyGone;
            for (const Ref<MeshRenderer>& part : body) {
                bodyGone.Add(part);
            }
            gone = rig.Capture();
        }
        // From here on ShowThrough is off too, so the plain pictures show what really stands in
        // front. The resting picture still had it on.
        Hidden notShownThrough;
        if (const Ref<ShowThrough> through = player.GetEntity()->Get<ShowThrough>()) {
            notShownThrough.Add(through);
        }
        plain = rig.Capture();
        // Stays in force for the last two pictures, which differ only in the player's body.
        Hidden othersGone;
        for (const Ref<PlayerHandler>& other : FindAll<PlayerHandler>()) {
            if (other.Get() != &player && other->model) {
                for (const Ref<MeshRenderer>& part :
                     other->model->GetAllInChildren<MeshRenderer>()) {
                    othersGone.Add(part);
                }
            }
        }
        plainAlone = rig.Capture();
        Hidden bodyGone;
        for (const Ref<MeshRenderer>& part : body) {
            bodyGone.Add(part);
        }
        plainNobody = rig.Capture();
    }
    int pixels = 0;
    int hidden = 0;
    int behind = 0;
    int behindInOwnColours = 0;
    int behindOnlyOthers = 0;
    int behindOnlyOthersInOwnColours = 0;
    for (size_t pixel = 0; pixel < shown.bytes.size() / 4; ++pixel) {
        // The body's pixels are those that change when it goes, judged without effects. Every
        // count below is a part of these.
        if (Change(resting, gone, pixel) > kBodyChange) {
            ++pixels;
            hidden += Change(shown, resting, pixel) > kHiddenChange ? 1 : 0;
            // Removing the other characters changes this pixel, so one of them stood there.
            if (Change(plain, plainAlone, pixel) > kBodyChange) {
                // Compares the body as the game shows it, effects aside, with the body as it looks
                // with nobody else there.
                const int inOwnColours =
                    Change(resting, plainAlone, pixel) <= kHiddenChange ? 1 : 0;
                ++behind;
                behindInOwnColours += inOwnColours;
                // With the others gone the body itself shows here, so nothing else was covering
                // it.
                if (Change(plainAlone, plainNobody, pixel) > kBodyChange) {
                    ++behindOnlyOthers;
                    behindOnlyOthersInOwnColours += inOwnColours;
                }
            }
        }
    }
    // Leaves before any total is touched, as a share of so few pixels would say little.
    if (pixels < kFewestPixels) {
        return {};
    }
    Most most;
    const double share = double(hidden) / pixels;
    ++framesSeen;
    // Exactly half does not count: 30 hidden of 60 gives 0.5 and is left out, 45 of 60 gives 0.75
    // and is counted.
    framesHalfHidden += share > 0.5 ? 1 : 0;
    hiddenSum += share;
    // A tie does not replace the record, so the earliest frame is kept.
    if (share > mostHidden) {
        mostHidden = share;
        mostHiddenFrame = frame;
        most.hidden = true;
    }
    // The totals leave out frames with only a few covered pixels, but the record below has no such
    // limit.
    if (behind >= kFewestPixels) {
        ++framesBehindOthers;
        pixelsBehindOthers += behind;
        pixelsBehindOthersInOwnColours += behindInOwnColours;
        pixelsBehindOnlyOthers += behindOnlyOthers;
        pixelsBehindOnlyOthersInOwnColours += behindOnlyOthersInOwnColours;
    }
    if (behind > mostBehindOthers) {
        mostBehindOthers = behind;
        mostBehindOthersFrame = frame;
        most.behindOthers = true;
    }
    return most;
}

Bundle EffectWatch::Report() const {
    // Keeps three decimals: 2 of 3 is reported as 0.667.
    const auto rounded = [](double value) { return std::round(value * 1000) / 1000; };
    // Gives 0 when there was nothing to take a share of, instead of dividing by zero.
    const auto share = [&](std::int64_t part, std::int64_t whole) {
        return rounded(whole == 0 ? 0 : double(part) / double(whole));
    };
    // "frames" is the number of frames that were measured, not the number of calls to Update.
    return Bundle::Of(
        {{"frames", framesSeen},
         {"halfHiddenShare", rounded(framesSeen == 0 ? 0 : double(framesHalfHidden) / framesSeen)},
         {"meanHidden", rounded(framesSeen == 0 ? 0 : hiddenSum / framesSeen)},
         {"mostHidden", rounded(mostHidden)},
         {"mostHiddenFrame", mostHiddenFrame},
         {"framesBehindOthers", framesBehindOthers},
         {"pixelsBehindOthers", pixelsBehindOthers},
         {"behindOthersInOwnColours", share(pixelsBehindOthersInOwnColours, pixelsBehindOthers)},
         {"pixelsBehindOnlyOthers", pixelsBehindOnlyOthers},
         {"behindOnlyOthersInOwnColours",
          share(pixelsBehindOnlyOthersInOwnColours, pixelsBehindOnlyOthers)},
         {"mostBehindOthersFrame", mostBehindOthersFrame}});
}
