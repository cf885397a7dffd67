#pragma once

#include <functional>
#include <memory>
#include <string>

/// The machine the game runs on, and the few things the game asks of its desktop. Main loop only.
class Device {
public:
    /// All zero where there is no display.
    struct Display {
        int width = 0;
        int height = 0;
        float dpi = 0;
    };

    struct AdvertisingId {
        std::string identifier;
        bool isTrackingEnabled = false;
        std::string error;
    };

    virtual ~Device() = default;

    static void Install(std::shared_ptr<Device> device);
    /// Throws `std::logic_error` before `Install`.
    static Device& Current();

    static std::string ProductName();
    static std::string AppVersion();

    /// The same on every launch, and unrelated to the hardware and to the user.
    virtual std::string UniqueIdentifier() = 0;
    virtual Display MainDisplay() = 0;
    /// A desktop has no motor.
    virtual bool CanVibrate() { return false; }

    /// False when the request cannot be made; otherwise `done` runs once, on the main loop.
    virtual bool RequestAdvertisingId(std::function<void(const AdvertisingId&)> done) = 0;

    /// Shows a web page in the user's browser. False when nothing was opened.
    virtual bool OpenUrl(const std::string& url) = 0;

    virtual std::string Clipboard() = 0;
    virtual void SetClipboard(const std::string& text) = 0;
};
