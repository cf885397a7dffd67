#pragma once

#include <deque>
#include <string>
#include <vector>

#include "analytics/module/tracking_endpoint.h"
#include "engine/core/fields.h"
#include "services/telemetry/properties.h"

namespace Corvex::Analytics {

/// Properties from a list of keys and an equally long list of their values as text.
Properties DoubleArrayToDictionary(const std::vector<std::string>& keys,
                                   const std::vector<std::string>& values);

/// One event that is waiting to be sent. Its values are kept as text, and are sent as text.
struct TrackEventCacheData {
    std::string eventName;
    std::vector<std::string> m_eventDataKeys;
    std::vector<std::string> m_eventDataValues;
    std::vector<std::string> m_userDataKeys;
    std::vector<std::string> m_userDataValues;
    ETrackingEndpoint endPoint = ETrackingEndpoint::AMPLITUDE;
    FIELDS(eventName, m_eventDataKeys, m_eventDataValues, m_userDataKeys, m_userDataValues,
           endPoint)

    Properties GetEventData() const;
    Properties GetUserData() const;
};

/// The events that are waiting, oldest first. Saved, they outlive a killed app.
class TrackEventCacheDataQueue {
public:
    static constexpr const char* EVENTS_TO_TRACK_KEY = "Analytics_Events_To_Track";

    /// Whatever of the stored queue is intact.
    static TrackEventCacheDataQueue Load();
    void Save() const;

    void Enqueue(const std::string& eventName, const Properties& eventData,
                 const Properties& userData, ETrackingEndpoint endPoint);
    /// The queue must not be empty.
    TrackEventCacheData Dequeue();
    std::size_t Count() const { return m_data.size(); }

private:
    std::deque<TrackEventCacheData> m_data;
};

}  // namespace Corvex::Analytics
