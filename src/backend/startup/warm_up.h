#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

class CharacterEntries;
class GameModeDataArray;
class SoundSO;
class Sprite;
class SpriteArray;

/// Makes, while the start-up screens hold the player anyway, what the first menus would otherwise
/// make as they open: their content read, the pictures they show drawn, and with those the
/// graphics programs compiled. What is made is kept for the life of the process. The intro does
/// it, within its own length: the splash and the login page have none, since work in their frames
/// would keep the player from the game longer; what is left then is made by the menus that show
/// it.
class WarmUp : public Component {
public:
    /// A picture, and the longer side that the first menus show it at, in canvas units.
    struct Picture {
        Ref<Sprite> sprite;
        float size = 0;
        /// An image's border around it, in canvas units.
        float outline = 0;
        FIELDS(sprite, size, outline)
    };

    /// Tunes whose samples are made from the start, beside the frames, since the splash starts
    /// one as it opens.
    std::vector<Ref<SoundSO>> sounds;
    /// Scenes to come next, read first, whose 3D model views' first pictures are drawn and then
    /// kept for them, so that their first frame need not make its own: the splash's title card.
    std::vector<std::string> aheadViews;
    /// Made next, in this order. On a busy machine the work stops at the intro's end, so what the
    /// next screens show comes first.
    std::vector<Picture> pictures;
    /// Scenes further on whose views are drawn and kept as `aheadViews`' are, after the pictures,
    /// which those screens need more: the landing page's hero.
    std::vector<std::string> laterAheadViews;
    /// Read in this order, after the pictures.
    std::vector<std::string> scenes;
    /// Scenes whose 3D model views are drawn once, unseen, so that the graphics programs of their
    /// first picture are ready: those of the pages after a match.
    std::vector<std::string> views;
    /// Each map's thumbnail, at the largest size that a menu shows it; smaller ones reuse it.
    Ref<GameModeDataArray> gameModes;
    float thumbnailSize = 0;
    /// Last, the pictures of the menus that show a whole list of them: every character's
    /// portrait, at the size of the heroes' cards, and every profile picture, at the size of the
    /// choice of pictures.
    Ref<CharacterEntries> roster;
    float portraitSize = 0;
    Ref<SpriteArray> icons;
    float iconSize = 0;
    /// Then, if set, the first map of every mode is drawn once as a match draws its world, but
    /// unseen, so that the graphics programs of a match's first picture are ready before a map
    /// is asked for.
    bool arenas = false;
    /// A picture that stands in those maps' worlds as the packs' icons do, drawn with them.
    Ref<Sprite> arenaPicture;
    /// Real seconds from the scene's start to the first step, so that an animation that draws the
    /// eye has played before the frames that do the work come.
    float delay = 0;
    /// Real seconds from the scene's start at which it moves on by itself, if it does: no step
    /// is begun that would likely run past it, so that the work never holds the scene longer.
    /// What is left is made by the menus that show it.
    float until = 0;
    FIELDS(sounds, aheadViews, pictures, laterAheadViews, scenes, views, gameModes, thumbnailSize,
           roster, portraitSize, icons, iconSize, arenas, arenaPicture, delay, until)

    /// Steps that have yet to run, for all start-up scenes together.
    static int Pending();
    /// Makes at once what `warmUp` and the start-up scenes before it would have made over their
    /// frames, for a game that opens its first match without them.
    static void MakeAll(const WarmUp& warmUp);

private:
    void OnStart() override;
    /// `end` is when `until` falls, on the unscaled clock.
    Routine Work(float end);
    void Plan() const;
};
