#include <chrono>
#include <fstream>
#include <iostream>

#include "engine/core/format.h"
#include "engine/scene/scenes.h"
#include "rig/rig.h"
#include "rig/script.h"

namespace {

/// Wall-clock time from asking for the scene to its first picture: building it, the hooks of its
/// first two frames, and drawing it once.
void TimeLoad(Rig& rig, const std::string& name) {
    const auto start = std::chrono::steady_clock::now();
    rig.OpenScene(name);
    rig.Draw();
    const std::chrono::duration<double, std::milli> spent =
        std::chrono::steady_clock::now() - start;
    std::cout << Format("{0}: {1:0} ms", name, spent.count()) << std::endl;
}

/// The process's resident memory, as the kernel counts it.
void PrintResidentMemory(Rig& /*rig*/, const std::string& /*words*/) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) {
            std::cout << "resident memory:" << line.substr(line.find_first_not_of(" \t", 6) - 1)
                      << std::endl;
        }
    }
}

const ScriptStep kTimingSteps[] = {
    {"time scene", TimeLoad},
    {"resident memory", PrintResidentMemory},
};

}  // namespace
