#include "arena/hud/world_labels.h"

#include <algorithm>
#include <unordered_map>

#include "arena/hud/nickname.h"
#include "arena/hud/orb_count_hud.h"
#include "arena/hud/powerup_huds.h"
#include "arena/hud/stun_bar_hud.h"
#include "arena/spawning/ground_indicator.h"
#include "characters/player_handler.h"
#include "characters/player_handler_extension.h"
#include "characters/powerup_handler.h"
#include "engine/animation/animator.h"
#include "engine/content/register.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/character_controller.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"
#include "engine/render/show_through.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "engine/ui/ui.h"

REGISTER(WorldLabels)

namespace {

std::vector<Ref<StunBarHUD>> registered;
/// An emote bubble that shows, whose character it speaks for, and its place as authored.
struct Speech {
    Ref<Rect> rect;
    Ref<Entity> owner;
    Vec2 start{0};
};
std::vector<Speech> speeches;
bool laysOutUndrawn = false;
Area ownBody;
/// Where the player's own label stands this frame.
Area ownLabel;

/// The player's own label steps up (and a few down) in canvas units, in this order.
constexpr float kStep = 16;
constexpr float kRises[] = {0, 1, 2, -1, 3, 4, -2, 5, 6};
/// Steps further, down and up in turn, that it takes only to clear a text of the HUD.
constexpr int kFurtherOwnRises = 8;
float RiseOf(int index) {
    const int rises = int(std::size(kRises));
    if (index < rises) {
        return kRises[index];
    }
    const int further = index - rises;
    return further % 2 == 0 ? -3.0F - float(further / 2) : 7.0F + float(further / 2);
}
/// Another's label, where no place is free at full size, looks again this much smaller and fainter.
constexpr float kShrunk = 0.8F;
constexpr float kShrunkAlpha = 0.7F;
/// How far another's label goes to find room, in its own widths aside and heights up or down,
/// unless it clears a text of the HUD; and how many things in its way it passes in one direction.
constexpr float kFurthestAside = 1.3F;
constexpr float kFurthestUp = 3;
constexpr int kSweepSteps = 6;
/// A place at the smaller size is taken only where it is this many canvas units nearer than any at
/// full size.
constexpr float kShrinkCost = 1000;
/// A place clearly nearer another character than the label's own counts as this much further, and
/// more by how much nearer that other stands, so that a label reads as someone else's only where
/// nothing else is free.
constexpr float kNearerOtherCost = 10000;
/// Another character is clearly nearer a label where it stands within this share of the distance
/// to the label's own.
constexpr float kClearlyNearer = 0.7F;
/// Where even those find no room, the label shows this small and faint where it covers least; and
/// fainter still across the player's body, which counts as this many square pixels covered.
constexpr float kSmallest = 0.65F;
constexpr float kFaintAlpha = 0.35F;
constexpr float kAcrossBodyAlpha = 0.12F;
constexpr float kBodyCost = 1e7F;
/// Seconds that a lower place must stay free before a label moves back down to it.
constexpr float kSettleSeconds = 0.3F;
/// How quickly what is shown follows where a label is put, per second.
constexpr float kFollowRate = 20;
/// Pixels by which two shapes may touch without either covering the other.
constexpr float kTouch = 1;
/// A floating number steps aside by this many pixels at a time, at most this many times.
constexpr float kNumberStep = 14;
constexpr int kNumberSteps = 8;
/// To keep off the player's body it goes as far as this.
constexpr int kNumberStepsOffBody = 16;
/// Pixels that a floating number keeps from the others, so that two never read as one.
constexpr float kNumberMargin = 4;
/// A floating number left on the player's body shows this faint, so that a flurry of them does not
/// hide it.
constexpr float kNumberOnBodyAlpha = 0.2F;
/// Canvas units between an emote bubble and the name beside it.
constexpr float kBubbleMargin = 6;
/// A label's parts are measured again this often, in frames, and whenever its name changes or one
/// of its parts that come and go (the candy count, the power packs, a notice) shows or hides.
constexpr int kRemeasureFrames = 30;
constexpr int kRemeasureComingFrames = 6;
/// Pixels that another's label keeps from what it steps past.
constexpr float kClearance = 4;
/// A label at least this opaque shows at full strength: numbers keep off it above all.
constexpr float kStrong = 0.5F;
/// A label faded below this by a bush is not there for anyone to make way for.
constexpr float kUnseen = 0.05F;
/// A panel of the HUD fainter than this does not hide what lies under it; one that covers more than
/// this share of the screen, as a flash does, is not a panel.
constexpr float kPanelSeen = 0.2F;
constexpr float kPanelMostOfScreen = 0.25F;
/// How far past the screen's edges the areas reach that keep labels inside it, in pixels.
constexpr float kBeyondScreen = 1e5F;
/// A label whose name and bar stand more than this many canvas units further from its character's
/// head than they do over it is tied to it by a line this many units thick, which stops this many
/// short of the head.
constexpr float kTieFrom = 40;
constexpr float kTieWidth = 5;
constexpr float kTieShort = 4;
/// How strongly the player's own character shows through what stands in front of it.
constexpr float kShownThroughAlpha = 0.8F;

bool Overlaps(const Area& a, const Area& b) {
    const Area both = a.Intersection(b.Grown(-kTouch));
    return !both.IsEmpty();
}

bool OverlapsAny(const Area& area, const std::vector<Area>& others) {
    return std::ranges::any_of(others, [&](const Area& other) { return Overlaps(area, other); });
}

float OverlapOf(const Area& area, const std::vector<Area>& others) {
    float sum = 0;
    for (const Area& other : others) {
        const Area both = area.Intersection(other);
        sum += both.IsEmpty() ? 0 : both.Width() * both.Height();
    }
    return sum;
}

Area Unite(const Area& a, const Area& b) {
    if (a.IsEmpty()) {
        return b;
    }
    return b.IsEmpty() ? a : Area{glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

Area InkOf(const ::Label& label) {
    return Ui::TextArea(label).value_or(Area{});
}

/// The power packs while any shows, and the notices of a pickup while they rise; null for each
/// that does not show.
std::array<Ref<Entity>, 3> PowerupParts(const PowerupHandler& powerups) {
    const auto showing = [](const Ref<Entity>& entity) {
        return entity && entity->IsActive() ? entity : nullptr;
    };
    Ref<Entity> packs = powerups.hud ? powerups.hud->GetEntity() : nullptr;
    const bool anyPack = packs && std::ranges::any_of(packs->RawChildren(), [](const Entity* it) {
                             return it->IsActiveSelf();
                         });
    return {showing(anyPack ? packs : nullptr), showing(powerups.powerupPickupHud),
            showing(powerups.goldPickupHud)};
}

Area AreaOf(Ref<Entity> entity) {
    if (!entity || !entity->IsActive()) {
        return {};
    }
    return Ui::ScreenArea(entity).value_or(Area{});
}

float Approach(float shown, float target, float rate) {
    return shown + (target - shown) * rate;
}

/// What lies past each of the screen's edges, taken like any other place, so that what is placed
/// shows whole.
std::array<Area, 4> BeyondTheScreen() {
    const Vec2 size = Vec2(Screen::Size());
    const float far = kBeyondScreen;
    return {
        Area{{-far, -far}, {0, size.y + far}}, Area{{size.x, -far}, {size.x + far, size.y + far}},
        Area{{-far, -far}, {size.x + far, 0}}, Area{{-far, size.y}, {size.x + far, size.y + far}}};
}

/// Whether any of the capsule that the character moves in, above its floor, is on the screen.
bool IsOnScreen(const PlayerHandler& character, const Camera& camera) {
    const Ref<CharacterController> capsule = character.Get<CharacterController>();
    if (!capsule) {
        return true;
    }
    // Above the floor that it stands on, as the body is measured.
    const Bounds bounds = capsule->WorldBounds();
    const float floor = std::max(bounds.min.y, character.Position().y);
    Area area{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 point{(corner & 1) != 0 ? bounds.max.x : bounds.min.x,
                         (corner & 2) != 0 ? bounds.max.y : floor,
                         (corner & 4) != 0 ? bounds.max.z : bounds.min.z};
        const Vec3 pixel = camera.WorldToScreen(point);
        if (pixel.z <= 0) {
            return false;
        }
        area.min = glm::min(area.min, Vec2(pixel));
        area.max = glm::max(area.max, Vec2(pixel));
    }
    return !area.Intersection({Vec2(0), Vec2(Screen::Size())}).IsEmpty();
}

}  // namespace

/// One character's label as this frame found it, before it was placed.
struct WorldLabels::Label {
    /// Where it was put is kept by this: its bar's, or an object's canvas's.
    ObjectId key{};
    /// Null for the bars and timers that an object carries, which have no health bar.
    Ref<StunBarHUD> bar;
    /// Whose it is; null for a crate's.
    Ref<PlayerHandler> character;
    /// Others on the same canvas.
    std::vector<Ref<StunBarHUD>> moreBars;
    Ref<Canvas> canvas;
    bool isOwn = false;
    /// Whether its character is off the screen, where nothing of its label shows.
    bool isOffScreen = false;
    float distance = 0;
    /// The canvas's point on the screen, about which the label shrinks.
    Vec2 point{0};
    /// Name, bar and candy count together, in screen pixels, as they stand unmoved; and the name
    /// and bar alone, by which a player tells whose it is.
    Area block;
    Area core;
    Area name;
    /// The player's own body, which the others' labels keep off; empty for theirs.
    Area body;
    /// The emote bubble that shows with it, if any, that bubble's place as authored, and how far
    /// in pixels it stands aside from there to keep off the name.
    Ref<Rect> bubble;
    Vec2 bubbleStart{0};
    Vec2 bubbleAside{0};
};

void WorldLabels::Register(Ref<StunBarHUD> bar) {
    registered.push_back(bar);
}

void WorldLabels::Unregister(const StunBarHUD* bar) {
    std::erase_if(registered, [bar](const Ref<StunBarHUD>& it) { return it.Get() == bar; });
}

void WorldLabels::RegisterBubble(Ref<Rect> bubble, Ref<Entity> owner) {
    UnregisterBubble(bubble.Get());
    speeches.push_back({bubble, owner, bubble->AnchoredPosition()});
}

void WorldLabels::UnregisterBubble(const Rect* bubble) {
    std::erase_if(speeches, [bubble](const Speech& it) {
        const bool isIt = it.rect.Get() == bubble;
        if (isIt) {
            it.rect->SetAnchoredPosition(it.start);
        }
        return isIt;
    });
}

Area WorldLabels::OwnBody() {
    return ownBody;
}

namespace {

/// A box around the shapes of each part of the model, in the part's own space.
struct PartBox {
    Vec3 low{0};
    Vec3 high{0};
};
const std::vector<std::optional<PartBox>>& BoxesOfParts(const Model& model) {
    static std::unordered_map<ObjectId, std::vector<std::optional<PartBox>>> known;
    std::vector<std::optional<PartBox>>& boxes = known[model.Id()];
    if (boxes.empty()) {
        for (const Model::Part& part : model.parts) {
            std::optional<PartBox> box;
            for (const Shape& shape : part.shapes) {
                const Vec3 size = glm::abs(shape.size * shape.scale);
                const float across = std::max({size.x, size.y, size.z});
                // A spike stands on its position; the solids are centred on theirs. Turned, a
                // shape stays within its widest size.
                const float half = shape.kind == Shape::Kind::Spike ? across : across / 2;
                Vec3 low = shape.position - half;
                Vec3 high = shape.position + half;
                if (shape.mirror) {
                    low.x = std::min(low.x, -high.x);
                    high.x = std::max(high.x, -shape.position.x + half);
                }
                box = box ? PartBox{glm::min(box->low, low), glm::max(box->high, high)}
                          : PartBox{low, high};
            }
            boxes.push_back(box);
        }
    }
    return boxes;
}

Ref<Entity> ChildNamed(const Entity& parent, const std::string& name) {
    const auto found = std::ranges::find(parent.RawChildren(), name, &Entity::name);
    return found == parent.RawChildren().end() ? nullptr : *found;
}

}  // namespace

/// Arms and hat included, as it squashes, stretches and tumbles.
Area WorldLabels::BodyOnScreen(const PlayerHandler& character) {
    const Ref<CharacterController> capsule = character.Get<CharacterController>();
    const Ref<Camera> camera = Camera::Main();
    if (!capsule || !camera) {
        return {};
    }
    Area area{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    bool isBehind = false;
    const auto add = [&](const Mat4& pose, Vec3 low, Vec3 high) {
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 point{(corner & 1) != 0 ? high.x : low.x, (corner & 2) != 0 ? high.y : low.y,
                             (corner & 4) != 0 ? high.z : low.z};
            const Vec3 pixel = camera->WorldToScreen(Vec3(pose * Vec4(point, 1)));
            isBehind |= pixel.z <= 0;
            area.min = glm::min(area.min, Vec2(pixel));
            area.max = glm::max(area.max, Vec2(pixel));
        }
    };
    const Bounds bounds = capsule->WorldBounds();
    add(Mat4(1), {bounds.min.x, std::max(bounds.min.y, character.Position().y), bounds.min.z},
        bounds.max);
    const Ref<MeshRenderer> body =
        character.model ? character.model->GetInChildren<MeshRenderer>() : nullptr;
    if (body && body->model && body->IsEnabled()) {
        const std::vector<Model::Part>& parts = body->model->parts;
        const std::vector<std::optional<PartBox>>& boxes = BoxesOfParts(*body->model);
        std::vector<Ref<Entity>> objects{body->GetEntity()};
        for (size_t part = 1; part < parts.size(); ++part) {
            // A part that does not show hides those that hang from it.
            const Ref<Entity>& parent = objects[parts[part].parent];
            const Ref<Entity> object = parent ? ChildNamed(*parent, parts[part].name) : nullptr;
            objects.push_back(object && object->IsActive() ? object : nullptr);
        }
        for (size_t part = 0; part < parts.size(); ++part) {
            if (objects[part] && boxes[part]) {
                add(objects[part]->WorldMatrix(), boxes[part]->low, boxes[part]->high);
            }
        }
    }
    return isBehind ? Area{} : area;
}

void WorldLabels::LayOutUndrawnFrames(bool isOn) {
    laysOutUndrawn = isOn;
    // The characters' bodies, which the labels keep off and show with, are posed as if drawn.
    Animator::PoseCosmeticUndrawn(isOn);
}

void WorldLabels::OnDestroy() {
    placements.clear();
    labelParts.clear();
    ownBody = {};
    ownLabel = {};
}

Routine WorldLabels::PlaceEachFrame() {
    co_await EndOfFrame();
    Place();
    // Started anew in the next frame's turn of routines, after the objects' own updates, it comes
    // after whatever else waits for that frame's end, such as a blink or a portal that puts a
    // character where it lands.
    co_await NextFrame();
    StartRoutine(PlaceEachFrame());
}

void WorldLabels::Place() {
    // Without a display no frame is drawn.
    if (!Display::Current() && !laysOutUndrawn) {
        return;
    }
    std::erase_if(labelParts, [](const auto& it) { return !it.second.bar; });
    std::vector<Label> labels = Gather();
    std::erase_if(placements, [&](const auto& it) {
        return !labelParts.contains(it.first) &&
               std::ranges::find(labels, it.first, &Label::key) == labels.end();
    });
    // The HUD's texts and panels, and what lies past the screen's edges, are taken before any
    // label; the player's body once their own is placed.
    std::vector<Area> taken = HudAreas();
    for (const Area& beyond : BeyondTheScreen()) {
        taken.push_back(beyond);
    }
    hudAreas = taken.size();
    // Where they show while they ease to where they are put, at full strength; numbers keep off
    // those above all.
    std::vector<Area> strong = taken;
    ownBody = {};
    ownLabel = {};
    bodies.clear();
    hasBodies = false;
    heads.clear();
    hasHeads = false;
    ownCharacter = {};
    gathered = &labels;
    int order = int(labels.size());
    for (Label& label : labels) {
        // A character off the screen shows nothing of its label, which comes back gradually; it
        // is still there for a label near the edge not to read as its.
        if (label.isOffScreen) {
            placements[label.key] = {.alpha = 0};
            label.canvas->SetScreenPlacement(Vec2(0), 1, 0);
            continue;
        }
        const Area shown = PlaceLabel(label, taken);
        ownLabel = label.isOwn ? shown : ownLabel;
        if (label.canvas->Alpha() >= kStrong) {
            strong.push_back(shown);
        }
        if (!label.body.IsEmpty()) {
            taken.push_back(label.body);
            ownBody = label.body;
        }
        // The first placed is drawn over the rest.
        label.canvas->order = order--;
    }
    gathered = nullptr;
    std::vector<Area> all = taken;
    all.insert(all.end(), strong.begin(), strong.end());
    PlaceNumbers(labels, std::move(all), std::move(strong));
}

std::vector<Area> WorldLabels::HudAreas() {
    if (--hudAge < 0) {
        hudAge = kRemeasureFrames;
        hudLabels.clear();
        hudPanels.clear();
        // The popups over the counts are placed as numbers are.
        const Ref<Entity> popups = FindTagged("CanvasAnimated");
        for (const Canvas* canvas : Canvas::InDrawOrder()) {
            if (canvas->space != Canvas::Space::Screen || canvas->order >= 0) {
                continue;
            }
            for (const Ref<::Label>& label :
                 canvas->GetEntity()->GetAllInChildren<::Label>(Inactive::Include)) {
                if (!popups || !label->GetEntity()->IsUnder(popups)) {
                    hudLabels.push_back(label);
                }
            }
            // The candy popups are placed as numbers are, but the rest of their layer, as the
            // arrows that point at a target, is the HUD's.
            const auto isPopup = [&](const Entity& entity) {
                return popups && entity.IsUnder(popups) &&
                       std::ranges::any_of(labelParts, [&](const auto& it) {
                           const Ref<OrbCountHUD>& candy = it.second.candy;
                           return candy && candy->addRemoveGemAnim &&
                                  entity.IsUnder(candy->addRemoveGemAnim->GetEntity());
                       });
            };
            for (const Ref<::Image>& image :
                 canvas->GetEntity()->GetAllInChildren<::Image>(Inactive::Include)) {
                if (!isPopup(*image->GetEntity())) {
                    hudPanels.push_back(image);
                }
            }
        }
        // A picture that lies within another panel, as where it was last laid out, adds nothing
        // to it while that one shows; but one within a backdrop that covers much of the screen
        // stands for itself. The panels come before what lies within them.
        const Vec2 screenSize = Vec2(Screen::Size());
        std::unordered_map<const Entity*, std::pair<Area, int>> areas;
        for (int index = 0; index < int(hudPanels.size()); ++index) {
            const Ref<Entity> entity = hudPanels[index]->GetEntity();
            areas[entity.Get()] = {Ui::ScreenArea(entity).value_or(Area{}), index};
        }
        hudPanelWithin.assign(hudPanels.size(), -1);
        for (int index = 0; index < int(hudPanels.size()); ++index) {
            const Area& area = areas[hudPanels[index]->GetEntity().Get()].first;
            for (const Entity* above = hudPanels[index]->GetEntity()->RawParent();
                 above != nullptr && hudPanelWithin[index] < 0; above = above->RawParent()) {
                const auto panel = areas.find(above);
                if (panel != areas.end() && panel->second.first.Intersection(area) == area &&
                    panel->second.first.Width() * panel->second.first.Height() <
                        kPanelMostOfScreen * screenSize.x * screenSize.y) {
                    hudPanelWithin[index] = panel->second.second;
                }
            }
        }
    }
    std::vector<Area> areas;
    const Vec2 screen = Vec2(Screen::Size());
    // Where each panel counted this frame, so that what still lies within it need not; as a
    // stick's knob does, until it is pushed to the rim.
    std::vector<std::optional<Area>> counted(hudPanels.size());
    for (std::size_t index = 0; index < hudPanels.size(); ++index) {
        const Ref<::Image>& image = hudPanels[index];
        const int within = hudPanelWithin[index];
        const std::optional<Area>& outer =
            within >= 0 ? counted[std::size_t(within)] : std::optional<Area>();
        const Ref<Entity> entity = image ? image->GetEntity() : nullptr;
        const bool draws = entity && image->IsRunning() &&
                           (image->ShownSprite() || dynamic_cast<const Box*>(image.Get()));
        // An emote bubble belongs to a label, and moves with it.
        if (!draws || std::ranges::any_of(speeches, [&](const Speech& it) {
                return it.rect && entity->IsUnder(it.rect->GetEntity());
            })) {
            continue;
        }
        float alpha = image->color.a * image->Tint().a;
        for (const Entity* step = entity.Get(); step != nullptr && alpha >= kPanelSeen;
             step = step->RawParent()) {
            if (const Ref<CanvasGroup> group = step->Get<CanvasGroup>()) {
                alpha *= group->alpha;
            }
        }
        const std::optional<Area> area =
            alpha >= kPanelSeen ? Ui::ScreenArea(entity) : std::nullopt;
        if (area && outer && outer->Intersection(*area) == *area) {
            counted[index] = outer;
        } else if (area &&
                   area->Width() * area->Height() < kPanelMostOfScreen * screen.x * screen.y) {
            areas.push_back(*area);
            counted[index] = area;
        }
    }
    std::vector<ObjectId> cards;
    for (const Ref<::Label>& label : hudLabels) {
        if (!label || !label->GetEntity()->IsActive()) {
            continue;
        }
        // A text on a card, such as the mode's opening one, keeps labels off the whole card.
        const Ref<Entity> parent = label->GetEntity()->Parent();
        const Ref<Box> card = parent ? parent->Get<Box>() : nullptr;
        if (card && !card->hollow) {
            if (std::ranges::find(cards, parent->Id()) == cards.end()) {
                cards.push_back(parent->Id());
                if (const std::optional<Area> area = Ui::ScreenArea(parent)) {
                    areas.push_back(*area);
                }
            }
            continue;
        }
        if (const std::optional<Area> area = Ui::TextArea(*label)) {
            areas.push_back(*area);
        }
    }
    return areas;
}

/// The player's own character, and its ring, show through whatever stands in front of them, in
/// the colour of its name.
void WorldLabels::ShowThroughOthers(const PlayerHandler& character) {
    const Ref<Entity> entity = character.GetEntity();
    const Ref<NickNameUI::NicknameTarget> nickname = character.Get<NickNameUI::NicknameTarget>();
    const Ref<::Label> name = nickname->Hud() ? nickname->Hud()->text : nullptr;
    if (!character.model || !name || entity->Get<ShowThrough>()) {
        return;
    }
    const Ref<ShowThrough> shown = entity->Add<ShowThrough>();
    shown->model = character.model;
    const Ref<GroundIndicator> ring = character.Get<GroundIndicator>();
    shown->ground = ring ? ring->meshRender->GetEntity() : nullptr;
    shown->color = name->color.WithAlpha(kShownThroughAlpha);
}

WorldLabels::Parts WorldLabels::PartsOf(Ref<StunBarHUD> bar) {
    Parts parts{.canvas = bar->GetEntity()->GetInParent<Canvas>()};
    parts.character =
        parts.canvas ? parts.canvas->GetEntity()->GetInParent<PlayerHandler>() : nullptr;
    if (parts.character && parts.character->Get<NickNameUI::NicknameTarget>()) {
        parts.nickname = parts.character->Get<NickNameUI::NicknameTarget>();
    }
    // Either may be hidden for now, as a count of no candy is.
    parts.candy = parts.canvas
                      ? parts.canvas->GetEntity()->GetInChildren<OrbCountHUD>(Inactive::Include)
                      : nullptr;
    parts.powerups = parts.character ? parts.character->PowerupHandler() : nullptr;
    parts.charges = parts.canvas
                        ? parts.canvas->GetEntity()->GetInChildren<SkillBarHud>(Inactive::Include)
                        : nullptr;
    return parts;
}

Area WorldLabels::Parts::Measure(const Affine& toScreen) {
    // In the canvas's own units, so that it holds however the canvas moves.
    const auto inUnits = [&](const Area& pixels) {
        if (pixels.IsEmpty()) {
            return Area{};
        }
        const Vec2 from = toScreen.Unmap(pixels.min).value_or(Vec2(0));
        const Vec2 to = toScreen.Unmap(pixels.max).value_or(Vec2(0));
        return Area{glm::min(from, to), glm::max(from, to)};
    };
    Area units = inUnits(AreaOf(bar->GetEntity()));
    name = {};
    if (nickname && nickname->target) {
        if (const Ref<::Label> text = nickname->target->GetInChildren<::Label>()) {
            name = inUnits(InkOf(*text));
            units = Unite(units, name);
        }
    }
    core = units;
    if (candy) {
        units = Unite(units, inUnits(AreaOf(candy->GetEntity())));
    }
    if (powerups) {
        for (const Ref<Entity>& part : PowerupParts(*powerups)) {
            units = Unite(units, inUnits(AreaOf(part)));
        }
    }
    if (charges) {
        units = Unite(units, inUnits(AreaOf(charges->skillBarParent)));
    }
    // The balloon reaches past the bubble's own rectangle. It stands beside the name, and moves
    // further aside where a long name would reach under it.
    if (bubble) {
        Area balloon = inUnits(AreaOf(bubble->GetEntity()));
        for (Entity* part : bubble->GetEntity()->RawChildren()) {
            balloon = Unite(balloon, inUnits(AreaOf(part)));
        }
        const float under = units.IsEmpty() ? 0 : units.max.x + kBubbleMargin - balloon.min.x;
        bubbleAside = std::max(0.0F, under);
        units = Unite(units,
                      Area{balloon.min + Vec2(bubbleAside, 0), balloon.max + Vec2(bubbleAside, 0)});
    }
    return units;
}

int WorldLabels::Parts::Showing() const {
    int shown = (candy && candy->GetEntity()->IsActive() ? 1 : 0) + (bubble ? 2 : 0);
    if (powerups) {
        for (const Ref<Entity>& part : PowerupParts(*powerups)) {
            shown = shown * 2 + (part ? 1 : 0);
        }
    }
    return shown;
}

std::vector<WorldLabels::Label> WorldLabels::Gather() {
    std::vector<Label> labels;
    const Ref<Camera> camera = Camera::Main();
    Ref<PlayerHandler> own;
    // Each bubble is measured where it was authored, beside its character.
    std::erase_if(speeches, [](const Speech& it) { return !it.rect || !it.owner; });
    std::unordered_map<ObjectId, const Speech*> spoken;
    for (const Speech& speech : speeches) {
        speech.rect->SetAnchoredPosition(speech.start);
        if (const Ref<PlayerHandler> speaker = speech.owner->GetInParent<PlayerHandler>()) {
            spoken[speaker.Id()] = &speech;
        }
    }
    for (const Ref<StunBarHUD>& bar : registered) {
        auto found = labelParts.find(bar.Id());
        if (found == labelParts.end()) {
            found = labelParts.emplace(bar.Id(), PartsOf(bar)).first;
        }
        Parts& parts = found->second;
        parts.bar = bar;
        const auto speech = parts.character ? spoken.find(parts.character.Id()) : spoken.end();
        const bool speaks = speech != spoken.end() && speech->second->rect->GetEntity()->IsActive();
        parts.bubble = speaks ? speech->second->rect : nullptr;
        const Ref<Canvas>& canvas = parts.canvas;
        if (!canvas || canvas->space != Canvas::Space::World || !canvas->IsRunning()) {
            continue;
        }
        canvas->SetScreenPlacement(Vec2(0), 1, 1);
        const std::optional<Affine> toScreen = canvas->ToScreen();
        const Ref<CanvasGroup> group = canvas->GetEntity()->Get<CanvasGroup>();
        if (!toScreen || (group && group->alpha < kUnseen)) {
            // Drawn in no particular order, so that it cannot come out over a placed label.
            canvas->order = 0;
            continue;
        }
        const int shown = parts.Showing();
        const std::string& name = parts.nickname ? parts.nickname->GetNickname() : parts.shownName;
        if (--parts.age < 0 || shown != parts.shown || name != parts.shownName) {
            parts.units = parts.Measure(*toScreen);
            // A part that has just come may still be growing in.
            parts.age = shown != parts.shown ? kRemeasureComingFrames : kRemeasureFrames;
            parts.shown = shown;
            parts.shownName = name;
        }
        Label label{.key = bar.Id(),
                    .bar = bar,
                    .character = parts.character,
                    .canvas = canvas,
                    .point = toScreen->origin,
                    .block = toScreen->Bounds(parts.units),
                    .core = parts.core.IsEmpty() ? Area{} : toScreen->Bounds(parts.core),
                    .name = parts.name.IsEmpty() ? Area{} : toScreen->Bounds(parts.name),
                    .bubble = parts.bubble,
                    .bubbleStart = speaks ? speech->second->start : Vec2(0),
                    .bubbleAside = Vec2(parts.bubbleAside, 0) * Length(toScreen->x)};
        label.isOwn = hasPlayer && parts.character && !parts.character->isMinorCharacter &&
                      PlayerHandlerExtension::GetIsLocalPlayer(parts.character);
        label.isOffScreen = !camera ? false
                            : parts.character
                                ? !IsOnScreen(*parts.character, *camera)
                                : !Area{Vec2(0), Vec2(Screen::Size())}.Contains(label.point);
        if (label.isOwn) {
            own = parts.character;
            label.body = BodyOnScreen(*parts.character);
            parts.nickname->ShowAsOwn();
            ShowThroughOthers(*parts.character);
        }
        // Bars that share a canvas, as a crate's do, move together: they make one label.
        const auto same = std::ranges::find(labels, canvas, &Label::canvas);
        if (same != labels.end()) {
            same->block = Unite(same->block, label.block);
            same->moreBars.push_back(bar);
            continue;
        }
        labels.push_back(label);
    }
    GatherMarks(labels, camera);
    for (Label& label : labels) {
        label.distance = own ? Distance(own->Position(), label.canvas->Position()) : 0;
    }
    // The player's own first, then the others' and last the objects' marks, the nearest first.
    std::ranges::stable_sort(labels, [](const Label& a, const Label& b) {
        return std::tuple(!a.isOwn, !a.bar, a.distance) < std::tuple(!b.isOwn, !b.bar, b.distance);
    });
    return labels;
}

/// What an object carries over it on a canvas of the world, as a coil's timer, a launch pad's
/// charge or the cart's arrows, gives way as another's label does: each is measured as it shows,
/// every frame, since it is small and may change at any time.
void WorldLabels::GatherMarks(std::vector<Label>& labels, const Ref<Camera>& camera) {
    std::vector<const Canvas*> ofLabels;
    for (const auto& [id, parts] : labelParts) {
        ofLabels.push_back(parts.canvas.Get());
    }
    const Area screen{Vec2(0), Vec2(Screen::Size())};
    for (Canvas* canvas : Canvas::Running()) {
        if (canvas->space != Canvas::Space::World ||
            std::ranges::find(ofLabels, canvas) != ofLabels.end() || !canvas->IsRoot()) {
            continue;
        }
        canvas->SetScreenPlacement(Vec2(0), 1, 1);
        const std::optional<Affine> toScreen = canvas->ToScreen();
        const Ref<CanvasGroup> group = canvas->GetEntity()->Get<CanvasGroup>();
        if (!toScreen || (group && group->alpha < kUnseen)) {
            continue;
        }
        Area block;
        for (const Ref<::Image>& image : canvas->GetEntity()->GetAllInChildren<::Image>()) {
            if (image->IsRunning() &&
                (image->ShownSprite() || dynamic_cast<const Box*>(image.Get()))) {
                block = Unite(block, AreaOf(image->GetEntity()));
            }
        }
        for (const Ref<::Label>& text : canvas->GetEntity()->GetAllInChildren<::Label>()) {
            block = Unite(block, InkOf(*text));
        }
        if (block.IsEmpty()) {
            continue;
        }
        labels.push_back({.key = canvas->Id(),
                          .canvas = canvas,
                          .isOffScreen = camera && !screen.Contains(toScreen->origin),
                          .point = toScreen->origin,
                          .block = block});
    }
}

Area WorldLabels::PlaceLabel(Label& label, std::vector<Area>& taken) {
    const float pixels = Canvas::ScaleFactor();
    // A shift in canvas units.
    const auto areaAt = [&](Vec2 shift, float scale) {
        return Area{label.point + (label.block.min - label.point) * scale + shift * pixels,
                    label.point + (label.block.max - label.point) * scale + shift * pixels};
    };
    Placement& placed = placements[label.key];
    const Choice choice =
        label.isOwn ? PlaceOwn(label, placed, taken) : PlaceOther(label, placed, taken);
    const float rate = std::min(1.0F, Time::UnscaledDelta() * kFollowRate);
    placed.shift = glm::mix(placed.shift, choice.shift, rate);
    placed.scale = Approach(placed.scale, choice.scale, rate);
    // It fades at once, so that it is never seen at full strength where it would mislead, and
    // comes back gradually.
    placed.alpha =
        choice.alpha < placed.alpha ? choice.alpha : Approach(placed.alpha, choice.alpha, rate);
    // A label eases to its place, but never across one already placed, nor through a place where
    // it reads as another's: there it jumps.
    const bool misleadsOnTheWay = !label.isOwn && placed.shift != choice.shift &&
                                  NearerOther(label, placed.shift, placed.scale) > 0;
    if (misleadsOnTheWay || OverlapsAny(areaAt(placed.shift, placed.scale), taken)) {
        placed.shift = choice.shift;
        placed.scale = choice.scale;
        placed.alpha = choice.alpha;
    }
    // Those placed after it keep off both where it is put and where it shows on its way there.
    const Area target = areaAt(choice.shift, choice.scale);
    const Area shown = areaAt(placed.shift, placed.scale);
    taken.push_back(target);
    if (shown != target) {
        taken.push_back(shown);
    }
    label.canvas->SetScreenPlacement(placed.shift, placed.scale, placed.alpha);
    if (label.bubble) {
        FollowLabel(label, placed);
    }
    if (!label.isOwn && label.character) {
        TieLabel(label, placed);
    }
    return shown;
}

/// The player's own label steps up, or a little down, but never shrinks or fades. Where none of
/// those places is free, it goes on up to clear a text of the HUD, such as a card at the screen's
/// edge, and failing that takes the place that covers least.
WorldLabels::Choice WorldLabels::PlaceOwn(const Label& label, Placement& placed,
                                          const std::vector<Area>& taken) {
    const float pixels = Canvas::ScaleFactor();
    // It never leaves the screen sideways either, as where the player comes back at the screen's
    // edge while the camera still looks at the fight: it moves in just far enough to show whole.
    // Nor past the top, where the player stands by the screen's top edge: from there it steps.
    const Vec2 screen = Vec2(Screen::Size());
    Vec2 inside{0};
    for (const int axis : {0, 1}) {
        if (label.block.Size()[axis] <= screen[axis]) {
            inside[axis] = label.block.min[axis] < 0
                               ? -label.block.min[axis]
                               : std::min(0.0F, screen[axis] - label.block.max[axis]);
        }
    }
    const auto areaAt = [&](int index) {
        const Vec2 shift = inside + Vec2(0, RiseOf(index) * kStep * pixels);
        return Area{label.block.min + shift, label.block.max + shift};
    };
    const auto isWhole = [&](const Area& area) {
        return Area{Vec2(0), screen}.Intersection(area) == area;
    };
    // What lies past the screen's edges is taken too.
    const auto isFree = [&](int index) { return !OverlapsAny(areaAt(index), taken); };
    const int rises = int(std::size(kRises)) + kFurtherOwnRises;
    int free = 0;
    while (free < rises && !isFree(free)) {
        ++free;
    }
    if (free == rises) {
        // None of its steps is free, as under the top bar or beside the buttons at the screen's
        // edge: it goes past what is in the way, up or down as far as it must, or a little aside.
        if (const std::optional<Vec2> past = PastTheWay(label.block, inside, taken)) {
            placed.choice = -1;
            placed.lowerFreeFor = 0;
            return {*past / pixels, 1, 1};
        }
        // Whole on the screen above all, then where it covers least.
        const auto cover = [&](int index) {
            const Area area = areaAt(index);
            return std::pair(!isWhole(area), OverlapOf(area, taken));
        };
        int least = 0;
        for (int index = 1; index < rises; ++index) {
            least = cover(index) < cover(least) ? index : least;
        }
        placed.choice = least;
        placed.lowerFreeFor = 0;
    } else {
        const bool keepsEarlier = free < placed.choice && isFree(placed.choice);
        placed.lowerFreeFor = keepsEarlier ? placed.lowerFreeFor + Time::UnscaledDelta() : 0;
        if (!keepsEarlier || placed.lowerFreeFor >= kSettleSeconds) {
            placed.choice = free;
            placed.lowerFreeFor = 0;
        }
    }
    return {inside / pixels + Vec2(0, RiseOf(placed.choice) * kStep), 1, 1};
}

/// The nearest shift, in pixels, from `from` that brings the block past everything in its way, up
/// or down, or aside by no more than a little more than its width; whole on the screen.
std::optional<Vec2> WorldLabels::PastTheWay(const Area& block, Vec2 from,
                                            const std::vector<Area>& taken) {
    const Area screen{Vec2(0), Vec2(Screen::Size())};
    const auto at = [&](Vec2 shift) { return Area{block.min + shift, block.max + shift}; };
    std::optional<Vec2> best;
    for (const Vec2& way : {Vec2(0, -1), Vec2(0, 1), Vec2(1, 0), Vec2(-1, 0)}) {
        Vec2 shift = from;
        for (int step = 0; step < kSweepSteps; ++step) {
            const Area area = at(shift);
            float past = 0;
            for (const Area& other : taken) {
                if (Overlaps(area, other)) {
                    const Area wider = other.Grown(kClearance);
                    past = std::max(past, way.x > 0   ? wider.max.x - area.min.x
                                          : way.x < 0 ? area.max.x - wider.min.x
                                          : way.y > 0 ? wider.max.y - area.min.y
                                                      : area.max.y - wider.min.y);
                }
            }
            if (past <= 0) {
                break;
            }
            shift += way * past;
        }
        const Area area = at(shift);
        const bool isNear = std::abs(shift.x - from.x) <= block.Width() * kFurthestAside;
        if (isNear && screen.Intersection(area) == area && !OverlapsAny(area, taken) &&
            (!best || Distance(shift, from) < Distance(*best, from))) {
            best = shift;
        }
    }
    return best;
}

const std::vector<std::pair<ObjectId, Area>>& WorldLabels::Bodies() {
    if (!hasBodies && gathered) {
        hasBodies = true;
        for (const Label& label : *gathered) {
            if (label.character) {
                ownCharacter = label.isOwn ? label.character.Id() : ownCharacter;
                const Area body = label.isOwn ? label.body : BodyOnScreen(*label.character);
                if (!body.IsEmpty()) {
                    bodies.emplace_back(label.character.Id(), body);
                }
            }
        }
    }
    return bodies;
}

/// From the name and bar, which tell whose a label is. The player's own character is not counted:
/// its label, in its own colour, is always there over it.
float WorldLabels::NearerOther(const Label& label, Vec2 shift, float scale) {
    if (!label.character || shift == Vec2(0)) {
        return 0;
    }
    const Area& core = label.core.IsEmpty() ? label.block : label.core;
    const Vec2 centre =
        label.point + (core.Center() - label.point) * scale + shift * Canvas::ScaleFactor();
    const auto away = [&](const Area& body) {
        return Length(glm::max(glm::max(body.min - centre, centre - body.max), Vec2(0)));
    };
    std::optional<float> own;
    float other = std::numeric_limits<float>::max();
    for (const auto& [id, body] : Bodies()) {
        if (id == label.character.Id()) {
            own = away(body);
        } else if (id != ownCharacter) {
            other = std::min(other, away(body));
        }
    }
    return own ? std::max(0.0F, *own * kClearlyNearer - other) : 0.0F;
}

/// Another's label looks for the nearest free place above, below or beside where it stands, past
/// whatever is in the way, first at full size and then a little smaller. Away from where it
/// stands, it keeps off every other character's body and prefers places nearer its own character
/// than any other, so that it never reads as someone else's. Only where none is free does it
/// shrink and fade where it covers least, and across the player's body it all but goes.
WorldLabels::Choice WorldLabels::PlaceOther(const Label& label, Placement& placed,
                                            const std::vector<Area>& taken) {
    const float pixels = Canvas::ScaleFactor();
    const auto areaAt = [&](Vec2 shift, float scale) {
        return Area{label.point + (label.block.min - label.point) * scale + shift * pixels,
                    label.point + (label.block.max - label.point) * scale + shift * pixels};
    };
    const Area screen{Vec2(0), Vec2(Screen::Size())};
    // Away from where it stands, the other characters' bodies are in the way too.
    std::vector<Area> blocked;
    bool hasBlocked = false;
    const auto others = [&]() -> const std::vector<Area>& {
        if (!hasBlocked) {
            hasBlocked = true;
            for (const auto& [id, body] : Bodies()) {
                if (!label.character || id != label.character.Id()) {
                    blocked.push_back(body);
                }
            }
        }
        return blocked;
    };
    const auto isFree = [&](const Choice& it, bool offBodies = true) {
        // What lies past the screen's edges is taken too, but a sweep may pass it.
        const Area area = areaAt(it.shift, it.scale);
        if (it.shift == Vec2(0)) {
            return !OverlapsAny(area, taken);
        }
        return screen.Intersection(area) == area && !OverlapsAny(area, taken) &&
               (!offBodies || !OverlapsAny(area, others()));
    };
    // The shift, in canvas units, that brings the label from there to within the screen's edges.
    const auto inside = [&](Vec2 shift, float scale) {
        const Area area = areaAt(shift, scale);
        return shift + (glm::max(screen.min - area.min, Vec2(0)) -
                        glm::max(area.max - screen.max, Vec2(0))) /
                           pixels;
    };
    // In canvas units. A label keeps near its character, but goes up or down as far as it must
    // to clear a text or panel of the HUD, such as the mode's opening card or a stick.
    const Vec2 size = label.block.Size() / pixels;
    const Vec2 reach = size * Vec2(kFurthestAside, kFurthestUp);
    std::optional<Choice> best;
    const auto cost = [&](const Choice& it) {
        const float nearer = NearerOther(label, it.shift, it.scale);
        return Length(it.shift) + (it.scale < 1 ? kShrinkCost : 0) +
               (nearer > 0 ? kNearerOtherCost + nearer : 0);
    };
    std::optional<float> bestCost;
    // Where no place off the others' bodies is free, it looks again past the labels alone.
    for (const bool offBodies : {true, false}) {
        if (best) {
            break;
        }
        for (const float scale : {1.0F, kShrunk}) {
            // Where it stands over its head, or as near there as it shows whole on the screen.
            const Choice home{inside(Vec2(0), scale), scale, scale < 1 ? kShrunkAlpha : 1};
            if (isFree(home)) {
                if (!bestCost || cost(home) < *bestCost) {
                    best = home;
                    bestCost = cost(home);
                }
                continue;
            }
            for (const Vec2& way : {Vec2(0, 1), Vec2(0, -1), Vec2(1, 0), Vec2(-1, 0)}) {
                Choice it = home;
                for (int step = 0; step < kSweepSteps; ++step) {
                    const Area area = areaAt(it.shift, scale);
                    // Past everything in the way, in this direction.
                    float past = 0;
                    bool pastHud = false;
                    const auto passes = [&](const Area& other, bool isHud) {
                        if (!Overlaps(area, other)) {
                            return;
                        }
                        const Area wider = other.Grown(kClearance);
                        const float needed = way.x > 0   ? wider.max.x - area.min.x
                                             : way.x < 0 ? area.max.x - wider.min.x
                                             : way.y > 0 ? wider.max.y - area.min.y
                                                         : area.max.y - wider.min.y;
                        past = std::max(past, needed / pixels);
                        pastHud |= isHud;
                    };
                    for (std::size_t index = 0; index < taken.size(); ++index) {
                        passes(taken[index], index < hudAreas);
                    }
                    if (offBodies && it.shift != Vec2(0)) {
                        for (const Area& body : others()) {
                            passes(body, false);
                        }
                    }
                    if (past <= 0) {
                        break;
                    }
                    it.shift += way * past;
                    const Vec2 gone = glm::abs(it.shift);
                    // Up or down past the HUD it goes as far as it must; aside, never far.
                    if ((!pastHud || way.y == 0) && (gone.x > reach.x || gone.y > reach.y)) {
                        it.shift = Vec2(std::numeric_limits<float>::max());
                        break;
                    }
                }
                if (it.shift.x < std::numeric_limits<float>::max() && isFree(it, offBodies)) {
                    const float itsCost = cost(it);
                    if (!bestCost || itsCost < *bestCost) {
                        best = it;
                        bestCost = itsCost;
                    }
                }
            }
        }
    }
    // Where even the best place lies on another character or stands nearer one, the label shows
    // there faint.
    const auto shown = [&](Choice it) {
        const bool misleads =
            it.shift != Vec2(0) && (NearerOther(label, it.shift, it.scale) > 0 || !isFree(it));
        it.alpha = misleads ? std::min(it.alpha, kFaintAlpha) : it.alpha;
        return it;
    };
    if (best) {
        // A place nearer home must stay free a while before the label moves back to it.
        const Choice kept{placed.target, placed.scale < 1 ? kShrunk : 1.0F,
                          placed.scale < 1 ? kShrunkAlpha : 1.0F};
        const bool keeps = placed.hasTarget && *bestCost < cost(kept) - 0.5F && isFree(kept);
        placed.lowerFreeFor = keeps ? placed.lowerFreeFor + Time::UnscaledDelta() : 0;
        if (keeps && placed.lowerFreeFor < kSettleSeconds) {
            return shown(kept);
        }
        placed.lowerFreeFor = 0;
        placed.target = best->shift;
        placed.hasTarget = true;
        return shown(*best);
    }
    // No room: small and faint where it covers least, and all but gone across the player's body
    // or their own label.
    placed.hasTarget = false;
    placed.lowerFreeFor = 0;
    const auto onOwn = [&](const Area& area) {
        return Overlaps(area, ownBody) || Overlaps(area, ownLabel);
    };
    Choice least{Vec2(0), kSmallest, kFaintAlpha};
    float leastCover = std::numeric_limits<float>::max();
    for (const float rise : kRises) {
        const Choice it{{0, rise * kStep}, kSmallest, kFaintAlpha};
        const Area area = areaAt(it.shift, it.scale);
        const float cover = OverlapOf(area, taken) + (onOwn(area) ? kBodyCost : 0);
        if (cover < leastCover) {
            least = it;
            leastCover = cover;
        }
    }
    // Faint as it is, it shows whole on the screen, and below a panel of the HUD (or above one
    // at the screen's foot) rather than under it.
    least.shift = inside(least.shift, least.scale);
    for (const float way : {-1.0F, 1.0F}) {
        Choice it = least;
        for (int step = 0; step < kSweepSteps; ++step) {
            const Area area = areaAt(it.shift, it.scale);
            const auto hud = std::find_if(taken.begin(), taken.begin() + std::ptrdiff_t(hudAreas),
                                          [&](const Area& other) { return Overlaps(area, other); });
            if (hud == taken.begin() + std::ptrdiff_t(hudAreas)) {
                break;
            }
            const float needed = way < 0 ? area.max.y - hud->min.y : hud->max.y - area.min.y;
            it.shift.y += way * (needed + kClearance) / pixels;
        }
        const Area area = areaAt(it.shift, it.scale);
        if (screen.Intersection(area) == area &&
            !OverlapsAny(area, {taken.begin(), taken.begin() + std::ptrdiff_t(hudAreas)})) {
            least = it;
            break;
        }
    }
    // Under the player's own label it would only clutter it: there it goes out of sight.
    const Area there = areaAt(least.shift, least.scale);
    if (Overlaps(there, ownLabel)) {
        least.alpha = 0;
    } else if (Overlaps(there, ownBody)) {
        least.alpha = kAcrossBodyAlpha;
    }
    return least;
}

namespace {

/// The top of the capsule that the character moves in, on the screen.
std::optional<Vec2> HeadOnScreen(const PlayerHandler& character, const Camera& camera) {
    const Ref<CharacterController> capsule = character.Get<CharacterController>();
    if (!capsule) {
        return std::nullopt;
    }
    const Bounds bounds = capsule->WorldBounds();
    const Vec3 pixel = camera.WorldToScreen(
        {(bounds.min.x + bounds.max.x) / 2, bounds.max.y, (bounds.min.z + bounds.max.z) / 2});
    return pixel.z > 0 ? std::optional(Vec2(pixel)) : std::nullopt;
}

}  // namespace

const std::vector<std::pair<ObjectId, Vec2>>& WorldLabels::Heads() {
    const Ref<Camera> camera = Camera::Main();
    if (!hasHeads && gathered && camera) {
        hasHeads = true;
        for (const Label& label : *gathered) {
            const Ref<CanvasGroup> group = label.canvas->GetEntity()->Get<CanvasGroup>();
            const std::optional<Vec2> head =
                label.character ? HeadOnScreen(*label.character, *camera) : std::nullopt;
            // One hidden in a bush is not there to be taken for a label's.
            if (head && (!group || group->alpha >= kUnseen)) {
                heads.emplace_back(label.character.Id(), *head);
            }
        }
    }
    return heads;
}

/// From the nearest point of its name and bar to just short of the head. A label over its head,
/// or one step above it, needs none.
void WorldLabels::TieLabel(const Label& label, const Placement& placed) {
    Parts& parts = labelParts[label.bar.Id()];
    const float pixels = Canvas::ScaleFactor();
    const auto at = [&](const Area& area, Vec2 shift, float scale) {
        return Area{label.point + (area.min - label.point) * scale + shift * pixels,
                    label.point + (area.max - label.point) * scale + shift * pixels};
    };
    const Area& core = label.core.IsEmpty() ? label.block : label.core;
    const auto coreAt = [&](Vec2 shift, float scale) { return at(core, shift, scale); };
    const auto head =
        label.character && placed.alpha > 0
            ? std::ranges::find(Heads(), label.character.Id(), &std::pair<ObjectId, Vec2>::first)
            : Heads().end();
    const auto nearest = [](const Area& area, Vec2 point) {
        return glm::clamp(point, area.min, area.max);
    };
    bool isTied = false;
    Vec2 from{0};
    if (head != Heads().end()) {
        const Area shown = coreAt(placed.shift, placed.scale);
        from = nearest(shown, head->second);
        const float away = Distance(from, head->second);
        const float atHome = Distance(nearest(coreAt(Vec2(0), 1), head->second), head->second);
        // By the middle of its name, which a player reads.
        const Vec2 name =
            at(label.name.IsEmpty() ? core : label.name, placed.shift, placed.scale).Center();
        const bool readsAsAnothers = std::ranges::any_of(Heads(), [&](const auto& other) {
            return other.first != head->first && other.first != ownCharacter &&
                   Distance(other.second, name) < Distance(head->second, name);
        });
        isTied = placed.shift != Vec2(0) && (away > atHome + kTieFrom * pixels || readsAsAnothers);
    }
    if (!isTied) {
        if (parts.tie) {
            parts.tie->SetActive(false);
        }
        return;
    }
    const std::optional<Affine> toScreen = label.canvas->ToScreen();
    if (!toScreen) {
        return;
    }
    if (!parts.tie) {
        parts.tie = Entity::Create("Tie", label.canvas->GetEntity());
        parts.tie->Add<Rect>();
        const Ref<Box> line = parts.tie->Add<Box>();
        line->raycastTarget = false;
        line->radius = kTieWidth;
        const Ref<::Label> name = parts.nickname && parts.nickname->target
                                      ? parts.nickname->target->GetInChildren<::Label>()
                                      : nullptr;
        line->color = (name ? name->color : kWhite).WithAlpha(0.9F);
        // Under the name and bar.
        parts.tie->SetSiblingIndex(0);
    }
    const Vec2 to = head->second + Normalized(from - head->second) * kTieShort * pixels;
    const Vec2 start = toScreen->Unmap(from).value_or(Vec2(0));
    const Vec2 end = toScreen->Unmap(to).value_or(Vec2(0));
    const Vec2 along = end - start;
    const Ref<Rect> rect = parts.tie->Get<Rect>();
    rect->SetSize({Length(along), kTieWidth});
    rect->SetAnchoredPosition((start + end) / 2.0F);
    parts.tie->SetLocalRotation(
        AngleAxis(glm::degrees(std::atan2(along.y, along.x)), Vec3(0, 0, 1)));
    parts.tie->SetActive(true);
}

/// The bubble keeps its size, and its place beside the label as the label steps and shrinks.
void WorldLabels::FollowLabel(const Label& label, const Placement& placed) {
    const Ref<Canvas> canvas = label.bubble->GetEntity()->GetInParent<Canvas>();
    const std::optional<Affine> toScreen = canvas ? canvas->ToScreen() : std::nullopt;
    const std::optional<Area> box = Ui::ScreenArea(label.bubble->GetEntity());
    if (!toScreen || !box) {
        return;
    }
    const Vec2 centre = box->Center();
    const Vec2 moved = label.point + (centre + label.bubbleAside - label.point) * placed.scale +
                       placed.shift * Canvas::ScaleFactor();
    label.bubble->SetAnchoredPosition(label.bubbleStart + (moved - centre) / Length(toScreen->x));
}

void WorldLabels::PlaceNumbers(const std::vector<Label>& labels, std::vector<Area> avoided,
                               std::vector<Area> strong) {
    // The HUD's texts and panels and what lies past the screen's edges come first.
    const std::vector<Area> hud(
        avoided.begin(), avoided.begin() + std::ptrdiff_t(std::min(hudAreas, avoided.size())));
    std::unordered_map<ObjectId, Floating> kept;
    const auto place = [&](const Ref<Entity>& number, float unitPixels, bool isPopup) {
        const auto seen = floating.find(number.Id());
        Floating it = seen != floating.end() ? seen->second : Floating::Of(number);
        if (!it.rect) {
            return;
        }
        // Its text stays the same while it floats: only where it stands is asked each frame.
        const std::optional<Area> box = Ui::ScreenArea(it.text->GetEntity());
        if (!box || !it.text->GetEntity()->IsActive()) {
            if (isPopup) {
                // Each popup starts where its count is, and is measured anew for its text.
                it.rect->SetAnchoredPosition(it.start);
            } else {
                kept[number.Id()] = it;
            }
            return;
        }
        // A popup grows past its size as it comes: its ink is measured as it stands.
        const Area ink =
            isPopup ? Ui::TextArea(*it.text).value_or(*box)
                    : Area::Around(box->Center(), it.textUnits * box->Size() / it.boxUnits);
        // The ink as it would stand at a given step aside, in pixels from where it is now.
        const Vec2 now = it.shift * unitPixels;
        // With a margin, so that two numbers side by side never read as one.
        const auto inkAt = [&](Vec2 aside) {
            return Area{ink.min - now + aside, ink.max - now + aside}.Grown(kNumberMargin);
        };
        const auto freeOf = [&](const std::vector<Area>& areas,
                                int steps = kNumberSteps) -> std::optional<Vec2> {
            if (!OverlapsAny(inkAt(now), areas)) {
                return now;
            }
            for (int step = 1; step <= steps; ++step) {
                const float reach = float(step) * kNumberStep;
                const Vec2 tries[] = {{reach, 0},      {0, -reach},    {-reach, 0},
                                      {reach, -reach}, {0, reach},     {-reach, -reach},
                                      {reach, reach},  {-reach, reach}};
                const auto found = std::ranges::find_if(
                    tries, [&](Vec2 aside) { return !OverlapsAny(inkAt(aside), areas); });
                if (found != std::end(tries)) {
                    return *found;
                }
            }
            return std::nullopt;
        };
        // Where nothing is free, it keeps at least off what shows at full strength and off the
        // player's body, going further for that; failing that, off what shows at full strength,
        // fading while it lies on the body; and failing even that, it shows whole on the screen,
        // off the HUD, faded.
        std::optional<Vec2> found = freeOf(avoided);
        if (!found && !ownBody.IsEmpty()) {
            strong.push_back(ownBody);
            found = freeOf(strong, kNumberStepsOffBody);
            strong.pop_back();
        }
        found = found ? found : freeOf(strong, kNumberStepsOffBody);
        if (!found && !ownLabel.IsEmpty()) {
            std::vector<Area> offOwn = hud;
            offOwn.push_back(ownLabel);
            found = freeOf(offOwn, kNumberStepsOffBody);
        }
        const Vec2 best = found ? *found : freeOf(hud, kNumberStepsOffBody).value_or(now);
        if (best != now) {
            it.shift = best / unitPixels;
            it.rect->SetAnchoredPosition(it.start + it.shift);
        }
        // Where nothing at all was free, it all but vanishes on what it lies on, as on the body,
        // and goes out of sight on the player's own label.
        const Area inkThere = inkAt(best).Grown(-kNumberMargin);
        const bool fades = Overlaps(inkThere, ownBody) || OverlapsAny(inkThere, strong);
        if (fades || it.group) {
            if (!it.group) {
                it.group = it.rect->GetEntity()->Add<CanvasGroup>();
            }
            it.group->alpha = Overlaps(inkThere, ownLabel) ? 0 : fades ? kNumberOnBodyAlpha : 1;
        }
        avoided.push_back(inkAt(best));
        if (!fades) {
            strong.push_back(inkAt(best));
        }
        kept[number.Id()] = it;
    };
    for (const Label& label : labels) {
        if (label.isOffScreen || !label.bar) {
            continue;
        }
        const float unitPixels = Canvas::ScaleFactor() * label.canvas->GetEntity()->LocalScale().x *
                                 placements[label.bar.Id()].scale;
        for (const Ref<StunBarHUD>& bar : label.moreBars) {
            for (const Ref<Entity>& number : bar->FloatingTexts()) {
                place(number, unitPixels, false);
            }
        }
        for (const Ref<Entity>& number : label.bar->FloatingTexts()) {
            place(number, unitPixels, false);
        }
    }
    // The candy popups rise on a canvas of the screen, over every label. Each stays where it rose
    // as the characters move on, so it is placed even once its character's label is gone, as when
    // one that is knocked out drops its candy.
    const auto placePopup = [&](const Parts& parts) {
        const Ref<Entity> popup = parts.candy && parts.candy->addRemoveGemAnim
                                      ? parts.candy->addRemoveGemAnim->GetEntity()
                                      : nullptr;
        const Ref<Canvas> canvas = popup ? popup->GetInParent<Canvas>() : nullptr;
        const std::optional<Affine> toScreen = canvas ? canvas->ToScreen() : std::nullopt;
        if (toScreen && canvas->space == Canvas::Space::Screen) {
            place(popup, Length(toScreen->x), true);
        }
    };
    for (const Label& label : labels) {
        if (label.bar) {
            placePopup(labelParts[label.bar.Id()]);
        }
    }
    for (const auto& [barId, parts] : labelParts) {
        const auto id = barId;  // a lambda may not capture a structured binding in every compiler
        if (std::ranges::none_of(labels, [&](const Label& it) { return it.key == id; })) {
            placePopup(parts);
        }
    }
    floating = std::move(kept);
}

WorldLabels::Floating WorldLabels::Floating::Of(Ref<Entity> number) {
    Floating it{.rect = number->Get<Rect>(), .text = number->GetInChildren<::Label>()};
    if (!it.rect || !it.text) {
        return {};
    }
    it.start = it.rect->AnchoredPosition();
    it.boxUnits = glm::max(Rect::AreaOf(*it.text->GetEntity()).Size(), Vec2(1));
    it.textUnits = glm::min(it.text->Measure(Vec2(0)), it.boxUnits);
    return it;
}
