#pragma once

#include <string_view>

/// What a mode's rules tell the parts of the game that are not the mode's own: its bots, what they
/// see, and the menus. Each mode answers in its own files, and the mode that the player has
/// selected is the one asked, in a match and out of it; a mode with no answers of its own, or none
/// selected, plays by the plain ones below.
class ModeRules {
public:
    /// What a bot drops everything for as it passes one.
    enum class Pickup { None, Orb, PowerPack };

    ModeRules(const ModeRules&) = delete;
    ModeRules& operator=(const ModeRules&) = delete;
    virtual ~ModeRules() = default;

    static const ModeRules& Selected();

    virtual Pickup BotPickup() const { return Pickup::None; }
    /// Whether a character can be hurt by the one team that hunts it, and by no other.
    virtual bool IsHurtOnlyByItsHunter() const { return false; }
    /// Whether the other side is ahead of `team`: by `orbDifferences` orbs, or by
    /// `conditionValue`, in the mode's own measure.
    virtual bool IsOpponentWinning(int /*team*/, int /*orbDifferences*/,
                                   float /*conditionValue*/) const {
        return false;
    }
    /// Played at weekends only, so that a selection of it ends on a weekday.
    virtual bool IsWeekendEvent() const { return false; }

protected:
    ModeRules() = default;
    /// Makes these the rules of the mode with this key, for the game's whole run.
    explicit ModeRules(std::string_view key);
};
