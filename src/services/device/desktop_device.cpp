/*
 * Answers for the machine through SDL, and for the identifier through a file in the data folder.
 * Display, browser and clipboard first ask `HasDesktop`; without one they give zeros, refuse, or
 * use a string in memory. The identifier is sought in memory, then in the file, and only then
 * drawn afresh and written back.
 */
#include "services/device/desktop_device.h"

#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iomanip>
#include <random>
#include <string_view>

namespace {

constexpr std::size_t IDENTIFIER_LENGTH = 32;

// SDL names no driver until its video is initialized, so a call before that also counts as having
// no desktop.
bool HasDesktop() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::string_view(driver) != "offscreen" && std::string_view(driver) != "dummy";
}

/// Empty when the file is missing or damaged.
std::string ReadIdentifier(const std::filesystem::path& file) {
    std::string text;
    // Takes up to 33 characters, one more than a valid identifier has, so that a longer text fails
    // the length test instead of passing with its end cut off.
    std::ifstream(file) >> std::setw(IDENTIFIER_LENGTH + 1) >> text;
    const bool isHex = std::ranges::all_of(text, [](unsigned char c) { return std::isxdigit(c); });
    return isHex && text.size() == IDENTIFIER_LENGTH ? text : "";
}

/// Not drawn from the game's dice: two players with one seed are still two devices.
std::string NewIdentifier() {
    std::random_device entropy;
    std::string text;
    // Each draw adds eight digits, so four rounds give exactly 32. The zero padding matters:
    // without it a draw of 255 would add only `ff`.
    while (text.size() < IDENTIFIER_LENGTH) {
        text += fmt::format("{:08x}", entropy());
    }
    return text;
}

}  // namespace

DesktopDevice::DesktopDevice(const std::filesystem::path& dataFolder)
    : identifierFile(dataFolder / "device_id") {}

std::string DesktopDevice::UniqueIdentifier() {
    if (identifier.empty()) {
        identifier = ReadIdentifier(identifierFile);
    }
    if (identifier.empty()) {
        // Kept in memory whether or not the file can be written, so this object goes on giving the
        // same answer.
        identifier = NewIdentifier();
        std::error_code ignored;
        std::filesystem::create_directories(identifierFile.parent_path(), ignored);
        std::ofstream(identifierFile) << identifier << '\n';
    }
    return identifier;
}

Device::Display DesktopDevice::MainDisplay() {
    SDL_DisplayMode mode;
    if (!HasDesktop() || SDL_GetDesktopDisplayMode(0, &mode) != 0) {
        return {};
    }
    Display display{.width = mode.w, .height = mode.h};
    SDL_GetDisplayDPI(0, &display.dpi, nullptr, nullptr);
    return display;
}

bool DesktopDevice::RequestAdvertisingId(std::function<void(const AdvertisingId&)>) {
    // A desktop has no advertising identifier.
    return false;
}

bool DesktopDevice::OpenUrl(const std::string& url) {
    // The desktop would as readily run a local file or another program's scheme.
    const bool isWebPage = url.starts_with("https://") || url.starts_with("http://");
    return isWebPage && HasDesktop() && SDL_OpenURL(url.c_str()) == 0;
}

std::string DesktopDevice::Clipboard() {
    if (!HasDesktop()) {
        return privateClipboard;
    }
    // SDL hands over a buffer that the caller must release with `SDL_free`.
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void DesktopDevice::SetClipboard(const std::string& text) {
    if (HasDesktop()) {
        SDL_SetClipboardText(text.c_str());
    } else {
        privateClipboard = text;
    }
}
