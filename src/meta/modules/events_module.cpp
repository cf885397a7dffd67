/*
 * Keeps track of which events the player has opened and how many rewards wait in each. The events
 * come from a settings asset, the seen keys from the player's stored record, and the reward counts
 * from the modules of the challenges themselves. Opening an event goes through `Change`, which
 * selects its entry for `CurrentInfo` and stores the key.
 */
#include "meta/modules/events_module.h"

#include <algorithm>

#include "backend/login/store_readers.h"
#include "engine/content/register.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "meta/modules/victory_challenge_module.h"
#include "meta/modules/welcome_challenge_module.h"

namespace EventsScene {

REGISTER(EventsSettings)

const std::vector<EventsSettingsEntry>& EventsModule::Entries() {
    return LoadModuleSettings<EventsSettings>("Events/Events Settings").value.entries;
}

int EventsModule::GetCollectableCount(std::string_view key) {
    if (key == "Welcome Challenge") {
        return WelcomeChallenge::WelcomeChallengeModule::Instance()->GetCollectableCount();
    }
    if (key == "Victory Challenge") {
        // This challenge has one current day at a time, so its count is 0 or 1.
        return VictoryChallenge::VictoryChallengeModule::Instance()->GetIsRewardCollectable() ? 1
                                                                                              : 0;
    }
    Log::Warning(Format("The event '{0}' has nothing to collect", key));
    return 0;
}

bool EventsModule::IsSeenEvent(std::string_view key) const {
    return std::ranges::count(userValue.seen, key) > 0;
}

bool EventsModule::IsSeenAllEvents() const {
    // With no events in the settings this is true.
    return std::ranges::all_of(Entries(),
                               [this](const auto& entry) { return IsSeenEvent(entry.key); });
}

std::string EventsModule::CurrentInfo() const {
    return selectedEntry ? selectedEntry->info : "<NIL>";
}

void EventsModule::Change(const std::string& key) {
    for (const EventsSettingsEntry& entry : Entries()) {
        if (entry.key == key) {
            // A copy is kept, so `CurrentInfo` needs no further search. A key that matches no
            // entry leaves the earlier selection in place.
            selectedEntry = entry;
        }
    }
    // Stores on the first opening only, which also keeps each key from being added twice.
    if (!IsSeenEvent(key)) {
        userValue.seen.push_back(key);
        Write();
    }
}

}  // namespace EventsScene

namespace {

[[maybe_unused]] const bool readsEvents =
    StoreReaders::RegisterMember<&EventsScene::EventsModule::LoadUserValue>(StoreReader::Events);

}  // namespace
