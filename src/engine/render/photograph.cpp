/*
 * Renders a subject off screen into pixels, and works out a view that fits one. Both functions run
 * the subject's callback against a draw list of their own, so one subject can be measured by
 * FitView and then photographed.
 */
#include "engine/render/photograph.h"

#include "engine/render/display.h"
#include "engine/render/mesh/part_mesh.h"
#include "engine/render/world_painter.h"

Picture Photograph(const PhotoSubject& subject, const View& view) {
    DrawList list(view);
    subject(list);
    const gl::RenderTarget target(view.pixels, WorldPainter::kSamples);
    WorldPainter::Shared().Paint(list, target, list.background.value_or(kClear));
    // The samples have to be merged before the pixels can be read back.
    target.Resolve();
    Picture picture = gl::ReadPixels(view.pixels);
    gl::BindScreen(Display::Current()->PixelSize());
    return picture;
}

View FitView(const PhotoSubject& subject, Vec2 angles, glm::ivec2 pixels) {
    // Coarse meshes are enough to measure by; the margin covers that and the perspective.
    constexpr float kCoarsePixelsPerUnit = 24;
    constexpr float kMargin = 1.04F;

    View unfitted = View::Framing(Vec3(0), 1, angles, pixels);
    DrawList list(unfitted);
    subject(list);

    const Mat4 toView = glm::mat4_cast(glm::conjugate(unfitted.rotation));
    Vec3 lowest(INFINITY);
    Vec3 highest(-INFINITY);
    for (const DrawList::MeshItem& item : list.meshes) {
        const PartMesh mesh = PartMesh::Bake(*item.model, item.part, kCoarsePixelsPerUnit);
        for (const PartMesh::Vertex& vertex : mesh.vertices) {
            // The conjugate undoes the view's rotation, so the box is measured along the picture's
            // own axes.
            const Vec3 seen = toView * item.pose * Vec4(vertex.position, 1);
            lowest = glm::min(lowest, seen);
            highest = glm::max(highest, seen);
        }
    }
    // Without any vertices the bounds are still inverted infinities, and the trial view is
    // returned.
    if (lowest.x >= highest.x) {
        return unfitted;
    }
    const Vec3 extent = highest - lowest;
    // Width counts as the height it would need: an extent of 3 by 1 in 200 by 100 pixels needs
    // 1.5, or 1.56 with the margin.
    const float height = std::max(extent.y, extent.x * float(pixels.y) / float(pixels.x));
    return View::Framing(unfitted.rotation * ((lowest + highest) / 2.0F), height * kMargin, angles,
                         pixels);
}
