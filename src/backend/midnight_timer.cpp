/*
 * Polls the UTC date about once a second and raises the actions when it passes the remembered day.
 */
#include "backend/midnight_timer.h"

#include "engine/core/dates.h"

void MidnightTimer::AddAction(Callback<> action) {
    Instance()->actions.Add(std::move(action));
}

void MidnightTimer::Pause() {
    Instance()->isPaused = true;
}

void MidnightTimer::Resume() {
    Instance()->isPaused = false;
}

void MidnightTimer::Tick() {
    const DateTime date = Dates::DayOf(Clock::UtcNow());
    // A pause leaves `today` alone, so midnights passed meanwhile raise the actions once, on the
    // first tick after Resume.
    if (!isPaused && date > today) {
        today = date;
        actions.Raise();
    }
}

void MidnightTimer::OnCreate() {
    today = Dates::DayOf(Clock::UtcNow());
}

void MidnightTimer::OnStart() {
    StartRoutine(Loop());
}

Routine MidnightTimer::Loop() {
    while (true) {
        Tick();
        co_await RealSeconds(1);
    }
}
