/*
 * Holds the one set of services that `Current` hands out; another `Install` replaces it and
 * invalidates references into it.
 */
#include "services/telemetry/telemetry.h"

#include <stdexcept>

namespace {
std::optional<Telemetry> installed;
}

void Telemetry::Install(Telemetry services) {
    installed = std::move(services);
}

const Telemetry& Telemetry::Current() {
    if (!installed) {
        throw std::logic_error("No telemetry services are installed");
    }
    return *installed;
}
