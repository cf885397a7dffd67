#pragma once

#include "engine/core/bundle.h"
#include "engine/core/event.h"
#include "engine/core/fields.h"

#include <array>
#include <string>
#include <vector>

/// The emotes that play by themselves. Slot indexes follow the order of the fields.
struct UserEmoteAutoSlots {
    std::string kill = "Happy";
    std::string death = "<LOCKED>";
    std::string victory = "Very Happy";
    std::string defeat = "Very Sad";
    FIELDS(kill, death, victory, defeat)

    std::array<std::string, 4> AsArray() const;
    /// Ignores an index that names no slot.
    void ReplaceValue(int index, const std::string& key);
};

struct UserEmoteLoadout {
    /// What a slot holds until it is bought.
    static constexpr char LOCKED_KEY[] = "<LOCKED>";

    /// The emote buttons of a match; always four.
    std::vector<std::string> activeSlots = {"Happy", LOCKED_KEY, LOCKED_KEY, LOCKED_KEY};
    UserEmoteAutoSlots autoSlots;
    FIELDS(activeSlots, autoSlots)
};

struct UserEmotes {
    static constexpr char KEY[] = "USER_EMOTES";

    /// Reaches the backend only when the whole record is written.
    bool isMuted = false;
    std::vector<std::string> own = {"Tumbo_Happy"};
    UserEmoteLoadout loadout;
    FIELDS(isMuted, own, loadout)

    /// Static, so that listeners outlast the record being replaced by a login.
    static inline Event<bool> OnIsMutedChange;

    /// Reads the record from the whole player store.
    static UserEmotes Create(const Bundle& store);
    void ToggleIsMuted();
    /// Raises OnIsMutedChange even when nothing changes.
    void SetIsMuted(bool value);
};

/// The parameters of "Emotes_Unlock_Slot".
struct UnlockEmoteSlotRequest {
    /// "Active" or "Auto".
    std::string type;
    int index = 0;
    /// In gems.
    int price = 0;
    FIELDS(type, index, price)
};
