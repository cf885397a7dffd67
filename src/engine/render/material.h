#pragma once

#include <string_view>

#include "engine/content/asset.h"
#include "engine/core/color.h"
#include "engine/core/math.h"

class Sprite;

/// The names by which code and content address a surface's properties.
namespace MaterialProperty {
inline constexpr std::string_view kBaseColor = "_BaseColor";
inline constexpr std::string_view kMultiply = "_Multiply";
inline constexpr std::string_view kOutlineColor = "_OutlineColor";
inline constexpr std::string_view kOutlineScale = "_Scale";
inline constexpr std::string_view kTexture = "_MainTex";
inline constexpr std::string_view kOpacity = "Vector1_935F616C";
inline constexpr std::string_view kSpecular = "Vector1_F1559F6A";
inline constexpr std::string_view kRimSize = "Vector1_7715AF31";
inline constexpr std::string_view kBlackness = "Vector1_3EC8DC7A";
}  // namespace MaterialProperty

/// How something is coloured. The defaults leave a model as it was made.
struct Surface {
    /// Both are multiplied into the colour; channels above 1 brighten it.
    Color baseColor;
    Color multiply;
    float opacity = 1;
    /// Washes the colour towards white, from 0 to 1: the flash of a hit.
    float specular = 0;
    /// How far a white rim reaches in from the edge, from 0 to 1.
    float rimSize = 0;
    float blackness = 0;

    /// Multiplied into a model from above; one tile covers one unit.
    OptionalRef<Sprite> texture;
    Vec2 textureScale{1};
    Vec2 textureOffset{0};

    /// Draws only a model's silhouette, `outlineScale` times its size, behind the model itself.
    bool outlineOnly = false;
    Color outlineColor;
    float outlineScale = 1;

    FIELDS(baseColor, multiply, opacity, specular, rimSize, blackness, texture, textureScale,
           textureOffset, outlineOnly, outlineColor, outlineScale)

    static bool Has(std::string_view property);
};

/// A surface that many objects share. Changing it changes all of them.
class Material : public Asset, public Surface {
public:
    using Surface::ListFields;
};
