#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "foundation/objects/factory.h"

class Button;
class CharacterSkinCollectionValues;
class Image;
class Label;
class Sprite;

class SelectSkinButton : public Component {
public:
    struct Parameters {
        bool hasCheckMark = false;
        bool IsInteractable = false;
        int Index = 0;
        std::string Text;
        Ref<::Sprite> Sprite;
        /// Gets `Index`.
        Callback<int> Action;
    };

    Ref<Entity> checkmark;
    /// Shown on a skin that cannot be chosen.
    Ref<Entity> lock;
    Ref<Image> image;
    Ref<Label> text;
    Ref<Button> button;
    FIELDS(checkmark, lock, image, text, button)

    void Init(Parameters parameters);

private:
    void OnCreate() override;

    Parameters p;
};

class SelectSkinButtonFactory : public Factory<SelectSkinButton> {};

/// The skins of one character, over its page.
class SelectSkinMenu : public Component {
public:
    static constexpr const char* SCENE_NAME = "Character Skins";
    static inline Ref<SelectSkinMenu> Instance;

    Ref<CharacterSkinCollectionValues> skins;
    Ref<SelectSkinButtonFactory> factory;
    FIELDS(skins, factory)

    static void Show(const std::string& key);

    /// Puts the skin on, and closes the menu once the backend has stored that.
    void SelectSkin(int index);
    void Close();

private:
    void OnCreate() override;

    static inline std::string characterKey;
};
