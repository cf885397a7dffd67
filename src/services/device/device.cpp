/*
 * Holds the one installed device for the whole program; a later `Install` replaces it, so
 * references from `Current` should not be kept.
 */
#include "services/device/device.h"

#include <stdexcept>

namespace {
std::shared_ptr<Device> installed;
}

void Device::Install(std::shared_ptr<Device> device) {
    installed = std::move(device);
}

Device& Device::Current() {
    if (!installed) {
        throw std::logic_error("No device is installed");
    }
    return *installed;
}

std::string Device::ProductName() {
    return "Tumbo Fray";
}

std::string Device::AppVersion() {
    return TUMBO_VERSION;
}
