#pragma once

#include <string>

#include "engine/scene/component.h"

class Button;
class Label;

/// A notice for a feature that is not there yet.
class ComingSoon : public Component {
public:
    static constexpr const char* SCENE_NAME = "Coming Soon";

    Ref<Label> text;
    Ref<Button> backButton;
    FIELDS(text, backButton)

    static void Show(std::string display);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;

    static inline std::string s_display;
};
