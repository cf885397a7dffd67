#pragma once

#include "engine/core/bundle.h"
#include "engine/ui/area.h"

class PlayerHandler;

/// Watches, frame by frame, whether anything drawn over the player's own label hides part of it
/// (another's label, an object's bar or timer, a number, a candy popup), whether another's label
/// lies at full strength across the player's body (or at all, unless all but gone), whether a
/// number at full strength lies on the body, whether an emote bubble lies on any label or number,
/// and whether any label lies on the HUD's texts, whether another's label that gave way stands
/// clearly nearer some third character than its own, whether two of the others' labels at full
/// strength print over each other, whether any of those of a character on the screen is cut by the
/// screen's edge or by the HUD's panels and buttons, and whether any shows of a character off the
/// screen; and how crowded the screen around the player is.
class LabelWatch {
public:
    /// Which of the moments worth a picture the frame is: the largest crowd around the player yet,
    /// the most parts cut yet, and the name that stands the most pixels nearer another's head.
    struct Most {
        bool busiest = false;
        bool cut = false;
        bool nearer = false;
        /// The first frame in which an object's bar or timer lies on the player's own label.
        bool objectOnOwn = false;
    };
    /// Call once after each frame of play, the match's `frame`, counted from the map's load.
    Most Update(const PlayerHandler& player, int frame);
    Bundle Report() const;

private:
    int framesSeen = 0;
    int framesCovered = 0;
    int framesTouched = 0;
    int framesObjectOnOwn = 0;
    int framesBodyCovered = 0;
    int framesBodyCrossed = 0;
    int framesNumberOnBody = 0;
    int framesBubbleOver = 0;
    int framesUnderHud = 0;
    int framesMisread = 0;
    int framesOverprinted = 0;
    int framesNameNearerAnother = 0;
    int framesUntied = 0;
    int framesCut = 0;
    int framesCutAtEdge = 0;
    int framesUnderPanel = 0;
    int framesOwnerOffScreen = 0;
    int framesOwnCut = 0;
    float mostCrowded = 0;
    float mostNearerBy = 0;
    int mostNearerFrame = 0;
    int mostCut = 0;
    int mostCutFrame = 0;
    int objectOnOwnFrame = 0;
};
