#pragma once

#include <functional>
#include <utility>

class PlayerHandler;
enum class PowerPackType;

/// What the match's screens show of a character at the moment that its own code reaches: a
/// knock-out, a power-up taken. The screens are the arena's, which stands above the characters, and
/// fill these in as the program starts; a call does nothing until then.
class CharacterScreens {
public:
    /// The flash as the local player is knocked out.
    std::function<void()> localPlayerKnockedOut;
    /// The banner that shows from the local player's knock-out until it is back.
    std::function<void(bool isShown)> knockOutBanner;
    /// The kill feed's line for a character that the poison gas knocked out.
    std::function<void(const PlayerHandler& victim)> gasKnockOut;
    /// The local player's report of a power-up that it took.
    std::function<void(PowerPackType type, float amount)> powerUpTaken;

    static CharacterScreens& Filled() {
        static CharacterScreens screens;
        return screens;
    }

    /// Calls the screens' handler in this slot, if they have filled it.
    template <class... Args>
    static void Show(std::function<void(Args...)> CharacterScreens::*slot, auto&&... args) {
        if (const auto& handler = Filled().*slot) {
            handler(std::forward<decltype(args)>(args)...);
        }
    }
};
