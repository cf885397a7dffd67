#include "engine/render/drawable.h"

#include "engine/content/register.h"
#include "engine/ui/sprite.h"

REGISTER(Material)

namespace {

using namespace MaterialProperty;

/// Whether `name` is the property's. Code names a property by its constant, whose very letters
/// are mostly what it is handed: those need no comparison.
bool IsNamed(std::string_view name, std::string_view property) {
    return (name.data() == property.data() && name.size() == property.size()) || name == property;
}

// A fade sets a property by its name on every renderer in every frame: a short table read in
// order finds it sooner than a tree of names.
template <class Member, std::size_t N>
Member Named(const std::pair<std::string_view, Member> (&table)[N], std::string_view name) {
    for (const auto& [key, member] : table) {
        if (IsNamed(name, key)) {
            return member;
        }
    }
    return nullptr;
}

float Surface::*NumberNamed(std::string_view name) {
    // The likeliest first.
    static constexpr std::pair<std::string_view, float Surface::*> kNumbers[]{
        {kOpacity, &Surface::opacity},
        {kSpecular, &Surface::specular},
        {kRimSize, &Surface::rimSize},
        {kBlackness, &Surface::blackness},
        {kOutlineScale, &Surface::outlineScale}};
    return Named(kNumbers, name);
}

Color Surface::*ColorNamed(std::string_view name) {
    static constexpr std::pair<std::string_view, Color Surface::*> kColors[]{
        {kBaseColor, &Surface::baseColor},
        {kMultiply, &Surface::multiply},
        {kOutlineColor, &Surface::outlineColor}};
    return Named(kColors, name);
}

}  // namespace

bool Surface::Has(std::string_view property) {
    return NumberNamed(property) || ColorNamed(property) || IsNamed(property, kTexture);
}

void Drawable::SetMaterial(Ref<Material> shared) {
    material = shared;
    own.reset();
}

const Surface& Drawable::GetSurface() const {
    static const Surface kPlain;
    if (own) {
        return *own;
    }
    return material ? static_cast<const Surface&>(*material) : kPlain;
}

Surface& Drawable::OwnSurface() {
    if (!own) {
        own = std::make_unique<Surface>(GetSurface());
    }
    return *own;
}

bool Drawable::HasProperty(std::string_view name) const {
    return IsNamed(name, kOpacity) || IsNamed(name, kBaseColor);
}

float Drawable::GetFloat(std::string_view name) const {
    const auto number = NumberNamed(name);
    return number && HasProperty(name) ? GetSurface().*number : 0;
}

void Drawable::SetFloat(std::string_view name, float value) {
    if (const auto number = NumberNamed(name); number && HasProperty(name)) {
        OwnSurface().*number = value;
    }
}

Color Drawable::GetColor(std::string_view name) const {
    const auto color = ColorNamed(name);
    return color && HasProperty(name) ? GetSurface().*color : kClear;
}

void Drawable::SetColor(std::string_view name, Color value) {
    if (const auto color = ColorNamed(name); color && HasProperty(name)) {
        OwnSurface().*color = value;
    }
}

void Drawable::SetTexture(std::string_view name, Ref<Sprite> texture) {
    if (IsNamed(name, kTexture) && HasProperty(name)) {
        OwnSurface().texture = texture;
    }
}

Color Drawable::Tinted(Color color) const {
    const Surface& surface = GetSurface();
    // The alpha of `multiply` is left out, so that a tint never undoes a fade.
    return color * surface.baseColor * surface.multiply.WithAlpha(surface.opacity);
}
