#include <gtest/gtest.h>

#include "engine/render/display.h"
#include "engine/ui/paint/atlas.h"
#include "engine/ui/paint/shapes.h"
#include "support/ui_test.h"

namespace {

bool Holds(const UiMesh& mesh, size_t first, Vec2 point) {
    const auto side = [&](size_t from, size_t to) {
        const Vec2 a = mesh.vertices[mesh.indices[first + from]].position;
        const Vec2 b = mesh.vertices[mesh.indices[first + to]].position;
        return (b.x - a.x) * (point.y - a.y) - (b.y - a.y) * (point.x - a.x);
    };
    const float ab = side(0, 1);
    const float bc = side(1, 2);
    const float ca = side(2, 0);
    return (ab > 0 && bc > 0 && ca > 0) || (ab < 0 && bc < 0 && ca < 0);
}

bool IsPlain(const UiMesh& mesh, size_t first) {
    const Vec2 uv = mesh.vertices[mesh.indices[first]].uv;
    return mesh.vertices[mesh.indices[first + 1]].uv == uv &&
           mesh.vertices[mesh.indices[first + 2]].uv == uv;
}

struct BoxCase {
    const char* name;
    Vec2 size;
    BoxStyle style;
    /// The least share of the box drawn from a single texel.
    float plainShare;
};

class ShapesTest : public UiTest {
protected:
    Display display{{.size = {64, 64}, .offscreen = true}};
};

}  // namespace

// A box's stamp is laid over its place cell by cell, and a large one's middle as one quad of a
// single texel: every point of the place is covered once, and a trim's clear middle not at all.
TEST_F(ShapesTest, ARoundBoxCoversItsPlaceOnceAndALargeOnesMiddleIsPlain) {
    const Color ink = Color::Hex(0x202020);
    const std::vector<BoxCase> cases{
        {"a disc", {180, 180}, {.radius = 90}, 0.45F},
        {"a disc with a border", {180, 180}, {.radius = 90, .border = 4, .borderColor = ink}, 0.4F},
        {"a wide box with every trim",
         {600, 140},
         {.radius = 24, .border = 3, .borderColor = ink, .light = 3, .lip = 4, .shadow = 5},
         0.6F},
        {"a pill too small to be worth cutting", {80, 16}, {.radius = 8, .border = 2}, 0},
        {"a hollow ring", {180, 180}, {.radius = 90, .border = 6, .hollow = true}, 0},
    };
    for (const BoxCase& box : cases) {
        SCOPED_TRACE(box.name);
        const Area place{Vec2(10), Vec2(10) + box.size};
        UiMesh mesh;
        Shapes::AddBox(mesh, place, box.style, kWhite, kWhite);
        // The body comes first, then the trim as a hollow box has it.
        UiMesh trim;
        BoxStyle hollow = box.style;
        hollow.hollow = true;
        Shapes::AddBox(trim, place, hollow, kWhite, kWhite);
        const size_t bodyEnd = mesh.indices.size() - trim.indices.size();

        int points = 0;
        int plain = 0;
        int bodyMissed = 0;
        int bodyTwice = 0;
        int trimTwice = 0;
        int edgeMissed = 0;
        // Off the diagonals, on which points lie on two triangles' common side.
        constexpr float kStep = 1.37F;
        constexpr float kEdge = 2;
        for (float y = place.min.y + 0.3F; y < place.max.y; y += kStep) {
            for (float x = place.min.x + 0.71F; x < place.max.x; x += kStep) {
                int body = 0;
                int trimmed = 0;
                for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
                    if (Holds(mesh, i, {x, y})) {
                        (i < bodyEnd ? body : trimmed) += 1;
                        plain += i < bodyEnd && IsPlain(mesh, i) ? 1 : 0;
                    }
                }
                ++points;
                bodyMissed += bodyEnd > 0 && body == 0 ? 1 : 0;
                bodyTwice += body > 1 ? 1 : 0;
                trimTwice += trimmed > 1 ? 1 : 0;
                const bool nearEdge = x < place.min.x + kEdge || x > place.max.x - kEdge ||
                                      y < place.min.y + kEdge || y > place.max.y - kEdge;
                edgeMissed += !trim.indices.empty() && nearEdge && trimmed == 0 ? 1 : 0;
            }
        }
        EXPECT_EQ(bodyMissed, 0);
        EXPECT_EQ(bodyTwice, 0);
        EXPECT_EQ(trimTwice, 0);
        EXPECT_EQ(edgeMissed, 0);
        EXPECT_GE(float(plain), box.plainShare * float(points));
        if (box.plainShare == 0) {
            EXPECT_EQ(plain, 0);
        }
    }
}
