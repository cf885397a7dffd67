/*
 * Plays the game from code: it builds a `Game` on a simulated clock, feeds it touches, keys and
 * text, and runs frames so that they take effect. Time passes through `Advance`, which turns a
 * quit game or a recorded fault into a `RigError`; `Step` adds the pacing for online matches, and
 * the waits and gestures are built on `Step`. Targets are looked up afresh among the visible
 * labels and active entities, so none is remembered between calls. Pictures go through `Render`,
 * which opens the display if nothing has yet.
 */
#include "rig/rig.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <ranges>
#include <thread>

#include "engine/content/files.h"
#include "engine/core/format.h"
#include "engine/core/main_loop.h"
#include "engine/render/display.h"
#include "engine/render/gl.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "engine/ui/ui.h"
#include "realtime/match/multiplayer_controller.h"

namespace {

/// Seconds that a tap waits for its target, which may be sliding in.
constexpr double kTapPatience = 3;
constexpr int kDragFrames = 12;
constexpr int kFinger = 0;

/// A label's text on one line.
std::string Spoken(const Label& label) {
    std::string text = label.PlainText();
    std::ranges::replace(text, '\n', ' ');
    return text;
}

// Finds active entities by name or by the tail of their path, breadth first over the loaded
// scenes. The slash put before both sides makes whole names match: `Button` finds `Menu/Button`
// but not `Menu/BigButton`.
std::vector<Ref<Entity>> EntitiesCalled(std::string_view path) {
    std::vector<Ref<Entity>> found;
    const std::string ending = Format("/{0}", path);
    std::vector<Entity*> open;
    for (const Scene* scene : Scenes::All()) {
        open.insert(open.end(), scene->roots.begin(), scene->roots.end());
    }
    // Goes by index because the children appended below can move the vector's storage. An inactive
    // entity is passed over with its whole subtree, since its children are not appended.
    for (std::size_t i = 0; i < open.size(); ++i) {
        const Entity& entity = *open[i];
        if (!entity.IsActive()) {
            continue;
        }
        if (ending.ends_with(entity.name) && ("/" + entity.Path()).ends_with(ending)) {
            found.emplace_back(open[i]);
        }
        open.insert(open.end(), entity.RawChildren().begin(), entity.RawChildren().end());
    }
    return found;
}

}  // namespace

Rig::Rig(RigOptions given) : options(std::move(given)) {
    if (options.dataFolder.empty()) {
        options.dataFolder = temporaryFolder.emplace().path;
    }
    Screen::SetSize(options.size);
    game = std::make_unique<Game>(GameOptions{.dataFolder = options.dataFolder,
                                              .backendFile = options.backendFile,
                                              .seed = options.seed,
                                              .clock = SimulatedClock::Start(options.now),
                                              .firstScene = options.firstScene});
}

// Defaulted here because the header only declares `Display`, and deleting it needs the full type.
Rig::~Rig() = default;

void Rig::EndProcessIfNothingOutlivesIt(int code) {
    if (!temporaryFolder) {
        return;
    }
    // `_Exit` runs no destructors and need not flush streams, so the writing and the removal of
    // the temporary folder are done by hand first.
    ContentFiles::WriteKept();
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    std::error_code ignored;
    std::filesystem::remove_all(temporaryFolder->path, ignored);
    std::_Exit(code);
}

void Rig::Advance(double seconds) {
    if (MainLoop::IsQuitting()) {
        throw RigError("the game has quit");
    }
    game->engine.Step(seconds);
    if (Faults::Count() > 0) {
        throw RigError("fault: " + Faults::First());
    }
}

void Rig::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        KeepPaceOnline(kFrameSeconds);
        Advance(kFrameSeconds);
    }
}

void Rig::KeepPaceOnline(double seconds) {
    // A match server keeps the wall clock and takes a velocity only at its own ticks, so a
    // second of frames played in a millisecond would reach it as no walk at all.
    if (!MultiplayerController::IsPlayingMulti()) {
        pacedUntil.reset();
        return;
    }
    if (onlineClock) {
        onlineClock(seconds);
        return;
    }
    const auto now = std::chrono::steady_clock::now();
    // The new target is counted from now at the earliest, so a slow frame is not made up for by a
    // rush of quick ones. With the last target 30 ms behind, the next is about 16.7 ms ahead, not
    // 13.3 ms ago.
    pacedUntil = std::max(pacedUntil.value_or(now), now) +
                 std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                     std::chrono::duration<double>(seconds));
    std::this_thread::sleep_until(*pacedUntil);
}

void Rig::Wait(double seconds) {
    // Rounds to whole frames: 0.2 seconds gives 12, and anything under half a frame gives none.
    Step(static_cast<int>(std::lround(seconds / kFrameSeconds)));
}

void Rig::Until(const std::function<bool()>& condition, std::string_view what, double patience) {
    // The condition is tested before any frame runs, so one that already holds costs no time. Even
    // with a patience of 0 it gets one frame before the wait is given up.
    for (double waited = 0; !condition(); waited += kFrameSeconds) {
        if (waited > patience) {
            throw RigError(Format("gave up waiting for {0}\n{1}", what, Describe()));
        }
        Step();
    }
}

void Rig::UntilScene(std::string_view name, double patience) {
    Until([&] { return Scenes::IsLoaded(name); }, Format("the scene '{0}'", name), patience);
    Step();
}

void Rig::UntilText(std::string_view text) {
    Until([&] { return Shows(text); }, Format("the text '{0}'", text));
}

void Rig::SkipTime(TimeSpan span) {
    // Goes round `Step`, so the whole span is one engine step and no online pacing applies to it.
    Advance(std::chrono::duration<double>(span).count());
}

std::optional<Vec2> Rig::FindTapPoint(std::string_view textOrName) const {
    std::vector<Ref<Entity>> candidates;
    const std::vector<Ref<Label>> labels = Ui::VisibleLabels();
    for (auto label = labels.rbegin(); label != labels.rend(); ++label) {
        if (Spoken(**label) == textOrName) {
            candidates.push_back((*label)->GetEntity());
        }
    }
    std::ranges::copy(EntitiesCalled(textOrName), std::back_inserter(candidates));
    // A title may bear the same words as a button.
    std::stable_partition(candidates.begin(), candidates.end(), [](const Ref<Entity>& entity) {
        return entity->GetInParent<Selectable>() != nullptr;
    });
    // A candidate without a tap point gives way to the next, so a button out of reach does not
    // hide a reachable namesake.
    for (const Ref<Entity>& candidate : candidates) {
        if (std::optional<Vec2> point = Ui::TapPoint(candidate)) {
            return point;
        }
    }
    return std::nullopt;
}

Vec2 Rig::AwaitTapPoint(std::string_view textOrName) {
    Until([&] { return FindTapPoint(textOrName).has_value(); },
          Format("'{0}' to take a tap", textOrName), kTapPatience);
    // No frame runs between the last test and this lookup, so the point is still there to
    // dereference.
    return *FindTapPoint(textOrName);
}

void Rig::Tap(std::string_view textOrName) {
    TapAt(AwaitTapPoint(textOrName));
}

void Rig::TapAt(Vec2 screenPoint) {
    // A frame follows each phase, so the game sees the press before the release.
    Input::FeedTouch({kFinger, Touch::Phase::Began, screenPoint});
    Step();
    Input::FeedTouch({kFinger, Touch::Phase::Ended, screenPoint});
    Step();
}

void Rig::Drag(std::string_view textOrName, Vec2 offset) {
    DragFrom(AwaitTapPoint(textOrName), offset);
}

void Rig::DragFrom(Vec2 screenPoint, Vec2 offset) {
    Input::FeedTouch({kFinger, Touch::Phase::Began, screenPoint});
    // The 12th move lands on the full offset, so the finger rests there for a frame before it
    // lifts. An offset of 120 pixels moves it 10 a frame.
    for (int frame = 1; frame <= kDragFrames; ++frame) {
        Step();
        const float progress = static_cast<float>(frame) / kDragFrames;
        Input::FeedTouch({kFinger, Touch::Phase::Moved, screenPoint + offset * progress});
    }
    Step();
    Input::FeedTouch({kFinger, Touch::Phase::Ended, screenPoint + offset});
    Step();
}

void Rig::Press(Key key, double seconds) {
    Input::FeedKey(key, true);
    // With 0 seconds `Wait` would run no frame, and the key would go down and up unseen.
    Wait(std::max(seconds, kFrameSeconds));
    Input::FeedKey(key, false);
    Step();
}

void Rig::Type(std::string_view text) {
    Input::FeedText(text);
    Step();
}

void Rig::OpenScene(std::string_view name) {
    Scenes::Load(name);
    Step(2);
}

void Rig::AddScene(std::string_view name) {
    Scenes::LoadAdditive(name);
    Step(2);
}

void Rig::OpenDisplay() {
    if (!display) {
        display =
            std::make_unique<Display>(DisplayOptions{.size = options.size, .offscreen = true});
    }
}

bool Rig::Render() {
    OpenDisplay();
    const bool isToBePresented = game->engine.Draw();
    if (Faults::Count() > 0) {
        throw RigError("fault: " + Faults::First());
    }
    return isToBePresented;
}

void Rig::Draw() {
    if (Render()) {
        display->Present();
    }
}

void Rig::Shot(const std::filesystem::path& file) {
    // An absolute `file` replaces the shots folder. Making the path absolute also gives a bare
    // file name a parent folder to create.
    const std::filesystem::path target = std::filesystem::absolute(options.shotsFolder / file);
    std::filesystem::create_directories(target.parent_path());
    const bool isToBePresented = Render();
    display->SaveScreenshot(target);
    if (isToBePresented) {
        display->Present();
    }
}

Picture Rig::Capture() {
    Render();
    gl::BindScreen(display->PixelSize());
    return gl::ReadPixels(display->PixelSize());
}

bool Rig::Shows(std::string_view text) const {
    // Part of a label's text is enough here, whereas `FindTapPoint` wants the whole of it.
    return std::ranges::any_of(Ui::VisibleLabels(), [&](const Ref<Label>& label) {
        return Spoken(*label).find(text) != std::string::npos;
    });
}

std::string Rig::Describe() const {
    std::string text = "scenes:";
    // The first holds what is kept across scenes.
    const std::vector<Scene*>& scenes = Scenes::All();
    for (size_t i = 1; i < scenes.size(); ++i) {
        text += Format(" \"{0}\"", scenes[i]->name);
    }
    text += "\nlabels:";
    for (const Ref<Label>& label : Ui::VisibleLabels()) {
        text += Format(" \"{0}\"", Spoken(*label));
        text += label->IsCut() ? " (cut)" : "";
    }
    text += "\nbuttons:";
    for (const Ref<Selectable>& control : Ui::UsableControls()) {
        text += Format(" \"{0}\"", control->Name());
    }
    return text;
}
