/*
 * Logs each reported fault, and keeps their count and the first one's text until `Reset`.
 */
#include "engine/core/fault.h"

#include <exception>

#include "engine/core/log.h"

namespace Faults {
namespace {
int count = 0;
std::string first;
}  // namespace

void Report(std::string_view what) {
    if (count++ == 0) {
        first = what;
    }
    Log::Error("Fault: " + std::string(what));
}

void ReportCurrent() {
    try {
        // Rethrowing recovers the exception's type; outside a catch handler it would terminate the
        // program.
        throw;
    } catch (const std::exception& error) {
        Report(error.what());
    } catch (...) {
        Report("unknown exception");
    }
}

int Count() {
    return count;
}

const std::string& First() {
    return first;
}

void Reset() {
    count = 0;
    first.clear();
}

}  // namespace Faults
