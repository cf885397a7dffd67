#include "engine/ui/model_view.h"

#include "engine/content/register.h"
#include "engine/render/display.h"
#include "engine/render/renderer.h"
#include "engine/render/world_painter.h"
#include "engine/ui/paint/ui_mesh.h"

REGISTER(ModelView)

namespace {

/// The picture's sides grow in steps, so that a panel popping in does not remake it every frame.
constexpr int kSizeStep = 32;
constexpr int kLongestSide = 2048;

}  // namespace

struct ModelView::Surface {
    gl::RenderTarget target;
};

ModelView::ModelView() = default;
ModelView::~ModelView() = default;

void ModelView::OnCreate() {
    if (!Stage().Get<OwnStage>()) {
        Stage().Add<OwnStage>();
    }
}

void ModelView::BuildMesh(UiMesh& mesh, const Area& area) {
    const Entity& subject = Stage();
    const float scale = subject.WorldScale().y;
    const Vec2 wanted = area.Size() * mesh.pixelScale;
    if (area.IsEmpty() || scale <= 0 || wanted.y < 1) {
        return;
    }
    const glm::ivec2 pixels = glm::clamp(
        glm::ivec2(glm::ceil(wanted / float(kSizeStep))) * kSizeStep, kSizeStep, kLongestSide);
    if (!surface || surface->target.Size() != pixels) {
        surface.reset(new Surface{gl::RenderTarget(pixels, WorldPainter::kSamples)});
    }

    // The area shows the middle of the picture, pixel for pixel unless that would be too large.
    const Vec2 overflow = glm::max(wanted / Vec2(pixels), 1.0F);
    const Vec2 shown = wanted / Vec2(pixels) / std::max(overflow.x, overflow.y);
    const Vec3 origin = subject.Position();
    DrawList list(View::Framing(origin + lookAt * scale, height * scale / shown.y,
                                {pitch, 180 + yaw}, pixels),
                  origin.y);
    list.AddTree(subject);
    WorldPainter::Shared().Paint(list, surface->target, kClear);
    surface->target.Resolve();
    gl::BindScreen(Display::Current()->PixelSize());

    mesh.texture = &surface->target.Color();
    mesh.AddQuad(area, Area::Around(Vec2(0.5F), shown), color);
}
