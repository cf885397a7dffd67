#pragma once

#include <functional>
#include <string>
#include <string_view>

class Rig;

/// Runs one step a line; blank lines and lines that begin with # are skipped. A failed step throws
/// a `RigError` that names its line. docs/rig.md lists the steps.
void RunScript(Rig& rig, std::string_view script);

/// Teaches scripts a step, from a static object in any source file of the rig:
///
///     const ScriptStep wait("wait", [](Rig& rig, const std::string& rest) { ... });
struct ScriptStep {
    using Action = std::function<void(Rig& rig, const std::string& rest)>;
    /// `words` may be several; the longest match is taken.
    ScriptStep(std::string words, Action action);
};

/// Throws a `RigError` for a text that is not a number.
double ScriptNumber(std::string_view text);
/// Takes the last word off `text`.
std::string TakeLastWord(std::string& text);
