#pragma once

#include <memory>
#include <string_view>

#include "engine/render/material.h"
#include "engine/scene/component.h"

class DrawList;

/// The base of every renderer: mesh, ground shape, sprite, line and particles. It shows while it
/// is enabled on an active object, and costs nothing while nothing is drawn.
class Drawable : public Component {
public:
    /// The shared material. Without one, the surface has its defaults.
    OptionalRef<Material> material;
    bool castsShadow = true;
    FIELDS(material, castsShadow)

    /// Changes the shared material, and forgets what was set on this renderer alone.
    void SetMaterial(Ref<Material> shared);
    const Surface& GetSurface() const;
    /// This renderer's own copy of its material, made on first use.
    Surface& OwnSurface();

    /// Properties by the names of `MaterialProperty`. Setters affect this renderer alone and
    /// ignore a name it lacks; getters then give 0 or clear.
    virtual bool HasProperty(std::string_view name) const;
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    Color GetColor(std::string_view name) const;
    void SetColor(std::string_view name, Color value);
    void SetTexture(std::string_view name, Ref<Sprite> texture);

    /// For the engine: adds what this shows to a picture. Also called on templates.
    virtual void Draw(DrawList& list) const = 0;

protected:
    /// `color` as the surface's colours and opacity leave it.
    Color Tinted(Color color) const;

private:
    std::unique_ptr<Surface> own;
};
