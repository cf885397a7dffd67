/*
 * Holds events in order of arrival and turns them to and from stored text. Each set of properties
 * is split into two parallel lists, and the value at an index belongs to the key at the same
 * index. `Enqueue` and `Dequeue` change only the queue in memory, so a caller must call `Save` for
 * the change to outlast the run.
 */
#include "analytics/module/event_queue.h"

#include <set>

#include "engine/core/bundle_fields.h"
#include "services/storage/stored_settings.h"

namespace Corvex::Analytics {

namespace {

using Texts = std::vector<std::string>;

void DictionaryToDoubleArray(const Properties& properties, Texts& keys, Texts& values) {
    for (const auto& [key, value] : properties) {
        keys.push_back(key);
        // Null has no text of its own, so a marker stands for it. A text that equals the marker
        // comes back as null.
        values.push_back(PropertyText(value, STRING_NULL_VALUE));
    }
}

bool ArePaired(const Texts& keys, const Texts& values) {
    // A repeated key is refused too: a, b, a makes a set of two out of three keys.
    return keys.size() == values.size() && std::set(keys.begin(), keys.end()).size() == keys.size();
}

bool IsIntact(const TrackEventCacheData& event) {
    return !event.eventName.empty() && ArePaired(event.m_eventDataKeys, event.m_eventDataValues) &&
           ArePaired(event.m_userDataKeys, event.m_userDataValues);
}

TrackEventCacheData ReadEvent(const Bundle& stored) {
    TrackEventCacheData event;
    // The names that earlier versions wrote.
    ReadBundle(stored["eventDataKeys"], event.m_eventDataKeys);
    ReadBundle(stored["eventDataValues"], event.m_eventDataValues);
    ReadBundle(stored["userDataKeys"], event.m_userDataKeys);
    ReadBundle(stored["userDataValues"], event.m_userDataValues);
    // Comes after the older names, so that values under the current names replace them where an
    // entry has both.
    ReadBundle(stored, event);
    return event;
}

}  // namespace

Properties DoubleArrayToDictionary(const Texts& keys, const Texts& values) {
    Properties properties;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // `at` throws when there are fewer values than keys; `Load` drops such events beforehand
        // through `IsIntact`.
        const std::string& text = values.at(i);
        properties.Add(keys[i], text == STRING_NULL_VALUE ? PropertyValue() : text);
    }
    return properties;
}

Properties TrackEventCacheData::GetEventData() const {
    return DoubleArrayToDictionary(m_eventDataKeys, m_eventDataValues);
}

Properties TrackEventCacheData::GetUserData() const {
    return DoubleArrayToDictionary(m_userDataKeys, m_userDataValues);
}

TrackEventCacheDataQueue TrackEventCacheDataQueue::Load() {
    // Text that can't be parsed counts as an empty bundle and doesn't stop the load.
    const Bundle stored =
        Bundle::Parse(StoredSettings::GetString(EVENTS_TO_TRACK_KEY)).value_or(Bundle());
    TrackEventCacheDataQueue queue;
    for (const Bundle& entry : stored["m_data"].AsList()) {
        TrackEventCacheData event = ReadEvent(entry);
        // A damaged entry is dropped alone, and the others keep their order.
        if (IsIntact(event)) {
            queue.m_data.push_back(std::move(event));
        }
    }
    return queue;
}

void TrackEventCacheDataQueue::Save() const {
    Bundle events = Bundle::EmptyList();
    for (const TrackEventCacheData& event : m_data) {
        events.Add(ToBundle(event));
    }
    Bundle stored;
    stored.Set("m_data", std::move(events));
    StoredSettings::SetString(EVENTS_TO_TRACK_KEY, stored.ToJson());
}

void TrackEventCacheDataQueue::Enqueue(const std::string& eventName, const Properties& eventData,
                                       const Properties& userData, ETrackingEndpoint endPoint) {
    TrackEventCacheData event{.eventName = eventName, .endPoint = endPoint};
    DictionaryToDoubleArray(eventData, event.m_eventDataKeys, event.m_eventDataValues);
    DictionaryToDoubleArray(userData, event.m_userDataKeys, event.m_userDataValues);
    m_data.push_back(std::move(event));
}

TrackEventCacheData TrackEventCacheDataQueue::Dequeue() {
    // Moved out before the pop, which destroys the element. On an empty deque `front` is undefined
    // behaviour.
    TrackEventCacheData oldest = std::move(m_data.front());
    m_data.pop_front();
    return oldest;
}

}  // namespace Corvex::Analytics
