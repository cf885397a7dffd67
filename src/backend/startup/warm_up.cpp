#include "backend/startup/warm_up.h"

#include <algorithm>
#include <chrono>
#include <deque>
#include <functional>
#include <utility>

#include "engine/audio/audio.h"
#include "engine/content/builder.h"
#include "engine/content/content.h"
#include "engine/content/register.h"
#include "engine/core/time.h"
#include "engine/render/display.h"
#include "engine/render/draw_list.h"
#include "engine/render/gl.h"
#include "engine/render/kept_targets.h"
#include "engine/render/landscape.h"
#include "engine/render/renderer.h"
#include "engine/render/world_painter.h"
#include "engine/ui/canvas.h"
#include "engine/ui/model_view.h"
#include "engine/ui/rect.h"
#include "engine/ui/sprite.h"
#include "foundation/data/character_entries.h"
#include "foundation/data/game_mode_data.h"
#include "foundation/helpers/character_art.h"
#include "foundation/sound/sound_so.h"
#include "foundation/values/sprite_array.h"

REGISTER(WarmUp)

namespace {

/// Each step is one frame's work at most, so that the animations of the start-up screens go on
/// between them.
std::deque<std::function<void()>>& Steps() {
    static std::deque<std::function<void()>> steps;
    return steps;
}

bool isPlanned = false;

/// Steps follow one another in a frame until they have held it this long, so that the many small
/// ones are done while the logo holds still rather than over the login's frames.
constexpr std::chrono::milliseconds kWorkPerFrame{20};

/// Draws a hero alone as the player is drawn faded, in a bush say, with an effect in the air over
/// it: the effects over a faded player are drawn in further steps of the see-through passes, each
/// with states of its own, which the software rasteriser would otherwise make in the match's
/// first frame that has one.
void RehearseFadedHero(const View& view, const Entity& model) {
    constexpr float kFaded = 0.5F;
    DrawList list(view);
    list.AddTree(model);
    DrawList again(view);
    again.AddTree(model);
    for (DrawList* each : {&list, &again}) {
        for (DrawList::MeshItem& item : each->meshes) {
            item.color.a *= kFaded;
        }
    }
    list.seenThrough = {kWhite.WithAlpha(kFaded), std::move(again.meshes), {}};
    list.air.AddQuad({Vec3(-1, 1, -1), Vec3(1, 1, -1), Vec3(1, 1, 1), Vec3(-1, 1, 1)},
                     kWhite.WithAlpha(kFaded), kWhite.WithAlpha(kFaded));
    Renderer::Rehearse(list);
}

/// Draws a map once, with a hero on it, as a match draws its world but unseen, so that the
/// graphics programs of what the map shows are compiled and kept for the rest of the process (and
/// by the driver on disk, for the next one).
void PaintArena(const std::string& sceneName, const std::string& hero, Sprite* picture,
                bool withFadedHero) {
    if (Display::Current() == nullptr) {
        return;
    }
    const BuiltScene built = BuildScene(sceneName);
    Vec2 size{40};
    for (const World::Tree& object : built.trees) {
        if (const Ref<Landscape> landscape = object->GetInChildren<Landscape>()) {
            size = landscape->size;
        }
    }
    // From above and a little tilted, so that every wall and floor is in sight.
    const View view = View::Framing(kUp / 2.0F, std::max(size.x, size.y) + 3, Vec2(58, 0),
                                    glm::max(Display::Current()->PixelSize(), 1));
    DrawList list(view);
    for (const World::Tree& object : built.trees) {
        if (object->IsActiveSelf()) {
            list.AddTree(*object);
        }
    }
    // A hero, as the match brings them in after the map, and seen through what stands in front
    // of it with its marks on the ground, as the player is.
    if (!hero.empty()) {
        const Entity& model = *Content::Template(hero);
        list.AddTree(model);
        DrawList again(view);
        again.AddTree(model);
        list.seenThrough = {kWhite.WithAlpha(0.5F), std::move(again.meshes), list.ground};
    }
    // A picture standing in the world, as the icons over the packs and crates stand.
    if (picture != nullptr) {
        list.sprites.push_back({picture, kUp, kRight / 2.0F, kUp / 2.0F, kWhite});
    }
    Renderer::Rehearse(list);
    if (!hero.empty() && withFadedHero) {
        RehearseFadedHero(view, *Content::Template(hero));
    }
}

/// How long a picture made ahead for a scene to come is kept for it, in real seconds: more than
/// the rest of the intro takes on a busy machine.
constexpr float kAheadSeconds = 5;

/// The screen pixels that an object's rectangle covers, as its written size tells: a share stands
/// for a share of the screen. The scene is not loaded, so its layout is left alone.
Vec2 WrittenPixels(const Entity& entity) {
    const Ref<Rect> rect = entity.Get<Rect>();
    if (!rect) {
        return Canvas::ScreenSize() * Canvas::ScaleFactor();
    }
    const Extent& size = rect->WrittenSize();
    return (size.units + size.share * Canvas::ScreenSize()) * Canvas::ScaleFactor();
}

/// Draws what the scene's 3D model views show once, unseen, as those views draw their first
/// picture and at the size that they make it, so that the graphics programs of that picture are
/// compiled before the scene is asked for (the driver makes the program that smooths a picture
/// for its size). With `isKept`, the pictures are kept for the scene's views, which then need
/// not make their own.
void PaintViews(const std::string& sceneName, bool isKept) {
    if (Display::Current() == nullptr) {
        return;
    }
    const gl::Counters drawn = gl::FrameCounters();
    const BuiltScene built = BuildScene(sceneName);
    for (const World::Tree& object : built.trees) {
        // A picture is kept only for a view that shows as the scene opens.
        for (const Ref<ModelView>& view :
             object->GetAllInChildren<ModelView>(isKept ? Inactive::Skip : Inactive::Include)) {
            const glm::ivec2 pixels = ModelView::PixelsFor(WrittenPixels(*view->GetEntity()));
            gl::RenderTarget target(pixels, WorldPainter::kSamples);
            KeptTargets::NoteFor(sceneName, pixels, WorldPainter::kSamples, true);
            const Entity& stage = view->stage ? *view->stage : *view->GetEntity();
            const Vec3 origin = stage.Position();
            DrawList list(View::Framing(origin + view->lookAt, view->height,
                                        {view->pitch, 180 + view->yaw}, pixels),
                          origin.y);
            list.AddTree(stage);
            // Drawn and smoothed as a view draws its first picture: the whole of it, scissored.
            WorldPainter::Shared().Paint(list, target, kClear, glm::ivec4(0, 0, pixels));
            glEnable(GL_SCISSOR_TEST);
            glScissor(0, 0, pixels.x, pixels.y);
            target.Resolve();
            glDisable(GL_SCISSOR_TEST);
            if (isKept) {
                KeptTargets::KeepAhead(std::move(target), WorldPainter::kSamples, kAheadSeconds);
            }
        }
    }
    gl::BindScreen(glm::max(Display::Current()->PixelSize(), 1));
    gl::FrameCounters() = drawn;
}

}  // namespace

int WarmUp::Pending() {
    return static_cast<int>(Steps().size());
}

void WarmUp::MakeAll(const WarmUp& warmUp) {
    if (!std::exchange(isPlanned, true)) {
        warmUp.Plan();
    }
    while (!Steps().empty()) {
        const std::function<void()> step = std::move(Steps().front());
        Steps().pop_front();
        step();
    }
    Renderer::RedrawAll();
}

void WarmUp::OnStart() {
    if (!std::exchange(isPlanned, true)) {
        Plan();
    }
    StartRoutine(Work(Time::UnscaledNow() + until));
}

void WarmUp::Plan() const {
    // Made on threads of their own, so they are started at once and hold no frame.
    for (const Ref<SoundSO>& sound : sounds) {
        for (const Ref<AudioClip>& clip : sound->AudioClips) {
            clip->Prepare();
        }
    }
    for (const std::string& scene : aheadViews) {
        Steps().emplace_back([scene] { PaintViews(scene, true); });
    }
    for (const Picture& picture : pictures) {
        Steps().emplace_back([picture] { picture.sprite->Prepare(picture.size, picture.outline); });
    }
    for (const std::string& scene : laterAheadViews) {
        Steps().emplace_back([scene] { PaintViews(scene, true); });
    }
    for (const std::string& scene : scenes) {
        // Built and dropped: what is kept is the files read and the assets loaded on the way.
        Steps().emplace_back([scene] { BuildScene(scene); });
    }
    for (const std::string& scene : views) {
        Steps().emplace_back([scene] { PaintViews(scene, false); });
    }
    // The first map of every mode comes first: the one that a mission is played on.
    std::vector<Ref<Sprite>> thumbnails;
    for (size_t index = 0;; ++index) {
        const size_t before = thumbnails.size();
        for (const GameModeData& mode : gameModes->values) {
            if (index < mode.maps.size() && mode.maps[index].thumbnail) {
                thumbnails.push_back(mode.maps[index].thumbnail);
            }
        }
        if (thumbnails.size() == before) {
            break;
        }
    }
    for (const Ref<Sprite>& thumbnail : thumbnails) {
        Steps().emplace_back([thumbnail, size = thumbnailSize] { thumbnail->Prepare(size); });
    }
    for (const CharacterEntries::Entry& entry : roster->entries) {
        if (entry.portrait) {
            Steps().emplace_back([portrait = Ref<Sprite>(entry.portrait), size = portraitSize] {
                portrait->Prepare(size);
            });
        }
    }
    for (const Ref<Sprite>& icon : icons->sprites) {
        Steps().emplace_back([icon, size = iconSize] { icon->Prepare(size); });
    }
    if (arenas) {
        std::string hero;
        if (!roster->entries.empty()) {
            hero = "models/characters/" + CharacterArt::FileName(roster->entries.front().name);
            hero = Content::Exists(hero) ? hero : std::string();
        }
        // The faded player's states are the same on every map: readied once.
        bool withFadedHero = true;
        for (const GameModeData& mode : gameModes->values) {
            if (!mode.maps.empty()) {
                Steps().emplace_back([scene = mode.maps.front().sceneName, hero,
                                      picture = arenaPicture, withFadedHero] {
                    PaintArena(scene, hero, picture ? &*picture : nullptr, withFadedHero);
                });
                withFadedHero = false;
            }
        }
    }
}

Routine WarmUp::Work(float end) {
    // The first frames of a scene are long enough already.
    co_await NextFrame();
    co_await RealSeconds(delay);
    // The longest frame that the work has made: a step begun later than that before the end
    // would likely hold the scene past it.
    float longestFrame = 0;
    while (!Steps().empty() && (until <= 0 || Time::UnscaledNow() + longestFrame < end)) {
        const auto start = std::chrono::steady_clock::now();
        do {
            const std::function<void()> step = std::move(Steps().front());
            Steps().pop_front();
            step();
        } while (!Steps().empty() && std::chrono::steady_clock::now() - start < kWorkPerFrame);
        // What the steps drew to ready the programs leaves a pixel that the frame draws over.
        Renderer::RedrawAll();
        co_await NextFrame();
        longestFrame = std::max(longestFrame, Time::UnscaledDelta());
    }
}
