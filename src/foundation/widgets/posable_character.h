#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

/// Holds the model of a character on a menu screen. Put it below a `ModelView`.
class PosableCharacter : public Component {
public:
    /// The model created last.
    Ref<Entity> LoadedInstance;

    /// Shows the character or skin with this key, by its model in characters/forms/posable. An
    /// unknown key leaves the holder empty.
    void Change(const std::string& characterName);
    /// The template of the character or skin with this key, as the menus pose it; none for an
    /// unknown key.
    static Ref<Entity> Model(const std::string& characterName);
    void AnimationTrigger(const std::string& key);
    /// Puts the model's renderers on the first layer of the mask.
    void SetLayer(LayerMask layerMask);
    void AddRotation(float rotY);

private:
    std::string curr;
};

/// Turns a model while the `DraggableButton` beside it is dragged.
class MenuCharacterSpinner : public Component {
public:
    OptionalRef<Entity> target;
    FIELDS(target)

    /// One degree for each pixel.
    void Spin(Vec2 delta);

private:
    void OnStart() override;
};
