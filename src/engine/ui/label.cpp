/*
 * Holds a label's text and turns it into a layout only when something asks for one. Drawing, link
 * lookup and the cut check share one cached layout, while measuring keeps its own, so that the two
 * boxes do not push each other out. Changing the text or style touches neither cache: the next
 * request compares text, style and box, and lays out anew when one differs.
 */
#include "engine/ui/label.h"

#include "engine/content/register.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text/fonts.h"
#include "engine/ui/text/markup.h"
#include "engine/ui/text/text_mesh.h"

REGISTER(Label)

/// A layout with what it was made from. Text is laid out only when it is drawn or measured.
struct Label::Typeset {
    std::string text;
    TextStyle style;
    Vec2 box;
    TextLayout layout;
};

Label::Label() {
    raycastTarget = false;
}

Label::~Label() = default;

void Label::SetText(std::string_view newText) {
    if (newText == text) {
        return;
    }
    // Kept once, before the first change overwrites it, so that `SetFormatted` finds its
    // placeholders again: "{0} coins" stays the format after the text reads "5 coins".
    if (!authoredText) {
        authoredText = text;
    }
    text = newText;
    if (const Ref<Rect> rect = Get<Rect>(); rect && rect->FitsContent()) {
        rect->Invalidate();
    }
}

void Label::Validate() const {
    if (text.find("<sprite") == text.npos) {
        return;
    }
    for (const std::string& name : Markup::Parse(text, rich).sprites) {
        // A name still holding a placeholder such as `{0}` cannot be looked up before it is
        // formatted.
        const bool isFilledLater = name.find('{') != name.npos;
        if (!isFilledLater && !Sprite::Find(name)) {
            throw std::runtime_error(Format("there is no sprite '{0}'", name));
        }
    }
}

bool Label::CanShow(std::string_view plainText, Typeface face) {
    const Markup markup = Markup::Parse(plainText, false);
    return std::ranges::all_of(markup.letters, [face](const Letter& letter) {
        // Index 0 is the "missing" box.
        return letter.sprite >= 0 || Fonts::Find(face, letter.character).index != 0;
    });
}

std::string Label::PlainText() const {
    return rich ? Markup::Strip(text) : text;
}

// The returned reference holds until a later call rebuilds the same cache.
const TextLayout& Label::LayoutIn(Vec2 box, std::unique_ptr<Typeset>& cache) const {
    const TextStyle style{face, size, minSize, align, wrap, rich};
    if (!cache || cache->text != text || cache->style != style || cache->box != box) {
        cache.reset(new Typeset{text, style, box, TextLayout::Build(text, style, box)});
    }
    return cache->layout;
}

int Label::LinkAt(Vec2 screenPoint) const {
    const Area area = Rect::AreaOf(*entity);
    const Vec2 point = CanvasWalk::ScreenToLocal(*entity, screenPoint) - area.min;
    return LayoutIn(area.Size(), shown).LinkAt(point);
}

bool Label::IsCut() const {
    return LayoutIn(Rect::AreaOf(*entity).Size(), shown).isCut;
}

Vec2 Label::Measure(Vec2 known) const {
    return LayoutIn(known, measured).extent;
}

void Label::BuildMesh(UiMesh& mesh, const Area& area) {
    const bool isOutlined = outline && face == Typeface::Heavy;
    AddText(mesh, LayoutIn(area.Size(), shown), {area.min, face, color, isOutlined});
}
