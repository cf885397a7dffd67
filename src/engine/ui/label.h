#pragma once

#include <memory>

#include "engine/core/format.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect.h"
#include "engine/ui/text/text_style.h"

struct TextLayout;

/// Text that wraps and shrinks to fit its rectangle. It takes emoji and the tags
/// `<sprite name=Coin>`, `<color=yellow>`, `<size=60%>` and `<link>`. It stops no touches.
class Label : public Graphic, public IMeasurable {
public:
    Label();
    ~Label() override;

    float size = 36;
    /// Below this it is cut with an ellipsis instead of shrinking further.
    float minSize = 22;
    Typeface face = Typeface::Heavy;
    Align align = Align::Center;
    bool wrap = true;
    /// Switch it off for what players wrote, so that a name cannot smuggle in tags.
    bool rich = true;
    /// The ink outline and shadow, which only the heavy face has.
    bool outline = true;
    FIELDS_WITH_BASE(Graphic, text, size, minSize, face, align, wrap, rich, outline)

    const std::string& Text() const { return text; }
    void SetText(std::string_view newText);

    /// The text as it was before the first change, which is often a format.
    const std::string& AuthoredText() const { return authoredText ? *authoredText : text; }
    /// Fills the authored text, so it can be called again and again.
    template <class... Args>
    void SetFormatted(const Args&... arguments) {
        SetText(Format(AuthoredText(), arguments...));
    }

    /// The text as a reader would say it: without tags, and with sprites as "[Coin]".
    std::string PlainText() const;
    /// Links count from 0 in reading order; -1 when there is none under the point.
    int LinkAt(Vec2 screenPoint) const;
    /// Whether part of the text had to give way to an ellipsis.
    bool IsCut() const;
    /// Whether every character of this plain text has a shape in the face or its fallback, so that
    /// none would show as the "missing" box.
    static bool CanShow(std::string_view plainText, Typeface face = Typeface::Heavy);

    void Validate() const override;
    Vec2 Measure(Vec2 known) const override;
    void BuildMesh(UiMesh& mesh, const Area& area) override;

private:
    struct Typeset;

    const TextLayout& LayoutIn(Vec2 box, std::unique_ptr<Typeset>& cache) const;

    std::string text;
    std::optional<std::string> authoredText;
    mutable std::unique_ptr<Typeset> shown;
    mutable std::unique_ptr<Typeset> measured;
};
