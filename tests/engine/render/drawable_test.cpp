/*
 * Checks that a renderer's properties, set and read by name, reach the right fields of its
 * Surface. Tables pair each name with a pointer to its member, and one template walks a table for
 * numbers and for colors alike. Names that fit no property of the asked kind must change nothing.
 */
#include "engine/render/drawable.h"

#include <span>

#include "engine/render/mesh_renderer.h"
#include "support/engine_test.h"

namespace {

using namespace MaterialProperty;

class DrawableTest : public EngineTest {};

/// What code may set on a surface by name.
auto Settable(const Surface& surface) {
    // One tuple compares all the fields at once, so a write that strays into a neighbouring field
    // shows up.
    return std::tuple(surface.opacity, surface.specular, surface.rimSize, surface.blackness,
                      surface.outlineScale, surface.baseColor, surface.multiply,
                      surface.outlineColor);
}

/// Sets each of the table's names to a value of its own and checks that it reached its field
/// alone.
template <class T, class Set, class Get, class Next>
void ExpectEachReachesItsOwn(MeshRenderer& renderer,
                             std::span<const std::pair<std::string_view, T Surface::*>> table,
                             Set set, Get get, T value, Next next) {
    for (const auto& [name, member] : table) {
        // Copied afresh in each round, so the values set in earlier rounds must survive as well.
        Surface expected = renderer.GetSurface();
        expected.*member = value;
        (renderer.*set)(name, value);
        EXPECT_EQ(Settable(renderer.GetSurface()), Settable(expected)) << name;
        EXPECT_EQ((renderer.*get)(name), value) << name;
        // A new value for each name keeps a mix-up from passing by chance: the numbers run 0.25,
        // 0.375, 0.5 and so on, the colors' alpha 1, 0.5, 0.25.
        value = next(value);
    }
}

TEST_F(DrawableTest, EachNameReachesItsOwnPropertyAndNoOther) {
    const Ref<MeshRenderer> renderer = Entity::Create("Painted")->Add<MeshRenderer>();
    const std::pair<std::string_view, float Surface::*> numbers[]{
        {kOpacity, &Surface::opacity},
        {kSpecular, &Surface::specular},
        {kRimSize, &Surface::rimSize},
        {kBlackness, &Surface::blackness},
        {kOutlineScale, &Surface::outlineScale}};
    // The type is given explicitly because it cannot be deduced from an array where the parameter
    // is a span.
    ExpectEachReachesItsOwn<float>(*renderer, numbers, &Drawable::SetFloat, &Drawable::GetFloat,
                                   0.25F, [](float value) { return value + 0.125F; });
    const std::pair<std::string_view, Color Surface::*> colors[]{
        {kBaseColor, &Surface::baseColor},
        {kMultiply, &Surface::multiply},
        {kOutlineColor, &Surface::outlineColor}};
    ExpectEachReachesItsOwn<Color>(*renderer, colors, &Drawable::SetColor, &Drawable::GetColor,
                                   Color{0.5F, 0.25F, 0.125F, 1},
                                   [](Color color) { return color.WithAlpha(color.a / 2); });
    // A name's letters reach it wherever they are kept.
    const std::string copied(kSpecular);
    renderer->SetFloat(copied, 0.75F);
    EXPECT_EQ(renderer->GetFloat(kSpecular), 0.75F);
    EXPECT_EQ(renderer->GetFloat(copied), 0.75F);
    // Names a letter short or long, or of the other kind, are not properties of that kind.
    const Surface set = renderer->GetSurface();
    for (const std::string_view name :
         {std::string_view("Vector1_935F616"), std::string_view("Vector1_935F616CC"), kBaseColor,
          kTexture, std::string_view()}) {
        // 9 differs from the 0 read back, so the value was dropped and not kept under the unknown
        // name.
        renderer->SetFloat(name, 9);
        EXPECT_EQ(renderer->GetFloat(name), 0) << name;
    }
    for (const std::string_view name : {std::string_view("_BaseColo"), kOpacity, kTexture}) {
        renderer->SetColor(name, kClear);
        EXPECT_EQ(renderer->GetColor(name), kClear) << name;
    }
    EXPECT_EQ(Settable(renderer->GetSurface()), Settable(set));
}

}  // namespace
