/*
 * Reads the emote record from the player store and changes its automatic slots and its mute
 * setting.
 */
#include "backend/records/user_emotes.h"

#include "engine/core/bundle_fields.h"

std::array<std::string, 4> UserEmoteAutoSlots::AsArray() const {
    return {kill, death, victory, defeat};
}

void UserEmoteAutoSlots::ReplaceValue(int index, const std::string& key) {
    // The order has to match AsArray, since an index means the same slot in both: 2 is victory.
    const std::array slots = {&kill, &death, &victory, &defeat};
    if (index >= 0 && index < std::ssize(slots)) {
        *slots[index] = key;
    }
}

UserEmotes UserEmotes::Create(const Bundle& store) {
    const Bundle& stored = store[KEY];
    UserEmotes emotes;
    emotes.isMuted = stored["isMuted"].AsBool();
    emotes.own = FromBundle<std::vector<std::string>>(stored["own"]);

    std::vector<std::string>& activeSlots = emotes.loadout.activeSlots;
    const Bundle::List& storedSlots = stored["loadout"]["activeSlots"].AsList();
    // Bounded by both lists, so there are four slots whatever is stored. With two stored, the last
    // two stay locked.
    for (std::size_t i = 0; i < activeSlots.size() && i < storedSlots.size(); ++i) {
        activeSlots[i] = storedSlots[i].AsString(activeSlots[i]);
    }

    constexpr const char* kLocked = UserEmoteLoadout::LOCKED_KEY;
    // Replaces the defaults of the struct, such as "Happy" for a kill, before the stored slots are
    // read.
    emotes.loadout.autoSlots = {kLocked, kLocked, kLocked, kLocked};
    ReadBundle(stored["loadout"]["autoSlots"], emotes.loadout.autoSlots);
    return emotes;
}

void UserEmotes::ToggleIsMuted() {
    SetIsMuted(!isMuted);
}

void UserEmotes::SetIsMuted(bool value) {
    // Set before the event, so that a listener reading the record finds the new value.
    isMuted = value;
    OnIsMutedChange.Raise(value);
}
