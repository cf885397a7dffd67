#pragma once

#include <string>
#include <string_view>

#include "foundation/scene_names.h"

class BasicMovement;
class PlayerHandler;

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
    /// The rules of the mode with this key; the plain ones for any other key.
    static const ModeRules& Of(std::string_view key);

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
    /// Played at weekends only, so that a selection of it ends on a weekday. The account's list of
    /// modes says which mode that is.
    bool IsWeekendEvent() const;
    /// Whether every character plays for itself, with no team mates: then a match's winner is
    /// known by its place, and every knock-out but the player's own is good news.
    virtual bool IsEveryoneForThemselves() const { return false; }
    /// Credits a knock-out that a cast dealt to the killer, where the mode keeps score of them.
    virtual void CreditKnockOut(PlayerHandler& /*killer*/) const {}
    /// The key by which the result page picks each team's best player: `mode` is the mode's own
    /// key, and `isFirstTeam` whether the team holds the first room slots.
    virtual std::string_view MvpKey(std::string_view mode, bool /*isFirstTeam*/) const {
        return mode;
    }
    /// The scene that shows the result of an online match of the mode.
    virtual const char* OnlineResultScene() const { return SceneNames::TEAM_RESULT_PAGE; }
    /// Online, the seconds left on the mode's own countdown, as the server counts them.
    virtual void TakeServerCountdown(int /*seconds*/) const {}
    /// Online, the player's own character comes into the match. Says whether the mode has set
    /// the camera on its own.
    virtual bool EnterOnlineAsPlayer(PlayerHandler& /*player*/) const { return false; }
    /// Online, any character comes into the match, the player's own after the call above.
    virtual void EnterOnline(PlayerHandler& /*character*/) const {}

protected:
    ModeRules() = default;
    /// Makes these the rules of the mode with this key, for the game's whole run.
    explicit ModeRules(std::string_view key);

private:
    std::string key;
};
