#pragma once

#include "engine/ui/controls.h"

class Label;

/// One line of text that the player types after tapping it. Control+V pastes.
class InputField : public Selectable {
public:
    InputField();

    Ref<Label> label;
    /// Active while the text is empty.
    OptionalRef<Entity> placeholder;
    /// Blinks behind the text during editing; anchor it on the left of the label.
    OptionalRef<Rect> caret;
    /// In characters; 0 for none.
    int characterLimit = 0;
    FIELDS_WITH_BASE(Selectable, text, label, placeholder, caret, characterLimit)

    Event<const std::string&> OnValueChanged;
    /// Raised when Enter, Escape or a press elsewhere ends the editing.
    Event<const std::string&> OnEndEdit;

    const std::string& Text() const { return text; }
    /// Drops control characters and cuts the text to the limit.
    void SetText(std::string_view newText);

    bool IsFocused() const { return isFocused; }
    void Focus();
    void OnPointerClick(const PointerEvent& event) override;

private:
    void OnCreate() override { Show(); }
    void OnDisable() override;
    void OnFrame() override;
    bool ShouldEndEditing() const;
    void Edit();
    void Show();

    std::string text;
    bool isFocused = false;
};
