/*
 * Reads a script line by line and carries out its steps on a `Rig`. Steps live in a map from their
 * opening words to an action, which static `ScriptStep` objects fill during static initialisation;
 * `RunLine` finds the step that a line begins with and hands it the trimmed remainder. Actions
 * with several arguments take them off the end, so that a target's name may itself contain spaces.
 */
#include "rig/script.h"

#include <charconv>
#include <iostream>
#include <map>
#include <sstream>

#include "engine/core/enum_names.h"
#include "engine/core/format.h"
#include "rig/rig.h"

namespace {

/// In reverse order, so that "until text" is tried before "until".
auto& Steps() {
    // A local static, so the map exists before a static `ScriptStep` of another file adds to it,
    // whichever file is initialised first.
    static std::map<std::string, ScriptStep::Action, std::greater<>> steps;
    return steps;
}

std::string Trimmed(std::string_view text) {
    // For a text of blanks alone both searches give `npos`: the first is capped at the size, and
    // the second wraps to 0 when 1 is added.
    text.remove_prefix(std::min(text.find_first_not_of(" \t"), text.size()));
    return std::string(text.substr(0, text.find_last_not_of(" \t\r") + 1));
}

void RunLine(Rig& rig, const std::string& line) {
    for (const auto& [words, action] : Steps()) {
        // The added spaces make whole words match: `tap Play` begins with `tap`, `tapper` does
        // not, and a bare `screen` still matches itself.
        if ((line + " ").starts_with(words + " ")) {
            action(rig, Trimmed(line.substr(words.size())));
            return;
        }
    }
    throw RigError("no such step");
}

Key KeyNamed(std::string name) {
    // Turns `5` into `Digit5` and `escape` into `Escape`.
    if (name.size() == 1 && std::isdigit(static_cast<unsigned char>(name[0])) != 0) {
        name = "Digit" + name;
    } else if (!name.empty()) {
        name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    }
    const std::optional<Key> key = ParseEnum<Key>(name);
    if (!key) {
        throw RigError("no such key; there are " + EnumNames::Of<Key>().Choices());
    }
    return *key;
}

void Drag(Rig& rig, std::string rest) {
    // Works from the end backwards: `Big Button 120 -40` gives y -40, x 120 and the target `Big
    // Button`.
    const double y = ScriptNumber(TakeLastWord(rest));
    const double x = ScriptNumber(TakeLastWord(rest));
    rig.Drag(rest, Vec2(x, y));
}

void Hold(Rig& rig, std::string rest) {
    const double seconds = ScriptNumber(TakeLastWord(rest));
    rig.Press(KeyNamed(rest), seconds);
}

void Skip(Rig& rig, const std::string& hours) {
    const std::chrono::duration<double, std::chrono::hours::period> span(ScriptNumber(hours));
    rig.SkipTime(std::chrono::round<TimeSpan>(span));
}

/// In a window's own terms: pixels from its top left.
void Locate(Rig& rig, const std::string& target) {
    const std::optional<Vec2> point = rig.FindTapPoint(target);
    if (!point) {
        throw RigError("no tap would reach it");
    }
    std::cout << RoundToInt(point->x) << ' ' << Screen::Size().y - RoundToInt(point->y) << '\n';
}

using Rest = const std::string&;

const ScriptStep kBasicSteps[] = {
    {"wait", [](Rig& rig, Rest seconds) { rig.Wait(ScriptNumber(seconds)); }},
    {"until scene", [](Rig& rig, Rest name) { rig.UntilScene(name); }},
    {"until text", [](Rig& rig, Rest text) { rig.UntilText(text); }},
    {"tap", [](Rig& rig, Rest target) { rig.Tap(target); }},
    {"touch", [](Rig& rig, Rest) { rig.TapAt(Vec2(Screen::Size()) / 2.0F); }},
    {"locate", Locate},
    {"drag", Drag},
    {"key", [](Rig& rig, Rest name) { rig.Press(KeyNamed(name)); }},
    {"hold", Hold},
    {"type", [](Rig& rig, Rest text) { rig.Type(text); }},
    {"skip hours", Skip},
    {"scene", [](Rig& rig, Rest name) { rig.OpenScene(name); }},
    {"add scene", [](Rig& rig, Rest name) { rig.AddScene(name); }},
    {"shot", [](Rig& rig, Rest file) { rig.Shot(file); }},
    // The same frame drawn again and again, for counting what one frame's drawing costs.
    {"draw",
     [](Rig& rig, Rest times) {
         for (int time = 0; time < ScriptNumber(times); ++time) {
             rig.Draw();
         }
     }},
    {"screen", [](Rig& rig, Rest) { std::cout << rig.Describe() << std::endl; }},
};

}  // namespace

ScriptStep::ScriptStep(std::string words, Action action) {
    Steps().emplace(std::move(words), std::move(action));
}

double ScriptNumber(std::string_view text) {
    double number = 0;
    const char* end = text.data() + text.size();
    const auto parsed = std::from_chars(text.data(), end, number);
    // `1.5s` stops short of the end, and `inf` parses but is not finite; both are refused.
    if (parsed.ec != std::errc() || parsed.ptr != end || !std::isfinite(number)) {
        throw RigError(Format("'{0}' is not a number", text));
    }
    return number;
}

std::string TakeLastWord(std::string& text) {
    // Without a space `rfind` gives `npos`, and adding 1 makes it 0: the whole text is the word
    // and `text` is left empty.
    const std::size_t start = text.rfind(' ') + 1;
    std::string word = text.substr(start);
    text = Trimmed(text.substr(0, start));
    return word;
}

void RunScript(Rig& rig, std::string_view script) {
    // Opened ahead of the first step so that poses and particles are kept up from the script's
    // start, not just from its first picture.
    if (script.find("\nshot ") != std::string_view::npos ||
        script.find("\ndraw ") != std::string_view::npos) {
        rig.OpenDisplay();
    }
    std::istringstream lines{std::string(script)};
    int number = 0;
    for (std::string written; std::getline(lines, written);) {
        // Skipped lines count too, so the number in an error matches the script as written.
        ++number;
        const std::string line = Trimmed(written);
        try {
            if (!line.empty() && !line.starts_with('#')) {
                RunLine(rig, line);
            }
        } catch (const std::exception& error) {
            throw RigError(Format("line {0}, '{1}': {2}", number, line, error.what()));
        }
    }
}
