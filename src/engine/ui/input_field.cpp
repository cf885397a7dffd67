/*
 * Edits one line of text with the frame's keystrokes. OnFrame applies them, then checks whether
 * editing ends, then shows the result; typing, pasting and outside calls go through SetText, which
 * filters the text and reports changes. The shared focusedField names the field that last took the
 * keyboard, and a field edits only while that is itself and its own isFocused is set.
 */
#include "engine/ui/input_field.h"

#include <SDL.h>

#include <algorithm>

#include "engine/content/register.h"
#include "engine/input/input.h"
#include "engine/ui/label.h"
#include "engine/ui/text/utf8.h"
#include "engine/ui/ui.h"

REGISTER(InputField)

namespace {

constexpr float kBlinkSeconds = 1;
/// Holds where content sets no limit, so that a paste cannot bring in a book.
constexpr int kLongestText = 1000;

/// The one field that the keyboard writes into.
Ref<InputField> focusedField;

std::string ClipboardText() {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        return {};
    }
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text.get();
}

}  // namespace

InputField::InputField() {
    squash = 0;
}

void InputField::SetText(std::string_view newText) {
    std::string clean(newText);
    // Line breaks and tabs go, while the bytes of multi-byte UTF-8 characters, all 0x80 or above,
    // stay; as signed chars they would count as below a space.
    std::erase_if(clean, [](unsigned char byte) { return byte < ' ' || byte == 0x7F; });
    clean.resize(Utf8::Prefix(clean, characterLimit > 0 ? characterLimit : kLongestText).size());
    if (clean != text) {
        text = std::move(clean);
        Show();
        OnValueChanged.Raise(text);
    }
}

// The field that had the keyboard is not told here; it finds focusedField changed in its next
// OnFrame and raises OnEndEdit then.
void InputField::Focus() {
    focusedField = this;
    isFocused = true;
}

void InputField::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) {
        Guard([&] { feedback.Invoke(); });
        Focus();
    }
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    isFocused = false;
}

void InputField::OnFrame() {
    if (isFocused && focusedField == this && IsInteractable()) {
        Edit();
    }
    if (isFocused && ShouldEndEditing()) {
        // Cleared before the event, so that a handler that calls Focus again keeps the field in
        // editing.
        isFocused = false;
        OnEndEdit.Raise(text);
    }
    Show();
}

bool InputField::ShouldEndEditing() const {
    const auto pressesElsewhere = [&](const Touch& touch) {
        return touch.phase == Touch::Phase::Began &&
               !Ui::ScreenArea(entity).value_or(Area{}).Contains(touch.position);
    };
    return focusedField != this || !IsInteractable() || Input::WasPressed(Key::Enter) ||
           Input::WasPressed(Key::Escape) ||
           std::ranges::any_of(Input::Touches(), pressesElsewhere);
}

void InputField::Edit() {
    for (const Keystroke& typed : Input::Typing()) {
        if (typed.key == Key::Backspace) {
            SetText(Utf8::Prefix(text, Utf8::Length(text) - 1));
        } else if (typed.key == Key::V && typed.withControl) {
            SetText(text + ClipboardText());
        } else {
            SetText(text + typed.text);
        }
    }
}

void InputField::Show() {
    label->rich = false;
    label->wrap = false;
    label->SetText(text);
    if (placeholder) {
        placeholder->SetActive(text.empty());
    }
    if (!caret) {
        return;
    }
    const bool isLit = isFocused && Repeat(Time::UnscaledNow(), kBlinkSeconds) < kBlinkSeconds / 2;
    caret->GetEntity()->SetActive(isLit);
    if (isLit) {
        const Vec2 room = Rect::AreaOf(*label->GetEntity()).Size();
        const float width = label->Measure(room).x;
        // The free room left of the text, plus the text: in a room of 200, text 80 wide ends at 80
        // for a fraction of 0, at 140 for 0.5 and at 200 for 1.
        const float end = (room.x - width) * ToFraction(label->align).x + width;
        caret->SetAnchoredPosition({end + caret->Width(), 0});
    }
}
