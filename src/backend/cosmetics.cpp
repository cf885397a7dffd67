/*
 * Updates the player's emotes and skins in the cache, and sends slot unlocks, the emote loadout
 * and the skins to the backend. These are separate steps: the functions that edit the cache send
 * nothing, and those that call the backend leave the cache as it is. The loadout and the skins are
 * sent as the cache holds them at that moment, so edits have to come first.
 */
#include <algorithm>

#include "backend/backend_system.h"
#include "backend/records/user_emotes.h"
#include "backend/records/user_skins.h"
#include "engine/core/bundle_fields.h"
#include "engine/core/format.h"
#include "foundation/helpers/array_extensions.h"
#include "foundation/helpers/string_extensions.h"

namespace {

/// What a newly bought slot is filled with, in order of preference.
constexpr const char* kUnlockValues[] = {"Happy", "Sad", "Angry", "Very Happy", "Very Sad"};

// Drops the batch's answer and the error's details, so callers learn only whether it succeeded.
void InvokeBatch(const char* name, const Bundle& parameters, Callback<> onComplete,
                 Callback<> onError) {
    BackendSystem::InvokeUserBatchWithParams(
        name, parameters, {Owner::App(), [onComplete](const Bundle&) { onComplete(); }},
        {Owner::App(), [onError](const CloudError&) { onError(); }});
}

bool Holds(const std::vector<std::string>& slots, std::string_view emote) {
    return std::ranges::any_of(slots, [emote](const std::string& slot) {
        return StringExtensions::IsSameKeyWhiteSpace(slot, emote);
    });
}

}  // namespace

void BackendSystem::AddUserEmotesOwn(const std::string& key) {
    userEmotes().own.push_back(key);
}

void BackendSystem::AddUserSkinOwn(const std::string& key) {
    UserSkins().AddOwn(key);
}

void BackendSystem::UnlockActiveEmoteSlot(int index) {
    std::vector<std::string>& slots = userEmotes().loadout.activeSlots;
    for (const char* emote : kUnlockValues) {
        // Takes the first preferred emote that no active slot holds: with "Happy" and "Angry" in
        // use, the slot gets "Sad". When all five are in use, nothing is changed.
        if (!Holds(slots, emote)) {
            ArrayExtensions::Set(slots, index, emote);
            return;
        }
    }
}

void BackendSystem::UnlockAutoEmoteSlot(int index) {
    // Unlike an active slot, this one gets the first choice even if another slot already holds it.
    userEmotes().loadout.autoSlots.ReplaceValue(index, kUnlockValues[0]);
}

void BackendSystem::UnlockEmoteSlot(const UnlockEmoteSlotRequest& request, Callback<> onComplete,
                                    Callback<> onError) {
    InvokeBatch("Emotes_Unlock_Slot", ToBundle(request), std::move(onComplete), std::move(onError));
}

void BackendSystem::ChangeEmoteLoadOut(Callback<> onComplete, Callback<> onError) {
    const UserEmoteLoadout& loadout = userEmotes().loadout;
    Bundle parameters = Bundle::EmptyObject();
    for (std::size_t i = 0; i < loadout.activeSlots.size(); ++i) {
        // The position becomes part of the name: slots holding "Sad" and "Happy" are sent as
        // active_0 and active_1.
        parameters.Set(Format("active_{0}", i), loadout.activeSlots[i]);
    }
    const Bundle autoSlots = ToBundle(loadout.autoSlots);
    // The automatic slots join the same flat object, under the names that ToBundle gives them.
    for (const auto& [slot, emote] : autoSlots.AsObject()) {
        parameters.Set(slot, emote);
    }
    InvokeBatch("Emotes_Change_Loadout", parameters, std::move(onComplete), std::move(onError));
}

void BackendSystem::SubmitUserSkin(Callback<> onComplete, Callback<> onError) {
    InvokeBatch("Skins_Submit", Bundle::Of({{"userSkins", UserSkins().ToBundle()}}),
                std::move(onComplete), std::move(onError));
}
