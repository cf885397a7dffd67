#include "engine/render/renderer.h"

#include <chrono>
#include <numeric>

#include "engine/content/register.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/shaders.h"
#include "engine/render/world_painter.h"
#include "engine/scene/scenes.h"
#include "engine/ui/ui.h"

REGISTER(OwnStage)

namespace {

Renderer::Stats lastFrame;
Renderer::Stats thisFrame;
std::chrono::steady_clock::time_point stageStart;
bool isEachStageFinished = false;
/// Set when the last frame drew a world, and has yet to be shown.
bool isShowingDue = false;
std::chrono::steady_clock::time_point lastShowing;

/// Shows the frame before this one, if it waits to be shown.
void ShowDueFrame(Display& display) {
    if (std::exchange(isShowingDue, false)) {
        display.Present();
        lastShowing = std::chrono::steady_clock::now();
    }
}
bool isRedrawAsked = true;
bool isSmoothedEverywhere = false;
glm::ivec2 lastSize{0};

/// Where the camera draws, and the way from there to the screen with smooth edges. A graphics card
/// multisamples. In software that triples the cost of every pixel, so a filter stands in for it.
class WorldSurface {
public:
    static const WorldSurface& OfSize(glm::ivec2 size) {
        static std::optional<WorldSurface> surface;
        if (!surface || surface->context != gl::ContextId() || surface->target.Size() != size) {
            surface.emplace(size);
        }
        return *surface;
    }

    explicit WorldSurface(glm::ivec2 size)
        : target(size, gl::IsSoftware() ? 1 : WorldPainter::kSamples) {
        if (gl::IsSoftware()) {
            filter.emplace(Shaders::kScreenVertex, Shaders::kSmoothFragment);
            copy.emplace(Shaders::kScreenVertex, Shaders::kCopyFragment);
            wholeScreen.Upload(std::vector<Vec2>{{-1, -1}, {3, -1}, {-1, 3}},
                               std::array<std::uint32_t, 3>{0, 1, 2});
        }
    }

    /// On a software rasteriser, the filter runs only where the picture can have edges, and the
    /// rest is copied as it is.
    void CopyToScreen(const EdgeAreas& edges) const {
        if (!filter) {
            target.CopyToScreen();
            return;
        }
        // The frame's figures count what the world and the UI draw, not this.
        const gl::Counters drawn = gl::FrameCounters();
        gl::BindScreen(target.Size());
        target.Color().Bind();
        filter->Use();
        if (edges.CoversAll() || isSmoothedEverywhere) {
            wholeScreen.Draw();
        } else {
            DrawAreas(edgeAreas, edges.Triangles(true));
            copy->Use();
            DrawAreas(flatAreas, edges.Triangles(false));
        }
        gl::FrameCounters() = drawn;
        // The filter then runs while the UI is being built.
        glFlush();
    }

    /// Runs the way to the screen with nothing let through, so that it is ready.
    void RehearseCopy() const {
        if (!filter) {
            return;
        }
        gl::BindScreen(target.Size());
        target.Color().Bind();
        glEnable(GL_SCISSOR_TEST);
        glScissor(0, 0, 0, 0);
        filter->Use();
        filter->Set("halfPixel", 0.5F / Vec2(target.Size()));
        wholeScreen.Draw();
        copy->Use();
        wholeScreen.Draw();
        glDisable(GL_SCISSOR_TEST);
    }

    gl::RenderTarget target;

private:
    static void DrawAreas(gl::Geometry& geometry, const std::vector<Vec2>& corners) {
        if (corners.empty()) {
            return;
        }
        std::vector<std::uint32_t> indices(corners.size());
        std::iota(indices.begin(), indices.end(), 0);
        geometry.Upload(corners, indices, GL_STREAM_DRAW);
        geometry.Draw();
    }

    int context = gl::ContextId();
    std::optional<gl::Shader> filter;
    std::optional<gl::Shader> copy;
    gl::Geometry wholeScreen{sizeof(Vec2), {{2, 0}}};
    mutable gl::Geometry edgeAreas{sizeof(Vec2), {{2, 0}}};
    mutable gl::Geometry flatAreas{sizeof(Vec2), {{2, 0}}};
};

/// Where the world's picture is, and where it may have edges.
struct PaintedWorld {
    const WorldSurface& surface;
    EdgeAreas edges;
};

/// Leaves the world's picture being drawn into its surface, which the caller then copies.
PaintedWorld PaintWorld(const Camera& camera, glm::ivec2 size) {
    View view = camera.GetView();
    view.pixels = size;
    DrawList list(view);
    for (const Scene* scene : Scenes::All()) {
        for (const Entity* root : scene->roots) {
            if (root->IsActiveSelf() && !root->Get<OwnStage>()) {
                list.AddTree(*root, camera.cullingMask);
            }
        }
    }
    const WorldSurface& surface = WorldSurface::OfSize(size);
    WorldPainter& painter = WorldPainter::Shared();
    painter.PaintFrame(list, surface.target, list.background.value_or(camera.background));
    PaintedWorld painted{surface, painter.EdgesOf(list)};
    Renderer::EndStage(Renderer::Stage::Edges);
    return painted;
}

}  // namespace

bool Renderer::DrawFrame() {
    Display& display = *Display::Current();
    const glm::ivec2 size = glm::max(display.PixelSize(), 1);
    gl::FrameCounters() = {};
    thisFrame = {};
    stageStart = std::chrono::steady_clock::now();
    // A window that changed its size has a new, blank surface.
    isRedrawAsked |= std::exchange(lastSize, size) != size;

    bool isDrawn = true;
    const Ref<Camera> camera = Camera::Main();
    if (camera && !Ui::CoversScreen()) {
        const PaintedWorld world = PaintWorld(*camera, size);
        // The UI is built while the rasteriser's threads draw the world, since the copy to the
        // screen waits for them.
        Ui::Build();
        EndStage(Stage::UiBuild);
        // The frame before is shown only now, so that its last pixels are drawn while this one's
        // world is prepared; the screen then takes this one's.
        ShowDueFrame(display);
        EndStage(Stage::Show);
        world.surface.CopyToScreen(world.edges);
        EndStage(Stage::Filter);
        Ui::DrawBuilt();
        EndStage(Stage::Ui);
        isShowingDue = true;
        isDrawn = false;
    } else {
        ShowDueFrame(display);
        // A still screen need not be drawn again, nor what stands still on a moving one.
        isDrawn = Ui::DrawChanges(std::exchange(isRedrawAsked, false) || !display.KeepsPicture());
    }

    lastFrame = {gl::FrameCounters().drawCalls, gl::FrameCounters().triangles, thisFrame.stageMs};
    return isDrawn;
}

void Renderer::Rehearse(const DrawList& list) {
    const gl::Counters drawn = gl::FrameCounters();
    const WorldSurface& surface =
        WorldSurface::OfSize(glm::max(Display::Current()->PixelSize(), 1));
    WorldPainter::Shared().Paint(list, surface.target, list.background.value_or(kClear));
    surface.RehearseCopy();
    gl::BindScreen(Display::Current()->PixelSize());
    gl::FrameCounters() = drawn;
}

bool Renderer::ShowWaitingFrame() {
    if (!isShowingDue) {
        return false;
    }
    ShowDueFrame(*Display::Current());
    return true;
}

std::chrono::steady_clock::time_point Renderer::LastShowing() {
    return lastShowing;
}

void Renderer::SmoothEverywhere(bool isWanted) {
    isSmoothedEverywhere = isWanted;
}

void Renderer::RedrawAll() {
    isRedrawAsked = true;
}

void Renderer::FinishStages(bool isWanted) {
    isEachStageFinished = isWanted;
}

void Renderer::EndStage(Stage stage) {
    if (isEachStageFinished) {
        glFinish();
    }
    const auto now = std::chrono::steady_clock::now();
    thisFrame.stageMs.at(static_cast<size_t>(stage)) +=
        std::chrono::duration<double, std::milli>(now - stageStart).count();
    stageStart = now;
}

Renderer::Stats Renderer::LastFrame() {
    return lastFrame;
}
