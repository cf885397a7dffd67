/*
 * Declares the profile picture screen and the button that it copies for each sprite; the screen
 * hands every copy its look and its action through Init.
 */
#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

class Button;
class CanvasGroup;
class Image;
class Sprite;
class SpriteArray;

class ChangeIconButton : public Component {
public:
    Ref<Image> image;
    Ref<Entity> highlight;
    Ref<Button> button;
    FIELDS(image, highlight, button)

    void Init(bool isSelected, Ref<Sprite> sprite, Callback<> action);

private:
    void OnDisable() override;
};

/// Lets the player pick the picture of their profile.
class ChangeIconScreen : public Component {
public:
    static constexpr const char* sceneName = "Change Icon";

    Ref<CanvasGroup> canvasGroup;
    Ref<Button> backButton;
    Ref<Entity> iconParent;
    // Copied once per sprite under iconParent.
    Ref<ChangeIconButton> template_;
    /// A sprite's name is what the profile stores.
    Ref<SpriteArray> icons;
    FIELDS(canvasGroup, backButton, iconParent, template_, icons)

    static void Show(Callback<> onExit);

    // The index counts into the sprites of `icons`.
    void SelectIcon(int index);
    void Exit();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;

    // Static because Show takes the callback before the loaded scene has a screen to hold it.
    static inline Event<> s_onExit;
};
