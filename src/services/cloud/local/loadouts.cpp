/*
 * Changes what a player takes into a match: game mode, character and its level, skins and emotes.
 * Each operation loads a record, tests the request against what the player owns, changes the
 * loaded copy and stores it at the end, so a refused request leaves the record as it was. Both
 * kinds of emote slots are handled as a row of four pointers into the loaded record, which lets
 * the same code fill and unlock either kind.
 */
#include <array>

#include "engine/core/format.h"
#include "services/cloud/local/operations.h"
#include "services/cloud/local/records.h"
#include "services/cloud/progression_scalar.h"

namespace Server {
namespace {

/// The weekend event, which everybody may play and nobody owns.
constexpr const char* kEventMode = "Payload";

constexpr int kSlotsPerRow = 4;
using SlotRow = std::array<std::string*, kSlotsPerRow>;

// Brings the list to exactly four slots, the missing ones locked, and an empty list starts with
// one open slot. The pointers lead into the vector, so it must not be resized, nor the record
// moved, while the row is in use.
SlotRow ActiveRow(Emotes& emotes) {
    std::vector<std::string>& slots = emotes.loadout.activeSlots;
    if (slots.empty()) {
        slots.emplace_back("Happy");
    }
    slots.resize(kSlotsPerRow, Emotes::kLocked);
    return {&slots[0], &slots[1], &slots[2], &slots[3]};
}

SlotRow AutoRow(Emotes& emotes) {
    Emotes::AutoSlots& slots = emotes.loadout.autoSlots;
    return {&slots.kill, &slots.death, &slots.victory, &slots.defeat};
}

void FillRow(const Call& call, const Emotes& emotes, const SlotRow& row,
             const std::array<const char*, kSlotsPerRow>& argumentNames) {
    for (int i = 0; i < kSlotsPerRow; ++i) {
        const std::string emote = call.TextArgument(argumentNames[i]);
        // An unchanged slot passes untested. This lets the game send a whole row back with its
        // locked slots still marked as locked.
        if (emote == *row[i]) {
            continue;
        }
        Require(*row[i] != Emotes::kLocked, "This emote slot is locked");
        Require(Contains(call.data.rules.emotes.generic, emote) || Contains(emotes.own, emote),
                Format("You do not own the emote {0}", emote));
        *row[i] = emote;
    }
}

// Picks an emote that is not yet in an active slot, so a new slot does not repeat one. When every
// generic emote is there already, the first is used again.
std::string FirstEmoteOffTheWheel(const Call& call, const Emotes& emotes) {
    for (const std::string& emote : call.data.rules.emotes.generic) {
        if (!Contains(emotes.loadout.activeSlots, emote)) {
            return emote;
        }
    }
    return call.data.rules.emotes.generic.at(0);
}

Characters::Character& OwnedCharacter(const Call& call, Characters& owned) {
    Characters::Character* character = owned.Find(call.TextArgument("character"));
    Require(character != nullptr, "You do not own this character");
    return *character;
}

}  // namespace

Bundle SelectGameMode(Call& call) {
    const std::string mode = call.TextArgument("gameMode");
    auto modes = Load<GameModes>(call.player);
    // The event mode is let through by name, since it is not expected in the player's own list.
    Require(mode == kEventMode || Contains(modes.modes, mode), "This game mode is locked");

    // When the event is over the landing page leaves it by itself, which teaches nothing.
    const bool isEventOver = modes.selected == kEventMode && !call.IsWeekend();
    if (mode != modes.selected && !isEventOver) {
        MarkTutorialDone(call.player, "GameMode");
    }
    modes.selected = mode;
    Store(call.player, modes);
    return Done();
}

Bundle SelectCharacter(Call& call) {
    auto owned = Load<Characters>(call.player);
    owned.selected = OwnedCharacter(call, owned).key;
    Store(call.player, owned);
    return Done();
}

Bundle UpgradeCharacter(Call& call) {
    auto owned = Load<Characters>(call.player);
    Characters::Character& character = OwnedCharacter(call, owned);
    // A stored level below 1 counts as level 1, and the upgrade then leads to level 2.
    const int level = std::max(character.level, 1);
    const Curve& exp = call.data.expToLevel;
    // Keeps level + 1 inside the table for the reads below. With 12 entries, level 10 can still
    // rise to 11, and level 11 is refused.
    Require(level < std::ssize(exp) - 1, "This character is at the highest level");
    // Scaled apart and then added, as the experience bar does it.
    const int expNeeded =
        ScaleProgression(exp[level].value) + ScaleProgression(exp[level + 1].increment);
    // Experience is only compared and not spent; the price of the upgrade is paid in coins.
    Require(character.exp >= expNeeded, "Not enough power balls");

    const int cost = ScaleProgression(call.data.costToLevel.at(level + 1).increment);
    call.player.Post({.coins = -cost}, Format("Upgrade {0} to level {1}", character.key, level + 1),
                     call.now);
    character.level = level + 1;
    Store(call.player, owned);
    return Done();
}

Bundle SubmitSkins(Call& call) {
    const auto submitted = FromBundle<Skins>(call.ObjectArgument("userSkins"));
    auto skins = Load<Skins>(call.player);
    for (const Skins::Choice& choice : submitted.loadout) {
        // A skin named like its character is the default one and needs no ownership. All choices
        // are tested before the loadout is replaced as a whole, so one bad choice changes nothing.
        Require(choice.skin == choice.character || Contains(skins.own, choice.skin),
                Format("You do not own the skin {0}", choice.skin));
    }
    skins.loadout = submitted.loadout;
    Store(call.player, skins);
    return Done();
}

Bundle ChangeEmoteLoadout(Call& call) {
    auto emotes = Load<Emotes>(call.player);
    // Both rows are filled in the loaded record and stored once, so a refusal in the second row
    // also discards the first.
    FillRow(call, emotes, ActiveRow(emotes), {"active_0", "active_1", "active_2", "active_3"});
    FillRow(call, emotes, AutoRow(emotes), {"kill", "death", "victory", "defeat"});
    Store(call.player, emotes);
    return Done();
}

Bundle UnlockEmoteSlot(Call& call) {
    const std::string type = call.TextArgument("type");
    RequireValid(type == "Active" || type == "Auto", "type");
    auto emotes = Load<Emotes>(call.player);
    const SlotRow row = type == "Active" ? ActiveRow(emotes) : AutoRow(emotes);
    const int index = call.IntArgument("index");
    RequireValid(IsIndexOf(row, index), "index");
    Require(*row[index] == Emotes::kLocked, "This emote slot is already unlocked");

    const Rules::Emotes& rules = call.data.rules.emotes;
    const auto isOpen = [](const std::string* slot) { return *slot != Emotes::kLocked; };
    // The price depends on how many slots of this row are open, not on which one is chosen. With
    // one open slot it is slotPrices[1]. The chosen slot is locked, so the count is at most 3 and
    // four prices are enough.
    const int price = rules.slotPrices.at(std::ranges::count_if(row, isOpen));
    // The game takes the price it showed off its own balance, so the two must be the same.
    Require(call.IntArgument("price") == price, Format("This emote slot costs {0} gems", price));

    call.player.Post({.gems = -price}, Format("Unlock {0} emote slot {1}", type, index), call.now);
    *row[index] = type == "Active" ? FirstEmoteOffTheWheel(call, emotes) : rules.generic.at(0);
    Store(call.player, emotes);
    return Done();
}

}  // namespace Server
