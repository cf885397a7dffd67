#include "rig/label_watch.h"

#include <cmath>
#include <unordered_map>

#include "arena/hud/nickname.h"
#include "arena/hud/orb_count_hud.h"
#include "arena/hud/stun_bar_hud.h"
#include "arena/hud/world_labels.h"
#include "characters/player_handler.h"
#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/physics/character_controller.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui.h"
#include "meta/emotes/emote_display.h"

namespace {

/// A bar fainter than this, as in a bush, is not seen.
constexpr float kFaintest = 0.05F;
/// Shapes that share no more than this many pixels each way merely touch.
constexpr float kTouch = 1;
/// The labels whose points lie within this share of the screen's height of the player's make the
/// crowd around them, each the more the nearer, wherever the labels were then put.
constexpr float kNear = 0.2F;
/// A label at least this opaque shows at full strength; one fainter than this is hardly seen.
constexpr float kStrong = 0.5F;
constexpr float kSeen = 0.2F;
/// A label stands clearly nearer another character than its own where that one is within this share
/// of the distance to its own.
constexpr float kClearlyNearer = 0.7F;

/// Something drawn over the world: its place on the screen, and which of the world's canvases,
/// counted from the bottom, it belongs to.
struct Shape {
    Area area;
    int layer = 0;
    bool isOwnNumber = false;
    /// A name, bar or candy count of another character's label, and whether at full strength.
    bool isLabel = false;
    bool isStrong = false;
    /// How strongly it shows, from 0 to 1.
    float strength = 1;
};

/// A name, bar, count, number or popup as it shows, and whether its character is on the screen.
struct Part {
    Area area;
    float strength = 1;
    bool isOwnerShown = true;
};

bool Shares(const Area& a, const Area& b) {
    return !a.Intersection(b).Grown(-kTouch).IsEmpty();
}

int LayerOf(const std::vector<Canvas*>& canvases, const Canvas* canvas) {
    return int(std::ranges::find(canvases, canvas) - canvases.begin());
}

/// Each emote bubble that shows, with its balloon.
std::vector<Area> Bubbles() {
    std::vector<Area> areas;
    if (!EmoteDisplay::instance) {
        return areas;
    }
    for (const Ref<EmoteElement>& element : EmoteDisplay::instance->elements) {
        const Ref<Entity> entity = element ? element->GetEntity() : nullptr;
        const std::optional<Area> box =
            entity && entity->IsActive() ? Ui::ScreenArea(entity) : std::nullopt;
        if (!box) {
            continue;
        }
        Area area = *box;
        for (const Ref<Entity>& child : entity->Children()) {
            if (const std::optional<Area> part = Ui::ScreenArea(child)) {
                area = {glm::min(area.min, part->min), glm::max(area.max, part->max)};
            }
        }
        areas.push_back(area);
    }
    return areas;
}

bool AnyShares(const Area& area, const std::vector<Area>& others) {
    return std::ranges::any_of(others, [&](const Area& other) { return Shares(area, other); });
}

/// How strongly an object of a canvas shows: as its canvas is placed and as each group above it
/// fades it.
float ShownAlpha(const Entity& entity) {
    float alpha = 1;
    for (const Entity* step = &entity; step != nullptr; step = step->RawParent()) {
        if (const Ref<CanvasGroup> group = step->Get<CanvasGroup>()) {
            alpha *= group->alpha;
        }
        if (const Ref<Canvas> canvas = step->Get<Canvas>(); canvas && canvas->IsRoot()) {
            return alpha * canvas->Alpha();
        }
    }
    return alpha;
}

/// The HUD's panels and buttons as they show: the top bar's cards, the sticks and the rest. Each
/// box or picture on a canvas of the HUD that is seen counts, but for what belongs to the labels
/// (the candy popups, the emote bubbles) and what covers a good part of the screen, as a flash
/// does.
std::vector<Area> HudPanels(const Ref<Entity>& popups, const std::vector<Area>& bubbles) {
    std::vector<Area> panels;
    const float screen = float(Screen::Size().x) * float(Screen::Size().y);
    // The candy popups rise on the same layer as the arrows that point at a target.
    const std::vector<Ref<OrbCountHUD>> candies = FindAll<OrbCountHUD>(Inactive::Include);
    for (const Canvas* canvas : Canvas::InDrawOrder()) {
        if (canvas->space != Canvas::Space::Screen || canvas->order >= 0) {
            continue;
        }
        for (const Ref<Image>& image : canvas->GetEntity()->GetAllInChildren<Image>()) {
            const Ref<Entity> entity = image->GetEntity();
            const bool draws = image->ShownSprite() || dynamic_cast<const Box*>(image.Get());
            const bool isPopup = popups && entity->IsUnder(popups) &&
                                 std::ranges::any_of(candies, [&](const Ref<OrbCountHUD>& it) {
                                     return it->addRemoveGemAnim &&
                                            entity->IsUnder(it->addRemoveGemAnim->GetEntity());
                                 });
            if (!draws || !image->IsRunning() || isPopup ||
                ShownAlpha(*entity) * image->color.a * image->Tint().a < kSeen) {
                continue;
            }
            const std::optional<Area> area = Ui::ScreenArea(entity);
            if (area && !area->IsEmpty() && area->Width() * area->Height() < screen / 4 &&
                !std::ranges::any_of(bubbles, [&](const Area& bubble) {
                    return bubble.Intersection(*area) == *area;
                })) {
                panels.push_back(*area);
            }
        }
    }
    return panels;
}

/// The parts of the player's own label besides its name and bar that show: the candy count and
/// the charges.
std::vector<Ref<Entity>> OwnExtras(const Canvas& canvas) {
    std::vector<Ref<Entity>> extras;
    const Ref<OrbCountHUD> candy = canvas.GetEntity()->GetInChildren<OrbCountHUD>();
    if (candy && candy->GetEntity()->IsActive()) {
        extras.push_back(candy->GetEntity());
    }
    const Ref<SkillBarHud> charges = canvas.GetEntity()->GetInChildren<SkillBarHud>();
    if (charges && charges->skillBarParent && charges->skillBarParent->IsActive()) {
        extras.push_back(charges->skillBarParent);
    }
    return extras;
}

/// Whether a line or any other shape drawn on the character's label, apart from its bar, reaches
/// the head.
bool IsTiedTo(const PlayerHandler& character, Vec2 head) {
    const Ref<StunBarHUD> bar = character.GetEntity()->GetInChildren<StunBarHUD>();
    const Ref<Canvas> canvas = bar ? bar->GetEntity()->GetInParent<Canvas>() : nullptr;
    if (!canvas) {
        return false;
    }
    constexpr float kReach = 6;
    return std::ranges::any_of(
        canvas->GetEntity()->GetAllInChildren<Image>(), [&](const Ref<Image>& image) {
            const std::optional<Area> area = Ui::ScreenArea(image->GetEntity());
            return !image->GetEntity()->IsUnder(bar->GetEntity()) && area &&
                   ShownAlpha(*image->GetEntity()) * image->color.a >= kSeen &&
                   area->Grown(kReach).Contains(head);
        });
}

}  // namespace

LabelWatch::Most LabelWatch::Update(const PlayerHandler& player, int frame) {
    const Ref<StunBarHUD> ownBar = player.GetEntity()->GetInChildren<StunBarHUD>();
    const Ref<Entity> bar = ownBar ? ownBar->GetEntity() : nullptr;
    const Ref<Canvas> ownCanvas = bar ? bar->GetInParent<Canvas>() : nullptr;
    const Ref<Entity> nameAt = player.Get<NickNameUI::NicknameTarget>()
                                   ? player.Get<NickNameUI::NicknameTarget>()->target
                                   : nullptr;
    const Ref<Label> name = nameAt ? nameAt->GetInChildren<Label>() : nullptr;
    const std::optional<Area> barArea = bar && bar->IsActive() ? Ui::ScreenArea(bar) : std::nullopt;
    const std::optional<Area> nameArea = name ? Ui::TextArea(*name) : std::nullopt;
    if (!ownCanvas || !ownCanvas->IsRunning() || !ownCanvas->ToScreen() || !barArea) {
        return {};
    }

    const std::vector<Canvas*> canvases = Canvas::InDrawOrder();
    const int ownLayer = LayerOf(canvases, ownCanvas.Get());
    std::vector<Shape> shapes;
    // Every name, bar and count at full strength, the player's own too, and every number and popup.
    std::vector<Area> labelParts{*barArea};
    std::vector<Area> numbers;
    std::vector<Area> hudTexts;
    // The names, bars and counts of each of the others' labels at full strength, by its canvas,
    // as far as they are on the screen.
    std::unordered_map<const Canvas*, std::vector<Area>> othersParts;
    const Area screen{Vec2(0), Vec2(Screen::Size())};
    const Ref<Camera> camera = Camera::Main();
    const auto addPart = [&](const Canvas* canvas, const Area& part) {
        const Area shown = part.Intersection(screen);
        if (!shown.IsEmpty()) {
            othersParts[canvas].push_back(shown);
        }
    };
    if (nameArea) {
        labelParts.push_back(*nameArea);
    }
    // The whole of the player's own label, which nothing may lie on: the name and bar, and the
    // candy count and the charges while they show.
    std::vector<Area> ownParts{*barArea};
    if (nameArea) {
        ownParts.push_back(*nameArea);
    }
    for (const Ref<Entity>& part : OwnExtras(*ownCanvas)) {
        if (const std::optional<Area> area = Ui::ScreenArea(part)) {
            ownParts.push_back(*area);
        }
    }
    const auto isNumberOf = [](const Canvas& canvas, const Label& label) {
        const Ref<StunBarHUD> bar = canvas.GetEntity()->GetInChildren<StunBarHUD>();
        return bar && std::ranges::any_of(bar->FloatingTexts(), [&](const Ref<Entity>& number) {
                   return label.GetEntity()->Parent() == number;
               });
    };
    // The popups that rise over the characters, on a canvas of the screen over all of the world's.
    const Ref<Entity> popups = FindTagged("CanvasAnimated");
    // Whether each character shows on the screen, by the canvas of its label.
    // What is not a character's, as a crate's label, shows where its canvas's point does.
    std::unordered_map<const Canvas*, bool> ownerShown;
    for (const Canvas* canvas : canvases) {
        if (canvas->space != Canvas::Space::World) {
            continue;
        }
        const Ref<PlayerHandler> character = canvas->GetEntity()->GetInParent<PlayerHandler>();
        const Vec2 point = camera->WorldToScreen(canvas->Position());
        const bool isShown =
            character ? !WorldLabels::BodyOnScreen(*character).Intersection(screen).IsEmpty()
                      : screen.Contains(point);
        ownerShown[canvas] = isShown;
    }
    std::vector<Part> parts;
    for (const Ref<Label>& label : Ui::VisibleLabels()) {
        const Ref<Canvas> canvas = label->GetEntity()->GetInParent<Canvas>();
        const std::optional<Area> area = Ui::TextArea(*label);
        if (!area) {
            continue;
        }
        const float shown = ShownAlpha(*label->GetEntity()) * label->color.a * label->Tint().a;
        if (popups && label->GetEntity()->IsUnder(popups)) {
            shapes.push_back({*area, int(canvases.size())});
            numbers.push_back(*area);
            // It stays where it rose, whoever has gone since.
            parts.push_back({*area, shown});
            continue;
        }
        if (canvas && canvas->space == Canvas::Space::World) {
            parts.push_back({*area, shown, ownerShown[canvas.Get()]});
        }
        if (canvas && canvas->space == Canvas::Space::Screen && canvas->order < 0) {
            hudTexts.push_back(*area);
        }
        if (!canvas || canvas->space != Canvas::Space::World || label == name) {
            continue;
        }
        const bool isNumber = isNumberOf(*canvas, *label);
        const Ref<CanvasGroup> group = canvas->GetEntity()->Get<CanvasGroup>();
        const float alpha = canvas->Alpha() * (group ? group->alpha : 1);
        // A number fades on its own too, as it rises and where it lies on the player's body.
        const Ref<CanvasGroup> numberGroup =
            isNumber ? label->GetEntity()->Parent()->Get<CanvasGroup>() : nullptr;
        const float strength = alpha * label->color.a * (numberGroup ? numberGroup->alpha : 1);
        if (isNumber) {
            numbers.push_back(*area);
        } else if (alpha >= kStrong) {
            labelParts.push_back(*area);
            if (canvas != ownCanvas && canvas->GetEntity()->GetInChildren<StunBarHUD>()) {
                addPart(canvas.Get(), *area);
            }
        }
        if (canvas == ownCanvas && !isNumber) {
            continue;
        }
        shapes.push_back({*area, LayerOf(canvases, canvas.Get()), isNumber && canvas == ownCanvas,
                          !isNumber, alpha >= kStrong, isNumber ? strength : alpha});
    }
    float crowd = 0;
    const Vec2 ownPoint = camera->WorldToScreen(ownCanvas->Position());
    for (const Canvas* canvas : canvases) {
        const Ref<StunBarHUD> other = canvas->GetEntity()->GetInChildren<StunBarHUD>();
        const Ref<CanvasGroup> group = canvas->GetEntity()->Get<CanvasGroup>();
        const bool isSeen = canvas->Alpha() > 0 && (!group || group->alpha >= kFaintest);
        if (canvas == ownCanvas.Get() || canvas->space != Canvas::Space::World || !other ||
            !isSeen) {
            continue;
        }
        if (const std::optional<Area> area = Ui::ScreenArea(other->GetEntity())) {
            const float alpha = canvas->Alpha() * (group ? group->alpha : 1);
            parts.push_back({*area, alpha, ownerShown[canvas]});
            shapes.push_back(
                {*area, LayerOf(canvases, canvas), false, true, alpha >= kStrong, alpha});
            if (alpha >= kStrong) {
                labelParts.push_back(*area);
                addPart(canvas, *area);
            }
        }
        const Vec2 point = camera->WorldToScreen(canvas->Position());
        crowd += std::max(0.0F, 1 - Distance(point, ownPoint) / (kNear * float(Screen::Size().y)));
    }
    // The bars, timers and pictures that objects carry over them, as a coil's timer or a launch
    // pad's charge, count as the characters' labels do. Their texts are among the labels above.
    std::vector<Area> objectMarks;
    for (const Canvas* canvas : canvases) {
        if (canvas->space != Canvas::Space::World ||
            canvas->GetEntity()->GetInChildren<StunBarHUD>(Inactive::Include)) {
            continue;
        }
        for (const Ref<Image>& image : canvas->GetEntity()->GetAllInChildren<Image>()) {
            const bool draws = image->ShownSprite() || dynamic_cast<const Box*>(image.Get());
            const float strength = ShownAlpha(*image->GetEntity()) * image->color.a;
            const std::optional<Area> area = draws && image->IsRunning() && strength >= kFaintest
                                                 ? Ui::ScreenArea(image->GetEntity())
                                                 : std::nullopt;
            if (!area || area->IsEmpty()) {
                continue;
            }
            parts.push_back({*area, strength, ownerShown[canvas]});
            shapes.push_back(
                {*area, LayerOf(canvases, canvas), false, true, strength >= kStrong, strength});
            objectMarks.push_back(*area);
            if (strength >= kStrong) {
                labelParts.push_back(*area);
                addPart(canvas, *area);
            }
        }
    }

    // Another's label that has given way, at full strength, and stands clearly nearer some third
    // character than its own reads as that one's. The player's own character is not counted: its
    // own label, in its own colour, always stands over it.
    std::vector<std::pair<const PlayerHandler*, Area>> bodies;
    std::vector<std::pair<const PlayerHandler*, Area>> strongLabels;
    // The top of each one's capsule, where a player looks for its name, and the middle of each
    // name that has given way, at full strength.
    std::vector<std::pair<const PlayerHandler*, Vec2>> heads;
    std::vector<std::pair<const PlayerHandler*, Vec2>> names;
    for (const Canvas* canvas : canvases) {
        const Ref<PlayerHandler> character = canvas->space == Canvas::Space::World
                                                 ? canvas->GetEntity()->GetInParent<PlayerHandler>()
                                                 : nullptr;
        const Ref<StunBarHUD> other =
            character ? canvas->GetEntity()->GetInChildren<StunBarHUD>() : nullptr;
        if (!other || canvas == ownCanvas.Get()) {
            continue;
        }
        // One hidden, as in a bush, is not there for a label to be taken as its.
        const Ref<CanvasGroup> group = canvas->GetEntity()->Get<CanvasGroup>();
        const Area characterBody = WorldLabels::BodyOnScreen(*character);
        if (!characterBody.IsEmpty() && (!group || group->alpha >= kFaintest)) {
            bodies.emplace_back(character.Get(), characterBody);
            if (const Ref<CharacterController> capsule = character->Get<CharacterController>()) {
                const Bounds bounds = capsule->WorldBounds();
                const Vec3 top{(bounds.min.x + bounds.max.x) / 2, bounds.max.y,
                               (bounds.min.z + bounds.max.z) / 2};
                heads.emplace_back(character.Get(), Vec2(camera->WorldToScreen(top)));
            }
        }
        const std::optional<Area> otherBar = Ui::ScreenArea(other->GetEntity());
        // Only a label that has given way: one over its own head reads as its own.
        const std::optional<Affine> placed = canvas->ToScreen();
        const bool hasMoved =
            placed && Distance(placed->origin, Vec2(camera->WorldToScreen(canvas->Position()))) > 2;
        if (canvas->Alpha() * (group ? group->alpha : 1) < kStrong || !otherBar || !hasMoved) {
            continue;
        }
        Area label = *otherBar;
        const Ref<NickNameUI::NicknameTarget> nick = character->Get<NickNameUI::NicknameTarget>();
        const Ref<Label> otherName =
            nick && nick->target ? nick->target->GetInChildren<Label>() : nullptr;
        if (const std::optional<Area> text = otherName ? Ui::TextArea(*otherName) : std::nullopt) {
            label = {glm::min(label.min, text->min), glm::max(label.max, text->max)};
            names.emplace_back(character.Get(), text->Center());
        }
        strongLabels.emplace_back(character.Get(), label);
    }
    const auto away = [](const Area& from, Vec2 point) {
        return Length(glm::max(glm::max(from.min - point, point - from.max), Vec2(0)));
    };
    const bool isMisread = std::ranges::any_of(strongLabels, [&](const auto& it) {
        const auto own =
            std::ranges::find(bodies, it.first, &std::pair<const PlayerHandler*, Area>::first);
        if (own == bodies.end()) {
            return false;
        }
        const float toOwn = away(own->second, it.second.Center());
        return std::ranges::any_of(bodies, [&](const auto& body) {
            return body.first != it.first &&
                   away(body.second, it.second.Center()) < kClearlyNearer * toOwn;
        });
    });

    // Measured from where things are drawn alone, whatever rule the layout follows: a name that
    // has given way stands nearer another character's head than its own; and whether a line
    // drawn on its label then reaches its own head, which ties it to its own. How much nearer, in
    // pixels, the worst of them stands.
    float nearerBy = 0;
    bool isUntied = false;
    for (const auto& [whose, centre] : names) {
        const auto own =
            std::ranges::find(heads, whose, &std::pair<const PlayerHandler*, Vec2>::first);
        bool isNearer = false;
        for (const auto& [other, head] : heads) {
            if (own != heads.end() && other != whose) {
                const float by = Distance(own->second, centre) - Distance(head, centre);
                nearerBy = std::max(nearerBy, by);
                isNearer |= by > 0;
            }
        }
        isUntied |= isNearer && !IsTiedTo(*whose, own->second);
    }
    const bool isNameNearerAnother = nearerBy > 0;

    // Two of the others' labels at full strength printed over each other.
    bool isOverprinted = false;
    for (auto one = othersParts.begin(); one != othersParts.end() && !isOverprinted; ++one) {
        for (auto other = std::next(one); other != othersParts.end() && !isOverprinted; ++other) {
            isOverprinted = std::ranges::any_of(
                one->second, [&](const Area& part) { return AnyShares(part, other->second); });
        }
    }

    bool isCovered = false;
    bool isTouched = false;
    bool isBodyCovered = false;
    bool isBodyCrossed = false;
    bool isNumberOnBody = false;
    const Area body = WorldLabels::BodyOnScreen(player);
    for (const Shape& shape : shapes) {
        const bool hits = AnyShares(shape.area, ownParts);
        isTouched |= hits;
        isCovered |= hits && (shape.layer > ownLayer || shape.isOwnNumber);
        const bool onBody = Shares(shape.area, body);
        isBodyCovered |= shape.isLabel && shape.isStrong && onBody;
        isBodyCrossed |= shape.isLabel && shape.strength >= kSeen && onBody;
        isNumberOnBody |= !shape.isLabel && shape.strength >= kStrong && onBody;
    }
    const bool isObjectOnOwn = std::ranges::any_of(
        objectMarks, [&](const Area& mark) { return AnyShares(mark, ownParts); });
    const bool isBubbleOver = std::ranges::any_of(Bubbles(), [&](const Area& bubble) {
        return AnyShares(bubble, labelParts) || AnyShares(bubble, numbers);
    });
    const bool isUnderHud = std::ranges::any_of(
        labelParts, [&](const Area& part) { return AnyShares(part, hudTexts); });

    // Whatever shows of a character on the screen shows whole: not cut by the screen's edge nor
    // by the HUD's panels and buttons, which are drawn over it. Of one off the screen, nothing
    // shows.
    parts.push_back({*barArea, ShownAlpha(*bar), ownerShown[ownCanvas.Get()]});
    const std::vector<Area> panels = HudPanels(popups, Bubbles());
    bool isCutAtEdge = false;
    bool isUnderPanel = false;
    bool isOwnerOffScreen = false;
    int cut = 0;
    for (const Part& part : parts) {
        if (part.strength < kSeen || part.area.Intersection(screen).Grown(-kTouch).IsEmpty()) {
            continue;
        }
        const Area inner = part.area.Grown(-kTouch);
        const bool isAtEdge = part.isOwnerShown && inner.Intersection(screen) != inner;
        const bool isUnder = part.isOwnerShown && AnyShares(part.area, panels);
        isOwnerOffScreen |= !part.isOwnerShown;
        isCutAtEdge |= isAtEdge;
        isUnderPanel |= isUnder;
        cut += isAtEdge || isUnder || !part.isOwnerShown ? 1 : 0;
    }
    // The player's own label above all: nothing of it cut, by an edge or by the HUD.
    const bool isOwnCut =
        ShownAlpha(*bar) >= kSeen && std::ranges::any_of(ownParts, [&](const Area& part) {
            const Area inner = part.Grown(-kTouch);
            return inner.Intersection(screen) != inner || AnyShares(part, panels);
        });
    ++framesSeen;
    framesOwnCut += isOwnCut ? 1 : 0;
    framesCovered += isCovered ? 1 : 0;
    framesTouched += isTouched ? 1 : 0;
    framesObjectOnOwn += isObjectOnOwn ? 1 : 0;
    framesBodyCovered += isBodyCovered ? 1 : 0;
    framesBodyCrossed += isBodyCrossed ? 1 : 0;
    framesNumberOnBody += isNumberOnBody ? 1 : 0;
    framesBubbleOver += isBubbleOver ? 1 : 0;
    framesUnderHud += isUnderHud ? 1 : 0;
    framesMisread += isMisread ? 1 : 0;
    framesOverprinted += isOverprinted ? 1 : 0;
    framesNameNearerAnother += isNameNearerAnother ? 1 : 0;
    framesUntied += isUntied ? 1 : 0;
    framesCutAtEdge += isCutAtEdge ? 1 : 0;
    framesUnderPanel += isUnderPanel ? 1 : 0;
    framesCut += isCutAtEdge || isUnderPanel ? 1 : 0;
    framesOwnerOffScreen += isOwnerOffScreen ? 1 : 0;
    const Most most{crowd > mostCrowded, cut > mostCut, nearerBy > mostNearerBy,
                    isObjectOnOwn && framesObjectOnOwn == 1};
    if (most.objectOnOwn) {
        objectOnOwnFrame = frame;
    }
    if (most.nearer) {
        mostNearerBy = nearerBy;
        mostNearerFrame = frame;
    }
    mostCrowded = std::max(mostCrowded, crowd);
    if (most.cut) {
        mostCut = cut;
        mostCutFrame = frame;
    }
    return most;
}

Bundle LabelWatch::Report() const {
    const auto share = [this](int frames) {
        // To a thousandth of a percent, so that a few frames in a match still show.
        return framesSeen == 0 ? 0.0 : std::round(1e5 * frames / framesSeen) / 1e5;
    };
    return Bundle::Of({{"frames", framesSeen},
                       {"coveredShare", share(framesCovered)},
                       {"touchedShare", share(framesTouched)},
                       {"objectOnOwnShare", share(framesObjectOnOwn)},
                       {"objectOnOwnFrame", objectOnOwnFrame},
                       {"bodyCoveredShare", share(framesBodyCovered)},
                       {"bodyCrossedShare", share(framesBodyCrossed)},
                       {"numberOnBodyShare", share(framesNumberOnBody)},
                       {"bubbleOverShare", share(framesBubbleOver)},
                       {"underHudShare", share(framesUnderHud)},
                       {"nearerAnotherShare", share(framesMisread)},
                       {"overprintedShare", share(framesOverprinted)},
                       {"nameNearerAnotherHeadShare", share(framesNameNearerAnother)},
                       {"untiedShare", share(framesUntied)},
                       {"cutShare", share(framesCut)},
                       {"cutAtEdgeShare", share(framesCutAtEdge)},
                       {"underHudPanelShare", share(framesUnderPanel)},
                       {"ownerOffScreenShare", share(framesOwnerOffScreen)},
                       {"ownCutShare", share(framesOwnCut)},
                       {"mostCrowded", std::round(mostCrowded * 100) / 100},
                       {"mostNearerBy", std::round(mostNearerBy)},
                       {"mostNearerFrame", mostNearerFrame},
                       {"mostCut", mostCut},
                       {"mostCutFrame", mostCutFrame}});
}
