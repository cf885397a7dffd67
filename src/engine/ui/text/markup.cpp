/*
 * Splits a text into letters and inline pictures that carry the colour, size and link in force
 * where they stand. `Parse` alternates between `ReadTag`, whose tags change the parser's pen, and
 * single characters, which are stamped with a copy of that pen. `Strip` reads the same tags but
 * keeps just plain text. An unknown or unclosed tag falls through as ordinary characters.
 */
#include "engine/ui/text/markup.h"

#include <algorithm>
#include <charconv>

#include "engine/ui/text/fonts.h"
#include "engine/ui/text/utf8.h"
#include "engine/ui/theme.h"

namespace {

// Views into the text being read, so a tag must not outlive it. `<size=60%>` gives the name
// "size", the value "60%" and a length of 10, brackets included.
struct Tag {
    std::string_view name;
    std::string_view value;
    size_t length = 0;
};

std::string_view Unquote(std::string_view value) {
    // The length check keeps a lone quotation mark from counting as both the opening and the
    // closing one.
    const bool isQuoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
    return isQuoted ? value.substr(1, value.size() - 2) : value;
}

/// The tag with which the text starts, if it is one of ours.
std::optional<Tag> ReadTag(std::string_view text) {
    static constexpr std::string_view names[] = {"sprite name", "color", "/color", "size",
                                                 "/size",       "link",  "/link"};
    const size_t end = text.starts_with('<') ? text.find('>') : text.npos;
    if (end == text.npos) {
        return std::nullopt;
    }
    const std::string_view body = text.substr(1, end - 1);
    const size_t equals = body.find('=');
    const std::string_view name = body.substr(0, equals);
    if (std::ranges::find(names, name) == std::end(names)) {
        return std::nullopt;
    }
    return Tag{name, equals == body.npos ? "" : Unquote(body.substr(equals + 1)), end + 1};
}

float ReadPercentage(std::string_view value) {
    int percent = 100;
    // Stops at the percent sign, and leaves 100 in place when there is no number. So "60%" gives
    // 0.6, "5" is raised to 0.1, and the empty value of `/size` gives 1.
    std::from_chars(value.data(), value.data() + value.size(), percent);
    return std::clamp(percent, 10, 400) / 100.0F;
}

/// Joiners, variation selectors and skin tones only mean something to a shaping engine.
bool IsModifier(char32_t character) {
    return character == 0x200D || (character >= 0xFE00 && character <= 0xFE0F) ||
           (character >= 0x1F3FB && character <= 0x1F3FF);
}

class Parser {
public:
    void Apply(const Tag& tag) {
        if (tag.name == "sprite name") {
            AddSprite(tag.value);
        } else if (tag.name == "color") {
            // The outer colour is saved, so colours nest. A `/color` with none open matches no
            // branch and changes nothing.
            colors.push_back(pen.color);
            pen.color = Theme::FindColor(tag.value);
        } else if (tag.name == "/color" && !colors.empty()) {
            pen.color = colors.back();
            colors.pop_back();
        } else if (tag.name == "size" || tag.name == "/size") {
            // Sizes do not nest: a new one replaces the last, and the closing tag goes back to 1.
            pen.scale = ReadPercentage(tag.value);
        } else if (tag.name == "link" || tag.name == "/link") {
            // The tag's value is dropped; a link is known by its number alone.
            pen.link = tag.name == "link" ? linkCount++ : -1;
        }
    }

    void AddSprite(std::string_view name) {
        markup.letters.push_back(pen);
        // The index is read before the name is added, when the count equals the new entry's place.
        markup.letters.back().sprite = int(markup.sprites.size());
        markup.sprites.emplace_back(name);
    }

    void AddCharacter(char32_t character) {
        markup.letters.push_back(pen);
        markup.letters.back().character = character;
    }

    Markup markup;

private:
    Letter pen;
    std::vector<std::optional<Color>> colors;
    int linkCount = 0;
};

}  // namespace

Markup Markup::Parse(std::string_view text, bool rich) {
    Parser parser;
    while (!text.empty()) {
        if (const auto tag = rich ? ReadTag(text) : std::nullopt) {
            parser.Apply(*tag);
            text.remove_prefix(tag->length);
            continue;
        }
        const std::string_view start = text;
        const char32_t character = Utf8::Pop(text);
        // Comes before the emoji test, whose range takes in the skin tones; a thumb with a skin
        // tone thus becomes one plain thumb.
        if (IsModifier(character)) {
            continue;
        }
        if (Fonts::IsEmoji(character)) {
            // The sprite's name is the emoji's own bytes, cut out by comparing the text before and
            // after the character was taken.
            parser.AddSprite(start.substr(0, start.size() - text.size()));
        } else {
            const bool isControl = character < ' ' && !(rich && character == '\n');
            parser.AddCharacter(isControl ? ' ' : character);
        }
    }
    // A member is not moved on return by itself, so without this the letters and names would be
    // copied.
    return std::move(parser.markup);
}

std::string Markup::Strip(std::string_view text) {
    std::string result;
    while (!text.empty()) {
        const auto tag = ReadTag(text);
        if (!tag) {
            // Copying byte by byte is enough, since no byte inside a longer UTF-8 character equals
            // '<'.
            result += text.front();
        } else if (tag->name == "sprite name") {
            result.append("[").append(tag->value).append("]");
        }
        text.remove_prefix(tag ? tag->length : 1);
    }
    return result;
}
