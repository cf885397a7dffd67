#pragma once

#include <filesystem>

#include "services/device/device.h"

/// A Linux desktop. Without a window it opens no browser and keeps its clipboard to itself, so a
/// scripted run never reaches outside its data folder.
class DesktopDevice : public Device {
public:
    /// The identifier is drawn at random on first use and kept in `dataFolder`.
    explicit DesktopDevice(const std::filesystem::path& dataFolder);

    std::string UniqueIdentifier() override;
    Display MainDisplay() override;
    bool RequestAdvertisingId(std::function<void(const AdvertisingId&)> done) override;
    bool OpenUrl(const std::string& url) override;
    std::string Clipboard() override;
    void SetClipboard(const std::string& text) override;

private:
    std::filesystem::path identifierFile;
    std::string identifier;
    std::string privateClipboard;
};
