#pragma once

#include <string>

#include "foundation/reports/game_events.h"

/// Where the folders that stand below analytics report the game's events. Analytics takes them as
/// the program starts, and handles them as it handles its own; without it, an event is lost.
///
///     GameReports::Send(PopupShownEvent{.type = message});
class GameReports {
public:
    /// Takes an event's name and its data.
    using Receiver = void (*)(const std::string& eventName, const Properties& data);

    /// A record of the catalogue, sent to the default endpoint.
    template <IAnalyticsEvent Record>
    static void Send(const Record& record) {
        if (records) {
            records(Record::eventName, EventData(record));
        }
    }

    /// The key/value form, sent to the endpoint that analytics is set to.
    static void SendKeyed(const std::string& eventName, const Properties& data) {
        if (keyed) {
            keyed(eventName, data);
        }
    }

    /// Analytics' receivers of the two forms.
    static bool Receive(Receiver takeRecord, Receiver takeKeyed) {
        records = takeRecord;
        keyed = takeKeyed;
        return true;
    }

private:
    static inline Receiver records = nullptr;
    static inline Receiver keyed = nullptr;
};
