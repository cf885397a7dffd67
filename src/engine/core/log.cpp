#include "engine/core/log.h"

#include <cstdio>
#include <mutex>
#include <string>
#include <unordered_map>

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>

namespace Log {
namespace {

constexpr std::size_t kFileBytes = 1 << 20;
constexpr std::size_t kOlderFiles = 1;
/// How often one message reaches the terminal before the file alone takes its repeats. A warning
/// raised every frame would otherwise bury everything else a player or developer needs to see.
constexpr int kTerminalRepeats = 3;
/// Past this many distinct messages, repeats are no longer counted, so memory stays bounded.
constexpr std::size_t kCountedMessages = 4096;

struct Outputs {
    std::recursive_mutex lock;
    std::unique_ptr<spdlog::logger> file;
    Level terminalLevel = Level::Warning;
    std::function<void(Level, std::string_view)> observer;
    std::unordered_map<std::string, int> terminalCounts;
};

Outputs& GetOutputs() {
    // Never freed, so that static objects can log to the very end.
    static auto* outputs = new Outputs;
    return *outputs;
}

void PrintToTerminal(Outputs& outputs, spdlog::level::level_enum level, std::string_view message) {
    int seen = 0;
    if (outputs.terminalCounts.size() < kCountedMessages ||
        outputs.terminalCounts.contains(std::string(message))) {
        seen = ++outputs.terminalCounts[std::string(message)];
    }
    if (seen > kTerminalRepeats) {
        return;
    }
    const auto name = spdlog::level::to_string_view(level);
    fmt::print(stderr, "{}: {}\n", name, message);
    if (seen == kTerminalRepeats) {
        fmt::print(stderr, "{}: (the log file alone keeps further repeats of that line)\n", name);
    }
}

void Write(Level level, spdlog::level::level_enum fileLevel, std::string_view message) {
    Outputs& outputs = GetOutputs();
    const std::scoped_lock lock(outputs.lock);
    if (outputs.file) {
        outputs.file->log(fileLevel, message);
    }
    if (level >= outputs.terminalLevel) {
        PrintToTerminal(outputs, fileLevel, message);
    }
    if (outputs.observer) {
        outputs.observer(level, message);
    }
}

}  // namespace

void Info(std::string_view message) {
    Write(Level::Info, spdlog::level::info, message);
}

void Warning(std::string_view message) {
    Write(Level::Warning, spdlog::level::warn, message);
}

void Error(std::string_view message) {
    Write(Level::Error, spdlog::level::err, message);
}

void OpenFile(const std::filesystem::path& file) {
    auto sink = std::make_shared<spdlog::sinks::rotating_file_sink_st>(file.string(), kFileBytes,
                                                                       kOlderFiles);
    Outputs& outputs = GetOutputs();
    const std::scoped_lock lock(outputs.lock);
    outputs.file = std::make_unique<spdlog::logger>("game", std::move(sink));
    outputs.file->set_pattern("%Y-%m-%d %T.%e %l: %v");
    outputs.file->flush_on(spdlog::level::info);
}

void SetTerminalLevel(Level lowest) {
    const std::scoped_lock lock(GetOutputs().lock);
    GetOutputs().terminalLevel = lowest;
}

void Observe(std::function<void(Level, std::string_view)> observer) {
    const std::scoped_lock lock(GetOutputs().lock);
    GetOutputs().observer = std::move(observer);
}

}  // namespace Log
