#include "engine/render/renderer.h"

#include "engine/content/register.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/world_painter.h"
#include "engine/scene/scenes.h"
#include "engine/ui/ui.h"

REGISTER(OwnStage)

namespace {

Renderer::Stats lastFrame;

const gl::RenderTarget& ScreenTarget(glm::ivec2 size) {
    static std::optional<gl::RenderTarget> target;
    static int context = 0;
    if (context != gl::ContextId() || target->Size() != size) {
        target.emplace(size, WorldPainter::kSamples);
        context = gl::ContextId();
    }
    return *target;
}

void DrawWorld(const Camera& camera, glm::ivec2 size) {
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
    const gl::RenderTarget& target = ScreenTarget(size);
    WorldPainter::Shared().Paint(list, target, list.background.value_or(camera.background));
    target.CopyToScreen();
}

}  // namespace

void Renderer::DrawFrame() {
    const glm::ivec2 size = glm::max(Display::Current()->PixelSize(), 1);
    gl::FrameCounters() = {};

    const Ref<Camera> camera = Camera::Main();
    if (camera && !Ui::CoversScreen()) {
        DrawWorld(*camera, size);
    } else {
        gl::BindScreen(size);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    Ui::Draw();

    lastFrame = {gl::FrameCounters().drawCalls, gl::FrameCounters().triangles};
}

Renderer::Stats Renderer::LastFrame() {
    return lastFrame;
}
