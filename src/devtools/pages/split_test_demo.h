#pragma once

#include "engine/scene/component.h"

class Button;
class Label;

/// Shows which variant of each campaign this player drew, and draws again.
class SplitTestDemo : public Component {
public:
    Ref<Label> text;
    Ref<Button> generateButton;
    Ref<Button> refreshButton;
    FIELDS(text, generateButton, refreshButton)

private:
    void OnStart() override;
    void ShowText();
};
