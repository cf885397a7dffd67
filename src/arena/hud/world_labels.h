#pragma once

#include <unordered_map>

#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/ui/area.h"

class Camera;
class Canvas;
class CanvasGroup;
class Image;
class Label;
class OrbCountHUD;
class Rect;
class PlayerHandler;
class PowerupHandler;
class SkillBarHud;
class StunBarHUD;
namespace NickNameUI {
class NicknameTarget;
}

/// Once a frame, after everything has moved, places the labels over the characters (name, health
/// bar, candy count) so that none prints over another, over the player's own body, or over the
/// HUD's own texts. The player's own comes first, in its own colour, and is drawn last; then the
/// others, nearest to the player first. A label that would overlap one already placed moves to the
/// nearest free place, off the other characters' bodies and where no other stands clearly nearer
/// it than its own, so that it never reads as someone else's; past those it shrinks and fades. A
/// character's emote bubble is part of its label while it shows, and moves with it. Floating
/// numbers then step aside from all of those. It changes nothing but what is drawn, so it works
/// only for frames that are drawn, unless the labels are to be measured.
class WorldLabels : public Component {
public:
    /// Off where nobody plays, as on a stage that only shows characters: then no label is the
    /// player's own.
    bool hasPlayer = true;
    FIELDS(hasPlayer)

    /// On, the labels are laid out in frames that are not drawn too, as they would be if they were.
    static void LayOutUndrawnFrames(bool isOn);
    /// For the health bars, which every label has: they join once made, shown or hidden.
    static void Register(Ref<StunBarHUD> bar);
    static void Unregister(const StunBarHUD* bar);
    /// For the emote bubbles, while they show over `owner` or an object below it.
    static void RegisterBubble(Ref<Rect> bubble, Ref<Entity> owner);
    static void UnregisterBubble(const Rect* bubble);
    /// The player's own body on the screen, in pixels, as the last frame laid out found it; empty
    /// while it was not found.
    static Area OwnBody();
    /// A character's body on the screen, in pixels: the box of the capsule that it moves in, above
    /// the floor that it stands on, and of every part of its model that shows. Empty where it is
    /// not in front of the camera.
    static Area BodyOnScreen(const PlayerHandler& character);

private:
    /// Where a label was put: the player's own as a step up or down, another's as the shift that
    /// it goes to; and how it shows on its way there.
    struct Placement {
        int choice = 0;
        Vec2 target{0};
        bool hasTarget = false;
        /// How long a nearer place has been free, so that a label does not flicker between two.
        float lowerFreeFor = 0;
        Vec2 shift{0};
        float scale = 1;
        float alpha = 1;
    };
    /// Where a label goes this frame, in canvas units, and how large and strong it shows.
    struct Choice {
        Vec2 shift{0};
        float scale = 1;
        float alpha = 1;
    };
    struct Label;
    /// What a label is made of, found once, and its size in its canvas's units, kept for a while.
    struct Parts {
        Ref<Canvas> canvas;
        Ref<StunBarHUD> bar;
        Ref<PlayerHandler> character;
        Ref<NickNameUI::NicknameTarget> nickname;
        Ref<OrbCountHUD> candy;
        /// Its power packs, and the notices of a pickup that rise over it.
        Ref<PowerupHandler> powerups;
        /// Shown on the player's own label alone.
        Ref<SkillBarHud> charges;
        /// The emote bubble while one shows, found each frame, and how far in canvas units it
        /// steps right to keep off the rest.
        Ref<Rect> bubble;
        float bubbleAside = 0;
        /// The line that ties the label to its character's head while it stands away from it,
        /// made when first needed.
        Ref<Entity> tie;
        Area units;
        /// The name and bar alone, and the name alone.
        Area core;
        Area name;
        int age = 0;
        /// Which of the parts that come and go showed when it was last measured.
        int shown = 0;
        std::string shownName;

        /// Sets `core` and `bubbleAside` too.
        Area Measure(const Affine& toScreen);
        /// One bit for each of the parts that come and go, set while it shows.
        int Showing() const;
    };
    static Parts PartsOf(Ref<StunBarHUD> bar);
    static void ShowThroughOthers(const PlayerHandler& character);

    void OnStart() override { StartRoutine(PlaceEachFrame()); }
    void OnDestroy() override;
    Routine PlaceEachFrame();
    void Place();
    std::vector<Label> Gather();
    void GatherMarks(std::vector<Label>& labels, const Ref<Camera>& camera);
    /// Gives where the label shows this frame.
    Area PlaceLabel(Label& label, std::vector<Area>& taken);
    static Choice PlaceOwn(const Label& label, Placement& placed, const std::vector<Area>& taken);
    static std::optional<Vec2> PastTheWay(const Area& block, Vec2 from,
                                          const std::vector<Area>& taken);
    Choice PlaceOther(const Label& label, Placement& placed, const std::vector<Area>& taken);
    /// How much nearer than its own character another one clearly stands to the label at that
    /// shift and scale, in pixels; 0 where none does, and over its own head.
    float NearerOther(const Label& label, Vec2 shift, float scale);
    /// The bodies of the characters whose labels show this frame, found once a label must give way.
    const std::vector<std::pair<ObjectId, Area>>& Bodies();
    void FollowLabel(const Label& label, const Placement& placed);
    /// A label that stands away from its character's head, or nearer another's, shows a line to
    /// its own.
    void TieLabel(const Label& label, const Placement& placed);
    /// The top of each character's capsule on the screen, found once a label may need a tie.
    const std::vector<std::pair<ObjectId, Vec2>>& Heads();
    /// The texts of the HUD's canvases, and its panels and buttons that are drawn over the labels
    /// (the top bar's, the sticks), in pixels.
    std::vector<Area> HudAreas();
    void PlaceNumbers(const std::vector<Label>& labels, std::vector<Area> avoided,
                      std::vector<Area> strong);

    std::unordered_map<ObjectId, Placement> placements;
    std::vector<std::pair<ObjectId, Area>> bodies;
    bool hasBodies = false;
    std::vector<std::pair<ObjectId, Vec2>> heads;
    bool hasHeads = false;
    ObjectId ownCharacter{};
    const std::vector<Label>* gathered = nullptr;
    std::unordered_map<ObjectId, Parts> labelParts;
    /// A floating number: where it started and how far it has stepped aside, in its canvas's
    /// units, and the size of its text within its box.
    struct Floating {
        Ref<Rect> rect;
        Ref<::Label> text;
        /// Made once it first lies on the player's body, where it fades.
        Ref<CanvasGroup> group;
        Vec2 start{0};
        Vec2 shift{0};
        Vec2 boxUnits{1};
        Vec2 textUnits{0};

        static Floating Of(Ref<Entity> number);
    };
    std::unordered_map<ObjectId, Floating> floating;
    /// The HUD's labels, and the outermost of its boxes and pictures, found again as often as the
    /// labels' parts are measured.
    std::vector<Ref<::Label>> hudLabels;
    std::vector<Ref<::Image>> hudPanels;
    /// For each, the panel that it lies within, which stands for it while that one shows; or -1.
    std::vector<int> hudPanelWithin;
    int hudAge = 0;
    /// How many of the areas taken first, before any label, are the HUD's and the screen's edges.
    std::size_t hudAreas = 0;
};
