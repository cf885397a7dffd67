#pragma once

#include <string_view>

class BasicMovement;

/// What a mode's rules tell the parts of the game that are not the mode's own: the characters,
/// its bots, what they see, and the menus. Each mode answers in its own files, and the mode that
/// the player has selected is the one asked, in a match and out of it; a mode with no answers of
/// its own, or none selected, plays by the plain ones below.
class ModeRules {
public:
    /// What a character can pick up in a mode.
    enum class Pickup { None, Orb, PowerPack };

    ModeRules(const ModeRules&) = delete;
    ModeRules& operator=(const ModeRules&) = delete;
    virtual ~ModeRules() = default;

    static const ModeRules& Selected();

    /// What a bot drops everything for as it passes one.
    virtual Pickup BotPickup() const { return Pickup::None; }
    /// What a character gathers, shows beside it and scatters again at its knock-out.
    virtual Pickup Carried() const { return Pickup::None; }
    /// Counts a character in among those still in the match, as it comes in.
    virtual void Enter(BasicMovement& /*character*/) const {}
    /// Whether this knock-out puts the character out of the match for good, which the mode counts.
    virtual bool IsOut(BasicMovement& /*character*/) const { return false; }
    /// Whether a character has one life, so that no respawn follows its knock-out for the camera to
    /// wait for.
    virtual bool HasOneLife() const { return false; }
    /// Whether a knock-out tells those listening for stuns, as a blow's stun does.
    virtual bool IsKnockOutAStun() const { return false; }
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
