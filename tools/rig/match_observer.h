#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "engine/core/bundle.h"
#include "engine/scene/entity.h"

class PlayerHandler;
class PlayerMovement;
class StunBarHUD;
namespace NickNameUI {
class NicknameTarget;
}

/// Works a match's figures out by watching it from outside, frame by frame.
class MatchObserver {
public:
    /// Call once after each frame.
    void Update();

    const std::vector<Ref<PlayerHandler>>& Characters() const { return characters; }
    /// Hashes every character's position and hit points in every frame so far.
    std::string Digest() const;
    /// An entry for each character. Knock-outs and wall hits are those it suffered; candies are
    /// those it held when last seen.
    Bundle Report() const;
    /// The names that two labels showed at the same time.
    Bundle SharedNames() const;
    /// How many times the player's blow was wasted on someone he cannot hurt, and in what share of
    /// the frames of play the warning was up; which of them were allowed, because nobody he could
    /// hurt was in the cast's reach, and which auto-aim should have spared him.
    Bundle WrongTargets() const;

private:
    struct AbilitySeen {
        bool isCasting = false;
        int charges = 0;
        float cooldownTime = 0;
    };
    /// What was in reach as one of the player's casts began.
    struct CastReach {
        bool isHurtableInReach = false;
        /// Whom auto-aim takes for that cast.
        Ref<PlayerHandler> aimedAt;
    };
    /// A "Wrong Target!" while someone the player could hurt was in reach.
    struct WrongPick {
        float second = 0;
        std::string victim;
        std::string aimedAt;
    };
    /// A stretch of time in which something was wrong.
    struct Spell {
        float seconds = 0;
        float longest = 0;
        void Extend(bool goesOn);
    };
    struct Record {
        std::string key;
        /// As its label shows it.
        std::string name;
        int team = 0;
        bool isBot = false;
        int normalCasts = 0;
        int superCasts = 0;
        int knockouts = 0;
        int knockoutsInGas = 0;
        int wallHits = 0;
        int candies = 0;
        Spell treading;
        Spell held;
        Vec3 treadingAt{0};
        bool wasOut = false;
        float lastCastTime = 0;
        std::vector<AbilitySeen> abilities;
        Ref<PlayerMovement> movement;
        /// The bar's texts, found on the object of the hud that it was found for, as that
        /// object's components stood.
        Ref<StunBarHUD> stunBar;
        ObjectId stunBarOf = 0;
        std::uint32_t stunBarAt = 0;
    };

    void NoticeNewObjects();
    void NoticeWallSpark(const Entity& object);
    /// The slot of the cast that began in this frame, or -1.
    static int CountCasts(const PlayerHandler& character, Record& record);
    static CastReach SeeReach(const Ref<PlayerHandler>& player, int slot);
    static void TimeBeingStuck(const PlayerHandler& character, Vec3 position, bool isPlaying,
                               Record& record);
    void Hash(float value);
    /// Notes the names that two labels showed at once, followers' included.
    void LookForSharedNames();
    void LookForWrongTargets();
    /// Sorts a "Wrong Target!" over the victim by what was in reach as the player's cast began.
    void JudgeWrongTarget(const PlayerHandler& victim);

    std::vector<Ref<PlayerHandler>> characters;
    std::vector<Record> records;
    /// Every label's owner that has been made, in or out of play: labels belong to characters,
    /// which come whole into the world, so they need not be searched for among all its objects.
    std::vector<Ref<NickNameUI::NicknameTarget>> nicknames;
    ObjectId newestSeen = 0;
    int frames = 0;
    std::set<std::string> sharedNames;
    std::set<ObjectId> wrongTargets;
    CastReach lastCast;
    int fallbacks = 0;
    int blowsOnTheWay = 0;
    std::vector<WrongPick> wrongPicks;
    int framesOfPlay = 0;
    int framesWarning = 0;
    /// FNV-1a.
    std::uint64_t digest = 0xcbf29ce484222325;
};
