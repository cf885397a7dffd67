#pragma once

#include <functional>
#include <string>
#include <vector>

#include "foundation/data/character_list.h"

class Entity;
class Joystick;
class PlayerHandler;
class PlayerSessionRecordValues;
class RandomNameGeneratorSystem;

/// The steps that every single-player mode takes to fill its room. Characters come out named,
/// levelled, entered in their slot's record, and unable to move.
struct RoomFiller {
    enum class Difficulty {
        /// Every bot takes an opponent's settings.
        Alike,
        /// The player's team mates take theirs, and each side is counted through on its own.
        BySide,
    };

    /// Creates a character in a room slot.
    std::function<Ref<Entity>(bool isClient, const std::string& key, Ref<Entity> template_,
                              int slot)>
        spawn;
    Ref<PlayerSessionRecordValues> records;

    /// With `isMaxLevel` the character plays above its level, which its record still shows.
    Ref<PlayerHandler> AddLocalPlayer(int slot, const CharacterList& characters,
                                      Ref<Joystick> joystick, bool isMaxLevel) const;
    /// No character is used twice until all others have been, and no name is used twice at all:
    /// not even the player's.
    std::vector<Ref<PlayerHandler>> AddBots(const std::vector<int>& slots,
                                            const RandomNameGeneratorSystem& names,
                                            Difficulty difficulty) const;

    static void AimCameraAt(Ref<PlayerHandler> character);
    /// All room slots but this one, shuffled.
    static std::vector<int> OtherSlots(int localSlot);
};

namespace ClientPlayableCharacterFinder {
/// The entry of the selected character in its chosen skin; failing that, in its own colours; an
/// empty entry if there is neither.
CharacterList::Character Get(const std::vector<CharacterList::Character>& characters);
}  // namespace ClientPlayableCharacterFinder
