/*
 * Answers time questions from the one clock kept in the backend cache.
 */
#include "backend/viewers/date_and_time_viewer.h"

#include "backend/backend_cache.h"

DateTime BackendSystem::DateAndTimeViewer::GetUtcNow() {
    return Cache().dateAndTime.UtcNow();
}

bool BackendSystem::DateAndTimeViewer::GetIsWeekend() {
    return Cache().dateAndTime.IsWeekend();
}
