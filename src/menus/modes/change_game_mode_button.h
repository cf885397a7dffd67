#pragma once

#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"

class Button;
class Image;
class Label;
class Sprite;

/// A plain button for a mode and its map, which shows what it is told and follows no schedule.
class ChangeGameModeButton : public Component {
public:
    struct Modes {
        std::string key;
        Ref<Entity> icon;
        Color color;
        FIELDS(key, icon, color)
    };

    Ref<Button> button;
    Ref<Label> modeText;
    Ref<Label> mapText;
    Ref<Image> midBar;
    Ref<Image> tilesetImage;
    std::vector<Modes> modes;
    FIELDS(button, modeText, mapText, midBar, tilesetImage, modes)

    /// Each does nothing for a missing button.
    static void Init(Ref<ChangeGameModeButton> target, std::string_view modeKey,
                     std::string_view modeDisplay, std::string_view mapDisplay,
                     Ref<Sprite> tileset);
    static void AddListener(Ref<ChangeGameModeButton> target, Callback<> action);
    static void RemoveAllListener(Ref<ChangeGameModeButton> target);
};
