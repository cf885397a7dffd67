/*
 * Loads models from short YAML texts, bakes them into meshes and measures the result: volumes,
 * triangle counts, colors and radii. Load registers each text as content of its own, and Bake
 * wraps a list of shapes into such a text. Other tests check the errors for faulty texts and the
 * objects made from a model's parts.
 */
#include "engine/render/model.h"

#include "engine/render/mesh/part_mesh.h"
#include "engine/render/mesh_renderer.h"
#include "support/engine_test.h"

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class ModelTest : public EngineTest {
protected:
    Ref<Model> Load(const std::string& yaml) {
        const std::string path = "test/model_" + std::to_string(++files);
        Content::AddFile(path, "asset: Model\n" + yaml);
        return Content::Load<Model>(path);
    }
    PartMesh Bake(const std::string& shapes, float pixelsPerUnit = 200) {
        return PartMesh::Bake(*Load("shapes: [" + shapes + "]"), 0, pixelsPerUnit);
    }

    int files = 0;
};

/// Negative for a shell that is inside out, and wrong for one with holes or flipped triangles.
float VolumeOf(const PartMesh& mesh, int first, int end) {
    float volume = 0;
    for (int i = first; i < end; i += 3) {
        const auto corner = [&](int k) { return mesh.vertices[mesh.indices[i + k]].position; };
        // Each triangle adds the signed volume of the tetrahedron it forms with the origin; over a
        // closed shell the parts outside cancel out.
        volume += Dot(corner(0), Cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

TEST_F(ModelTest, SolidsAreClosedAndTheirOutlinesAreLargerShellsInsideOut) {
    // Sizes are full widths: the sphere has half axes 1, 1 and 2, giving 8 pi / 3. A box of 2
    // rounded by 1 is a ball of radius 1. The mirrored box repeated 3 times around makes 6 boxes
    // of volume 1.
    const std::pair<const char*, float> cases[]{
        {"{sphere: [2, 2, 4]}", 8 * kPi / 3},
        {"{box: [1, 2, 3], at: [5, 0, 0], turn: [20, 30, 40]}", 6},
        {"{box: 2, round: 1}", 4 * kPi / 3},
        {"{box: 1, at: [2, 0, 0], mirror: true, around: 3}", 6},
        {"{cylinder: [2, 3]}", 3 * kPi},
        {"{cone: [2, 3]}", kPi},
        {"{spike: [2, 3]}", kPi},
        {"{torus: [4, 2]}", 4 * kPi * kPi},
        {"{tube: [[0, 0, 0], [3, 0, 0]], width: 2}", 3 * kPi + 4 * kPi / 3},
    };
    for (const auto& [shape, volume] : cases) {
        const PartMesh mesh = Bake(shape);
        // Indices before firstInkIndex form the solid, those from there on its outline.
        EXPECT_NEAR(VolumeOf(mesh, 0, mesh.firstInkIndex), volume, volume * 0.03) << shape;
        EXPECT_LT(VolumeOf(mesh, mesh.firstInkIndex, std::ssize(mesh.indices)), -volume) << shape;
    }
}

TEST_F(ModelTest, TrianglesAreSpentOnlyWhereTheyShow) {
    const size_t ball = Bake("{sphere: 2}").indices.size();
    EXPECT_LT(Bake("{sphere: 2}", 25).indices.size(), ball / 4);
    // The small box lies wholly inside the ball and must add no triangles.
    EXPECT_EQ(Bake("{sphere: 2}, {box: 0.5}").indices.size(), ball);
    const PartMesh sunk = PartMesh::Bake(*Load("grounded: true\nshapes: [{sphere: 2}]"), 0, 200);
    EXPECT_LT(sunk.indices.size(), ball * 0.6);
}

TEST_F(ModelTest, PaintLiesJustAboveItsSphere) {
    const PartMesh mesh =
        Bake("{sphere: 2, ink: false, with: [{disc: 1, on: [90, 0], color: black}]}");
    int painted = 0;
    for (const PartMesh::Vertex& vertex : mesh.vertices) {
        if (vertex.color.r == 0) {
            ++painted;
            EXPECT_NEAR(Length(vertex.position), 1.01, 0.009);
            // The disc's radius of 0.5, laid along a sphere of radius 1, spans 0.5 radians, about
            // 28.6 degrees.
            EXPECT_LT(Angle(vertex.position, kRight), 29);
        }
    }
    EXPECT_GT(painted, 0);
}

TEST_F(ModelTest, ASkinChangesItsOwnCopyOfTheBase) {
    const Ref<Model> base = Load(R"(
palette: {fur: black}
shapes: [{sphere: 1, color: fur}, {box: 1, at: [0, 3, 0], name: hat}])");
    const Ref<Model> skin = Load("base: test/model_1\npalette: {fur: white}\nwithout: [hat]");

    // The base is baked after the skin was loaded, so a skin that changed it in place would show
    // here.
    EXPECT_EQ(PartMesh::Bake(*base, 0, 50).vertices.front().color.r, 0);
    EXPECT_GT(PartMesh::Bake(*base, 0, 50).radius, 2);
    EXPECT_EQ(PartMesh::Bake(*skin, 0, 50).vertices.front().color.r, 255);
    EXPECT_LT(PartMesh::Bake(*skin, 0, 50).radius, 1);
}

TEST_F(ModelTest, MistakesAreReportedWithTheirLine) {
    const std::pair<const char*, const char*> cases[]{
        {"shapes: [{blob: 1}]", "begins with its kind"},
        {"shapes: [{sphere: 1, colour: red}]", "colour"},
        {"shapes: [{sphere: 1, with: [{disc: 1, color: fur}]}]", "fur"},
        {"shapes: [{box: [1, 0, 1]}]", "above 0"},
        {"shapes: [{tube: [[0, 0, 0]]}]", "at least 2"},
        {"without: [hat]", "no shape is named hat"},
    };
    for (const auto& [yaml, message] : cases) {
        const auto load = [&, yaml = yaml] { Load(yaml); };
        EXPECT_THAT(load, ThrowsMessage<ContentError>(AllOf(HasSubstr(":2:"), HasSubstr(message))));
    }
}

TEST_F(ModelTest, PartsBecomeObjectsOnceEvenInACopy) {
    Load("parts: {HandR: {at: [1, 2, 0], twin: HandL}, Halo: {hidden: true}}");
    LoadObjects("Doll: {MeshRenderer: {model: test/model_1}}");
    EXPECT_EQ(Named("HandL")->Position(), Vec3(-1, 2, 0));
    EXPECT_FALSE(Named("Halo")->IsActiveSelf());
    // HandR, its twin HandL and Halo make 3; a copy that built its parts again would have more.
    EXPECT_EQ(Instantiate(Named("Doll"))->ChildCount(), 3);
}

}  // namespace
