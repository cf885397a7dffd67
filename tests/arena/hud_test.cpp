#include "arena/hud/clock_huds.h"
#include "arena/hud/kill_feed.h"
#include "arena/hud/nickname.h"
#include "arena/hud/orb_count_hud.h"
#include "arena/hud/overlays.h"
#include "arena/hud/powerup_huds.h"
#include "arena/hud/stun_bar_hud.h"
#include "arena/hud/world_labels.h"
#include "backend/backend_system.h"
#include "backend/records/user_emotes.h"
#include "characters/camera/camera_chaser.h"
#include "characters/powerup_handler.h"
#include "engine/content/content.h"
#include "engine/physics/character_controller.h"
#include "engine/render/camera.h"
#include "engine/render/gl.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/show_through.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "engine/ui/ui.h"
#include "meta/emotes/emote_display.h"
#include "support/arena_test.h"

namespace {

/// A crowd round the player: where each of the others stands, from the player, and how far the
/// first of them walks each frame.
struct Crowd {
    const char* name;
    std::vector<Vec3> places;
    Vec3 walk{0};
};

Ref<Label> NameOf(Ref<PlayerHandler> character) {
    return character->Get<NickNameUI::NicknameTarget>()->target->GetInChildren<Label>();
}

Ref<StunBarHUD> BarOf(Ref<PlayerHandler> character) {
    return character->GetEntity()->GetInChildren<StunBarHUD>();
}

/// Where a character's name, bar and candy count show on the screen.
std::vector<Area> NameBarAndCountOf(Ref<PlayerHandler> character) {
    return {
        Ui::TextArea(*NameOf(character)).value(),
        Ui::ScreenArea(BarOf(character)->GetEntity()).value(),
        Ui::ScreenArea(character->GetEntity()->GetInChildren<OrbCountHUD>()->GetEntity()).value()};
}

bool Overlap(const Area& a, const Area& b) {
    return !a.Intersection(b).Grown(-1).IsEmpty();
}

class HudTest : public ArenaTest {
protected:
    /// Six characters on one spot, the player among them, with numbers over their heads; gives
    /// the others.
    std::vector<Ref<PlayerHandler>> GatherACrowd() {
        std::vector<Ref<PlayerHandler>> others = allies;
        others.insert(others.end(), enemies.begin(), enemies.end());
        const Vec3 spot{-8, 0, 0};
        Place(player, spot);
        for (std::size_t i = 0; i < others.size(); ++i) {
            Place(others[i], spot + Vec3(0.3F * float(i) - 0.6F, 0, 0.2F * float(i % 2)));
        }
        for (const Ref<PlayerHandler>& enemy : enemies) {
            BarOf(enemy)->CreateTextFeedback("868", false);
        }
        BarOf(player)->CreateTextFeedback("66", false);
        return others;
    }

    /// Opens the arena with the player at `spot` and the camera standing still over it, so that a
    /// place on the ground is a place on the screen.
    void OpenWithStillCamera(Vec3 spot) {
        OpenArena();
        rig->OpenDisplay();
        Place(player, spot);
        CameraChaser::ResetCamera();
        CameraChaser::SetEnable(false);
        CameraChaser::SetCameraPosition(spot);
    }

    /// Where the character's label stands on the screen, unmoved, with the character placed here.
    Vec2 LabelAt(Ref<PlayerHandler> character, Vec3 at) {
        const Ref<Canvas> canvas = BarOf(character)->GetEntity()->GetInParent<Canvas>();
        Place(character, at);
        rig->Step();
        canvas->SetScreenPlacement(Vec2(0), 1, 1);
        return canvas->ToScreen()->origin;
    }

    /// Walks the character from `from` until its label, where it would stand unmoved, is within a
    /// few pixels of `target` on the screen.
    void WalkLabelTo(Ref<PlayerHandler> character, Vec2 target, Vec3 from) {
        Vec3 at = from;
        for (int step = 0; step < 60; ++step) {
            const Vec2 off = LabelAt(character, at) - target;
            if (std::abs(off.y) > 12) {
                at.z += off.y < 0 ? 0.25F : -0.25F;
            } else if (std::abs(off.x) > 12) {
                at.x += off.x < 0 ? 0.25F : -0.25F;
            } else {
                break;
            }
        }
    }

    /// Stands the others round the player as in the crowd and walks the first of them through it,
    /// calling `look` with the frame after each.
    void WalkThrough(const Crowd& crowd, const std::vector<Ref<PlayerHandler>>& others, Vec3 spot,
                     const std::function<void(int)>& look) {
        Place(player, spot);
        for (std::size_t i = 0; i < others.size(); ++i) {
            Place(others[i], spot + crowd.places[i]);
        }
        rig->Wait(0.5);
        for (int frame = 0; frame < 90; ++frame) {
            Place(others[0], spot + crowd.places[0] + crowd.walk * float(frame));
            rig->Step();
            look(frame);
        }
    }

    /// The others just in front of the player, so that their labels stand over the player's body;
    /// gives them.
    std::vector<Ref<PlayerHandler>> StandInFront(Vec3 spot) {
        std::vector<Ref<PlayerHandler>> others = allies;
        others.insert(others.end(), enemies.begin(), enemies.end());
        Place(player, spot);
        for (std::size_t i = 0; i < others.size(); ++i) {
            Place(others[i], spot + Vec3(0.6F * float(i) - 1.5F, 0, -0.8F - 0.3F * float(i % 2)));
        }
        return others;
    }
};

/// Crowds round the player through which the first of the others walks or runs.
const std::vector<Crowd> kWalkingCrowds = {
    {"one walks across a knot",
     {{-3, 0, 1}, {0.6F, 0, 0.5F}, {-0.6F, 0, 0.6F}, {0.2F, 0, 1.4F}, {1.2F, 0, 1.2F}},
     {0.06F, 0, 0}},
    {"one walks up behind a row",
     {{0.3F, 0, -2}, {-1, 0, 1.5F}, {0, 0, 1.5F}, {1, 0, 1.5F}, {2, 0, 1.6F}},
     {0, 0, 0.06F}},
    {"one runs through a pile",
     {{3, 0, 0.8F}, {-0.3F, 0, 0.8F}, {0.3F, 0, 0.9F}, {0, 0, 1.3F}, {-0.5F, 0, 1.5F}},
     {-0.12F, 0, 0}},
};

/// How many of the others show a name or bar at full strength over the player's own.
int CoveringTheOwnLabel(Ref<PlayerHandler> player, const std::vector<Ref<PlayerHandler>>& others) {
    const Area ownName = Ui::TextArea(*NameOf(player)).value();
    const Area ownBar = Ui::ScreenArea(BarOf(player)->GetEntity()).value();
    int covering = 0;
    for (const Ref<PlayerHandler>& other : others) {
        const Ref<Canvas> canvas = BarOf(other)->GetEntity()->GetInParent<Canvas>();
        const Area name = Ui::TextArea(*NameOf(other)).value();
        const Area bar = Ui::ScreenArea(BarOf(other)->GetEntity()).value();
        const bool covers = std::ranges::any_of(std::array{name, bar}, [&](const Area& area) {
            return Overlap(area, ownName) || Overlap(area, ownBar);
        });
        covering += covers && canvas->Alpha() >= 0.5F ? 1 : 0;
    }
    return covering;
}

TEST_F(HudTest, BarsTakeTheColourOfTheirSideUnlessOneWasChosenFirst) {
    OpenArena();
    const auto barOf = [](Ref<PlayerHandler> it) {
        return it->GetEntity()->GetInChildren<StunBarHUD>();
    };
    EXPECT_TRUE(barOf(player)->greenHealthBar->IsRunning());
    EXPECT_TRUE(barOf(allies[0])->blueHealthBar->IsRunning());
    EXPECT_TRUE(barOf(enemies[0])->redHealthBar->IsRunning());

    const auto bar =
        Instantiate(Content::Template("match/overhead/bar"), FindEntity("HUD"))->Get<StunBarHUD>();
    bar->ChangeHealthBar(StunBarHUD::HEALTH_TYPE::YELLOW);
    bar->InitializeStunBar(StunBarHUD::TYPE_OPPONENT);
    bar->SetStunBar(0.25F, 300);
    rig->Wait(1);
    EXPECT_FALSE(bar->redHealthBar->IsRunning());
    EXPECT_EQ(bar->orangeHealthBar->GetEntity()->LocalScale().x, 0.25F);
    EXPECT_EQ(bar->backBar.GetValue(), 0.25F);
}

TEST_F(HudTest, NumbersThatFloatUpTogetherStartApart) {
    OpenArena();
    const Ref<StunBarHUD> bar = enemies[0]->GetEntity()->GetInChildren<StunBarHUD>();
    const Ref<Entity> above = bar->GetEntity()->Parent();
    const auto startOfNext = [&](const std::string& text) {
        bar->CreateTextFeedback(text, false);
        return above->Children().back()->Get<Rect>()->AnchoredPosition();
    };
    const Vec2 first = startOfNext("353");
    const Vec2 second = startOfNext("353");
    rig->Wait(0.3);
    const Vec2 third = startOfNext("102");
    EXPECT_GT(Distance(first, second), 50) << "two at once";
    EXPECT_GT(Distance(second, third), 50) << "one while both are up";
    EXPECT_GT(Distance(first, third), 50);
    rig->Wait(1.5);
    EXPECT_EQ(startOfNext("7"), first) << "once all are gone, back where the first started";
}

TEST_F(HudTest, LabelsAreLaidOutOnlyForFramesThatAreDrawnOrMeasured) {
    OpenArena();
    const std::vector<Ref<PlayerHandler>> others = GatherACrowd();
    rig->Wait(0.3);
    EXPECT_GT(CoveringTheOwnLabel(player, others), 0) << "with no display, left where they stand";

    WorldLabels::LayOutUndrawnFrames(true);
    rig->Wait(0.3);
    WorldLabels::LayOutUndrawnFrames(false);
    EXPECT_EQ(CoveringTheOwnLabel(player, others), 0) << "measured, laid out as if drawn";
}

TEST_F(HudTest, ACrowdGivesWayToThePlayersOwnLabelAndNumbersKeepOffEveryName) {
    OpenArena();
    // Only frames that are drawn lay their labels out.
    rig->OpenDisplay();
    const std::vector<Ref<PlayerHandler>> others = GatherACrowd();
    rig->Wait(0.3);

    const Ref<Canvas> ownCanvas = BarOf(player)->GetEntity()->GetInParent<Canvas>();
    EXPECT_EQ(NameOf(player)->color, Color::Hex(0xa4f57f)) << "in the player's own colour";
    std::vector<Canvas*> inWorld = Canvas::InDrawOrder();
    std::erase_if(inWorld, [](const Canvas* it) { return it->space != Canvas::Space::World; });
    EXPECT_EQ(inWorld.back(), ownCanvas.Get()) << "drawn over the others";
    const Area ownName = Ui::TextArea(*NameOf(player)).value();
    const Area ownBar = Ui::ScreenArea(BarOf(player)->GetEntity()).value();
    std::vector<Area> names = {ownName, ownBar};
    int moved = 0;
    for (const Ref<PlayerHandler>& other : others) {
        const Ref<Canvas> canvas = BarOf(other)->GetEntity()->GetInParent<Canvas>();
        const Area name = Ui::TextArea(*NameOf(other)).value();
        const Area bar = Ui::ScreenArea(BarOf(other)->GetEntity()).value();
        // Not even faint under it, where it would only clutter it.
        for (const Area& area : {name, bar}) {
            const bool covers = Overlap(area, ownName) || Overlap(area, ownBar);
            EXPECT_TRUE(!covers || canvas->Alpha() < 0.05F) << NameOf(other)->Text();
        }
        moved += canvas->ToScreen()->origin != ownCanvas->ToScreen()->origin ? 1 : 0;
        names.insert(names.end(), {name, bar});
    }
    EXPECT_GT(moved, 0) << "some stack up out of the way";
    for (const Ref<PlayerHandler>& character : FindAll<PlayerHandler>()) {
        for (const Ref<Entity>& number : BarOf(character)->FloatingTexts()) {
            const Area ink = Ui::TextArea(*number->GetInChildren<Label>()).value();
            for (const Area& name : names) {
                EXPECT_FALSE(Overlap(ink, name)) << number->GetInChildren<Label>()->Text();
            }
        }
    }
}

/// A mode may hide the health bars and keep the names, as the bonus match does.
TEST_F(HudTest, WithTheBarsHiddenTheNamesAreStillLaidOutAndThePlayerShownThrough) {
    OpenArena();
    const std::vector<Ref<PlayerHandler>> others = GatherACrowd();
    for (const Ref<PlayerHandler>& character : FindAll<PlayerHandler>()) {
        BarOf(character)->GetEntity()->SetActive(false);
    }
    // Only frames that are drawn lay their labels out.
    rig->OpenDisplay();
    rig->Wait(0.3);
    EXPECT_EQ(NameOf(player)->color, Color::Hex(0xa4f57f)) << "in the player's own colour";
    EXPECT_TRUE(player->GetEntity()->Get<ShowThrough>());
    EXPECT_FALSE(WorldLabels::OwnBody().IsEmpty()) << "others keep off the player's body";
    const Area ownName = Ui::TextArea(*NameOf(player)).value();
    for (const Ref<PlayerHandler>& other : others) {
        const Ref<Canvas> canvas = NameOf(other)->GetEntity()->GetInParent<Canvas>();
        const Area name = Ui::TextArea(*NameOf(other)).value();
        EXPECT_FALSE(Overlap(name, ownName) && canvas->Alpha() >= 0.5F) << NameOf(other)->Text();
    }
}

TEST_F(HudTest, CandyCountsAndTheirPopupsKeepOffEveryNameAndBar) {
    OpenArena();
    rig->OpenDisplay();
    const std::vector<Ref<PlayerHandler>> others = GatherACrowd();
    rig->Wait(0.5);
    // Counts that show, each with a popup rising from it.
    GiveOrbs(player, 3);
    for (const Ref<PlayerHandler>& other : others) {
        GiveOrbs(other, 2);
    }
    const Ref<Entity> popups = FindTagged("CanvasAnimated");
    const auto labelAreas = [&](Ref<PlayerHandler> character) {
        const Ref<Canvas> canvas = BarOf(character)->GetEntity()->GetInParent<Canvas>();
        if (canvas->Alpha() < 0.5F) {
            return std::vector<Area>{};
        }
        return std::vector<Area>{Ui::TextArea(*NameOf(character)).value(),
                                 Ui::ScreenArea(BarOf(character)->GetEntity()).value()};
    };
    int popupsSeen = 0;
    for (int frame = 0; frame < 30; ++frame) {
        rig->Step();
        const Area ownCount =
            Ui::ScreenArea(player->GetEntity()->GetInChildren<OrbCountHUD>()->GetEntity()).value();
        std::vector<Area> names = labelAreas(player);
        for (const Ref<PlayerHandler>& other : others) {
            for (const Area& area : labelAreas(other)) {
                EXPECT_FALSE(Overlap(area, ownCount))
                    << NameOf(other)->Text() << ", frame " << frame;
                names.push_back(area);
            }
        }
        for (const Ref<Label>& label : Ui::VisibleLabels()) {
            if (label->GetEntity()->IsUnder(popups)) {
                ++popupsSeen;
                const Area ink = Ui::TextArea(*label).value();
                EXPECT_TRUE(
                    std::ranges::none_of(names, [&](const Area& it) { return Overlap(it, ink); }))
                    << label->Text() << ", frame " << frame;
            }
        }
    }
    EXPECT_GT(popupsSeen, 0);
}

/// A popup stays where it rose from a count as the characters move on, even once its character's
/// label is gone, as when a neighbour that is knocked out drops its candy beside the player: it
/// steps off the player's name, bar and count, or all but vanishes where nothing is free.
TEST_F(HudTest, NoPopupLiesOnThePlayersLabelThoughItsOwnersLabelIsGone) {
    OpenArena();
    rig->OpenDisplay();
    const Vec3 spot{-8, 0, 1};
    const Ref<PlayerHandler> neighbour = enemies[0];
    const Ref<Entity> popups = FindTagged("CanvasAnimated");
    // Where the neighbour stands from the player, and which way the player then walks.
    const std::vector<std::pair<Vec3, Vec3>> cases = {
        {{-0.9F, 0, 0}, {0, 0, 0}},       {{-0.6F, 0, 0.3F}, {0, 0, 0}},
        {{-1.2F, 0, -0.2F}, {0, 0, 0}},   {{-0.4F, 0, 0}, {-0.03F, 0, 0}},
        {{0.3F, 0, 0.3F}, {0.03F, 0, 0}},
    };
    const Ref<Entity> overhead = BarOf(neighbour)->GetEntity()->GetInParent<Canvas>()->GetEntity();
    int popupsSeen = 0;
    for (const auto& [from, walk] : cases) {
        overhead->SetActive(true);
        Place(player, spot);
        Place(neighbour, spot + from);
        GiveOrbs(player, 2);
        GiveOrbs(neighbour, 3);
        rig->Wait(1.5);
        // Its label goes, and its candy drops.
        overhead->SetActive(false);
        GiveOrbs(neighbour, 0);
        for (int frame = 0; frame < 40; ++frame) {
            player->GetEntity()->SetPosition(player->Position() + walk);
            rig->Step();
            const std::vector<Area> own = NameBarAndCountOf(player);
            for (const Ref<Label>& label : Ui::VisibleLabels()) {
                if (!label->GetEntity()->IsUnder(popups)) {
                    continue;
                }
                ++popupsSeen;
                const Ref<CanvasGroup> group = label->GetEntity()->GetInParent<CanvasGroup>();
                const float alpha = label->color.a * (group ? group->alpha : 1);
                const Area ink = Ui::TextArea(*label).value();
                EXPECT_FALSE(
                    alpha >= 0.5F &&
                    std::ranges::any_of(own, [&](const Area& it) { return Overlap(it, ink); }))
                    << label->Text() << " on the player's label, the neighbour at " << from.x
                    << ", " << from.z << ", frame " << frame;
            }
        }
    }
    EXPECT_GT(popupsSeen, 0);
}

TEST_F(HudTest, ANeighbourMakesWayForThePlayersPickupNoticeAsForTheRestOfTheLabel) {
    OpenArena();
    rig->OpenDisplay();
    const Vec3 spot{-8, 0, 0};
    Place(player, spot);
    Place(enemies[0], spot + Vec3(0.2F, 0, 0));
    rig->Wait(0.5);
    player->PowerupHandler()->DisplayPopup("+ Speed");
    rig->Wait(0.5);
    const Area notice = Ui::ScreenArea(player->PowerupHandler()->powerupPickupHud).value();
    const Ref<PlayerHandler> enemy = enemies[0];
    const bool isFaint = BarOf(enemy)->GetEntity()->GetInParent<Canvas>()->Alpha() < 0.5F;
    for (const Area& area : {Ui::TextArea(*NameOf(enemy)).value(),
                             Ui::ScreenArea(BarOf(enemy)->GetEntity()).value()}) {
        EXPECT_TRUE(isFaint || !Overlap(area, notice));
    }
}

/// Where other characters stand in front of the player's own character, it is drawn over them in
/// its own colours; behind anything else it shows in the colour of its name.
TEST_F(HudTest, ThePlayersOwnCharacterShowsOverThoseInFrontOfItInItsOwnColours) {
    OpenArena();
    rig->OpenDisplay();
    const Vec3 spot{-8, 0, 1};
    Place(player, spot);
    std::vector<Ref<PlayerHandler>> others = allies;
    others.insert(others.end(), enemies.begin(), enemies.end());
    for (std::size_t i = 0; i < others.size(); ++i) {
        // Between the player and the camera, which looks north and down.
        Place(others[i], spot + Vec3(0.7F * float(i) - 1.4F, 0, -1.2F - 0.4F * float(i % 2)));
    }
    rig->Wait(0.3);
    const Vec3 body = Camera::Main()->WorldToScreen(player->model->Position() + Vec3(0, 0.9F, 0));
    const auto colourAtBody = [&] {
        rig->GetEngine().Draw();
        const Picture picture = gl::ReadPixels(Screen::Size());
        return Vec3(glm::ivec3(picture.At(FloorToInt(body.x), FloorToInt(body.y))));
    };
    const Vec3 shown = colourAtBody();
    const Ref<ShowThrough> through = player->GetEntity()->Get<ShowThrough>();
    ASSERT_TRUE(through);
    const Color own = NameOf(player)->color;
    EXPECT_EQ(through->color.WithAlpha(1), own.WithAlpha(1))
        << "the own name's colour, not that of the side's label it replaced";
    through->SetEnabled(false);
    const Vec3 hidden = colourAtBody();
    for (const Ref<PlayerHandler>& other : others) {
        for (const Ref<MeshRenderer>& part : other->model->GetAllInChildren<MeshRenderer>()) {
            part->SetEnabled(false);
        }
    }
    const Vec3 alone = colourAtBody();
    EXPECT_LT(Distance(shown, alone) + 40, Distance(hidden, alone))
        << "hidden " << hidden.x << " " << hidden.y << " " << hidden.z << ", shown " << shown.x
        << " " << shown.y << " " << shown.z << ", alone " << alone.x << " " << alone.y << " "
        << alone.z;
}

/// The names, bars and counts of every label, and whether each shows at full strength.
std::vector<std::pair<Area, bool>> LabelPartsOf(const std::vector<Ref<PlayerHandler>>& characters) {
    std::vector<std::pair<Area, bool>> parts;
    for (const Ref<PlayerHandler>& character : characters) {
        const bool isStrong = BarOf(character)->GetEntity()->GetInParent<Canvas>()->Alpha() >= 0.5F;
        parts.emplace_back(Ui::TextArea(*NameOf(character)).value(), isStrong);
        parts.emplace_back(Ui::ScreenArea(BarOf(character)->GetEntity()).value(), isStrong);
    }
    return parts;
}

TEST_F(HudTest, OthersLabelsKeepOffThePlayersBodyAndTheHudsTextsAndBubblesOffEveryLabel) {
    OpenArena();
    rig->OpenDisplay();
    const Vec3 spot{-8, 0, 1};
    const std::vector<Ref<PlayerHandler>> others = StandInFront(spot);
    for (const Ref<PlayerHandler>& other : others) {
        BarOf(other)->CreateTextFeedback("868", false);
    }
    // Others say something, and so does the player.
    for (const Ref<PlayerHandler>& character : {player, others[0], others[3]}) {
        EmoteDisplay::s_DisplayEmote(character->roomCharacterID, "Happy");
    }
    rig->Wait(0.5);
    const Area body = WorldLabels::OwnBody();
    ASSERT_FALSE(body.IsEmpty());
    EXPECT_EQ(body, WorldLabels::BodyOnScreen(*player));
    for (const auto& [part, isStrong] : LabelPartsOf(others)) {
        EXPECT_FALSE(isStrong && Overlap(part, body)) << "a label at full strength on the body";
    }
    std::vector<Area> numbers;
    for (const Ref<PlayerHandler>& character : FindAll<PlayerHandler>()) {
        for (const Ref<Entity>& number : BarOf(character)->FloatingTexts()) {
            numbers.push_back(Ui::TextArea(*number->GetInChildren<Label>()).value());
        }
    }
    int bubbles = 0;
    for (const Ref<EmoteElement>& element : EmoteDisplay::instance->elements) {
        if (!element->IsAlive()) {
            continue;
        }
        ++bubbles;
        const Area bubble = Ui::ScreenArea(element->GetEntity()).value();
        for (const auto& [part, isStrong] : LabelPartsOf(FindAll<PlayerHandler>())) {
            EXPECT_FALSE(isStrong && Overlap(bubble, part)) << "a bubble on a label";
        }
        for (const Area& number : numbers) {
            EXPECT_FALSE(Overlap(bubble, number)) << "a bubble on a number";
        }
    }
    EXPECT_EQ(bubbles, 3);

    // One walks north until its label stands where the countdown shows its hint and seconds.
    CountDownCanvas::Show(true, 10);
    const Area seconds = Ui::TextArea(*CountDownCanvas::instance->timer).value();
    const Ref<PlayerHandler> far = enemies[0];
    const auto pointAt = [&](Vec3 place) { return LabelAt(far, place); };
    Vec3 place = spot;
    while (place.z < 40 && pointAt(place).y < seconds.Center().y) {
        place.z += 0.5F;
    }
    while (place.x < 20 && pointAt(place).x < seconds.Center().x) {
        place.x += 0.25F;
    }
    while (place.x > -40 && pointAt(place).x > seconds.Center().x) {
        place.x -= 0.25F;
    }
    rig->Wait(0.5);
    const std::vector<Area> hud = {seconds, Ui::TextArea(*CountDownCanvas::instance->info).value()};
    for (const auto& [part, isStrong] : LabelPartsOf({far})) {
        for (const Area& text : hud) {
            EXPECT_FALSE(isStrong && Overlap(part, text)) << "a label on the countdown";
        }
    }

    // An ally stands where the mode's opening card shows, below its last line.
    CountDownCanvas::Show(false, 0);
    GameObjectivesHUD::Show();
    rig->Wait(0.5);
    const Ref<Entity> card = GameObjectivesHUD::Instance()->GetEntity()->Find("Banner");
    const Area cardArea = Ui::ScreenArea(card).value();
    const Area tip = Ui::TextArea(*GameObjectivesHUD::Instance()->objective[1]).value();
    const bool yGrowsDown = tip.Center().y > cardArea.Center().y;
    const Vec2 gap{cardArea.Center().x, ((yGrowsDown ? cardArea.max.y : cardArea.min.y) +
                                         (yGrowsDown ? tip.max.y : tip.min.y)) /
                                            2};
    const Ref<PlayerHandler> ally = allies[0];
    // The card shows for less than three seconds: the ally walks there first, and it opens again.
    rig->Until([&] { return !card->IsActive(); }, "the card closing", 5);
    WalkLabelTo(ally, gap, spot);
    GameObjectivesHUD::Show();
    rig->Wait(0.5);
    ASSERT_TRUE(card->IsActive());
    for (const auto& [part, isStrong] : LabelPartsOf({ally})) {
        EXPECT_FALSE(isStrong && Overlap(part, cardArea)) << "a label under the mode's card";
    }
}

/// The player's own label never shrinks or fades, so it goes as far as it must to clear a card of
/// the HUD, as where the camera stops at the map's edge and the player walks under the mode's card.
TEST_F(HudTest, ThePlayersOwnLabelClearsACardOfTheHud) {
    OpenArena();
    rig->OpenDisplay();
    Place(player, {-8, 0, 1});
    GameObjectivesHUD::Show();
    rig->Wait(0.3);
    const Ref<Entity> card = GameObjectivesHUD::Instance()->GetEntity()->Find("Banner");
    const Ref<Rect> rect = card->Get<Rect>();
    const Vec2 start = rect->AnchoredPosition();
    const Area home = Ui::TextArea(*NameOf(player)).value();
    for (const Vec2& fraction : {Vec2(0.5F, 0.5F), Vec2(0.4F, 0.3F), Vec2(0.6F, 0.7F)}) {
        // The card moved until that point of it lies where the player's name stands unmoved.
        rect->SetAnchoredPosition(start);
        for (int step = 0; step < 4; ++step) {
            rig->Step();
            const Vec2 off = home.Center() - Ui::ScreenArea(card).value().At(fraction);
            rect->SetAnchoredPosition(rect->AnchoredPosition() + off / Canvas::ScaleFactor());
        }
        rig->Wait(0.3);
        ASSERT_TRUE(card->IsActive());
        const Area cardArea = Ui::ScreenArea(card).value();
        ASSERT_TRUE(cardArea.Contains(home.Center()));
        for (const Area& part : {Ui::TextArea(*NameOf(player)).value(),
                                 Ui::ScreenArea(BarOf(player)->GetEntity()).value()}) {
            EXPECT_FALSE(Overlap(part, cardArea))
                << "the own label under the card at " << fraction.x << ", " << fraction.y;
        }
    }
}

/// How strongly a floating number shows, from 0 to 1.
float StrengthOf(const Ref<Entity>& number) {
    const Ref<Canvas> canvas = number->GetInParent<Canvas>();
    const Ref<CanvasGroup> group = canvas->GetEntity()->Get<CanvasGroup>();
    const Ref<CanvasGroup> own = number->Get<CanvasGroup>();
    return canvas->Alpha() * (group ? group->alpha : 1) * (own ? own->alpha : 1) *
           number->GetInChildren<Label>()->color.a;
}

/// In a crowd in front of the player, the others' labels find room around the body before they
/// shrink or fade, and none is left across it; the numbers that rise from the player's own bar,
/// which start on the body, step off it or fade while there.
TEST_F(HudTest, InACrowdLabelsMoveOffThePlayersBodyAndNumbersNeverLieOnItAtFullStrength) {
    OpenArena();
    rig->OpenDisplay();
    const std::vector<Ref<PlayerHandler>> others = StandInFront({-8, 0, 1});
    rig->Wait(0.5);
    int faded = 0;
    for (int frame = 0; frame < 50; ++frame) {
        // Blows landing on the player in a flurry, and on the others.
        if (frame % 3 == 0 && frame < 30) {
            BarOf(player)->CreateTextFeedback("122", false);
        }
        if (frame % 10 == 0) {
            BarOf(others[frame / 10])->CreateTextFeedback("868", false);
        }
        rig->Step();
        const Area body = WorldLabels::OwnBody();
        ASSERT_FALSE(body.IsEmpty());
        for (const Ref<PlayerHandler>& other : others) {
            const Ref<Canvas> canvas = BarOf(other)->GetEntity()->GetInParent<Canvas>();
            for (const Area& part : {Ui::TextArea(*NameOf(other)).value(),
                                     Ui::ScreenArea(BarOf(other)->GetEntity()).value()}) {
                EXPECT_FALSE(canvas->Alpha() > 0.2F && Overlap(part, body))
                    << NameOf(other)->Text() << " across the body, frame " << frame;
            }
            faded += canvas->Alpha() < 0.9F ? 1 : 0;
        }
        for (const Ref<PlayerHandler>& character : FindAll<PlayerHandler>()) {
            for (const Ref<Entity>& number : BarOf(character)->FloatingTexts()) {
                const std::optional<Area> ink = Ui::TextArea(*number->GetInChildren<Label>());
                EXPECT_FALSE(ink && StrengthOf(number) >= 0.5F && Overlap(*ink, body))
                    << "a number on the body, frame " << frame;
            }
        }
    }
    EXPECT_LT(faded, 50) << "most find room at full size";
}

/// A label that gives way keeps off the other characters' bodies, and no other but the player
/// stands clearly nearer it than its own, or it shows faint: a name moved onto someone else's head
/// reads as theirs, not even on its way there. Each crowd is watched for a second, each frame,
/// while the first of them walks; a label where it stands above its own head is not looked at.
TEST_F(HudTest, ALabelThatGivesWayNeverLandsWhereItReadsAsAnothersName) {
    OpenArena();
    rig->OpenDisplay();
    std::vector<Ref<PlayerHandler>> everyone = allies;
    everyone.insert(everyone.end(), enemies.begin(), enemies.end());
    everyone.push_back(player);
    const Vec3 spot{-8, 0, 1};
    // Where each of the others stands, from the player, and how far the first walks each frame.
    const std::vector<Crowd> crowds = {
        {"a row behind", {{0.2F, 0, 0.9F}, {-0.3F, 0, 1.8F}, {0.5F, 0, 2.7F}, {-0.6F, 0, 3.6F}}},
        {"a knot round the player",
         {{0.6F, 0, 0.5F}, {-0.6F, 0, 0.5F}, {0, 0, 1.2F}, {0.9F, 0, 1.5F}, {-0.9F, 0, 1.6F}}},
        {"in front and behind", {{-1.2F, 0, -0.8F}, {0, 0, -0.9F}, {1.2F, 0, -0.8F}, {0, 0, 1}}},
        {"one walks across a knot",
         {{-2.5F, 0, 1}, {0.6F, 0, 0.5F}, {-0.6F, 0, 0.6F}, {0.2F, 0, 1.4F}, {1.2F, 0, 1.2F}},
         {0.08F, 0, 0}},
        {"one walks up through a row",
         {{0.3F, 0, -1.5F}, {-1, 0, 1.2F}, {0, 0, 1.3F}, {1, 0, 1.2F}, {0.5F, 0, 2.4F}},
         {0, 0, 0.06F}},
    };
    for (const auto& [crowd, places, walk] : crowds) {
        Place(player, spot);
        for (std::size_t i = 0; i < everyone.size() - 1; ++i) {
            Place(everyone[i],
                  i < places.size() ? spot + places[i] : Vec3(30 + 3 * float(i), 0, 30));
        }
        rig->Wait(0.5);
        int looked = 0;
        for (int frame = 0; frame < 60; ++frame) {
            everyone[0]->GetEntity()->SetPosition(spot + places[0] + walk * float(frame));
            rig->Step();
            std::vector<std::pair<Ref<PlayerHandler>, Area>> bodies;
            for (const Ref<PlayerHandler>& character : everyone) {
                bodies.emplace_back(character, WorldLabels::BodyOnScreen(*character));
            }
            for (std::size_t i = 0; i < places.size(); ++i) {
                const Ref<PlayerHandler>& other = everyone[i];
                const Ref<Canvas> canvas = BarOf(other)->GetEntity()->GetInParent<Canvas>();
                const Area name = Ui::TextArea(*NameOf(other)).value();
                const Area bar = Ui::ScreenArea(BarOf(other)->GetEntity()).value();
                const Area label{glm::min(name.min, bar.min), glm::max(name.max, bar.max)};
                const float alpha = canvas->Alpha();
                canvas->SetScreenPlacement(Vec2(0), 1, 1);
                const Area home = Ui::TextArea(*NameOf(other)).value();
                if (alpha < 0.5F || Distance(home.Center(), name.Center()) < 2) {
                    continue;
                }
                ++looked;
                const auto away = [&](const Area& body) {
                    const Vec2 centre = label.Center();
                    return Length(
                        glm::max(glm::max(body.min - centre, centre - body.max), Vec2(0)));
                };
                const float own = away(WorldLabels::BodyOnScreen(*other));
                for (const auto& [character, body] : bodies) {
                    if (character == other) {
                        continue;
                    }
                    EXPECT_FALSE(Overlap(label, body))
                        << NameOf(other)->Text() << " on " << NameOf(character)->Text() << ", "
                        << crowd << ", frame " << frame;
                    // The player's own label, in its own colour, always stands over it.
                    EXPECT_TRUE(character == player || away(body) >= 0.7F * own)
                        << NameOf(other)->Text() << " nearer " << NameOf(character)->Text() << ", "
                        << crowd << ", frame " << frame;
                }
            }
        }
        EXPECT_GT(looked, 0) << "some give way in " << crowd;
    }
}

/// Whether a name or bar of one lies on one of the other's, both at full strength.
bool PrintOverEachOther(Ref<PlayerHandler> one, Ref<PlayerHandler> other) {
    const std::vector<std::pair<Area, bool>> others = LabelPartsOf({other});
    return std::ranges::any_of(LabelPartsOf({one}), [&](const std::pair<Area, bool>& a) {
        return std::ranges::any_of(others, [&](const std::pair<Area, bool>& b) {
            return a.second && b.second && Overlap(a.first, b.first);
        });
    });
}

/// Puts the object there at the end of a frame, after a wait as a blink does, or at once as a
/// portal does.
Routine LandAtEndOfFrame(Ref<Entity> entity, Vec3 at, float wait) {
    if (wait > 0) {
        co_await Seconds(wait);
    }
    co_await EndOfFrame();
    entity->SetPosition(at);
}

/// Where the others crowd and walk past each other, a label that must give way stacks beside the
/// rest, shrinks or fades; two at full strength never print over each other, not even while one
/// eases to its new place. Each crowd is watched every frame while one of them walks through it.
TEST_F(HudTest, OthersLabelsNeverPrintOverEachOtherAtFullStrength) {
    OpenArena();
    rig->OpenDisplay();
    std::vector<Ref<PlayerHandler>> others = allies;
    others.insert(others.end(), enemies.begin(), enemies.end());
    const Vec3 spot{-8, 0, 1};
    for (const Crowd& crowd : kWalkingCrowds) {
        WalkThrough(crowd, others, spot, [&](int frame) {
            for (std::size_t one = 0; one < others.size(); ++one) {
                for (std::size_t two = one + 1; two < others.size(); ++two) {
                    EXPECT_FALSE(PrintOverEachOther(others[one], others[two]))
                        << NameOf(others[one])->Text() << " and " << NameOf(others[two])->Text()
                        << ", " << crowd.name << ", frame " << frame;
                }
            }
        });
    }

    // One lands in the pile at the end of a frame, after a blink's wait or through a portal at
    // once, and its label gives way in the frame that it lands.
    for (const float wait : {0.05F, 0.0F}) {
        Place(others[0], spot + Vec3(4, 0, 0));
        rig->Wait(0.5);
        others[0]->StartRoutine(
            LandAtEndOfFrame(others[0]->GetEntity(), spot + Vec3(-0.2F, 0, 0.8F), wait));
        for (int frame = 0; frame < 10; ++frame) {
            rig->Step();
            for (std::size_t other = 1; other < others.size(); ++other) {
                EXPECT_FALSE(PrintOverEachOther(others[0], others[other]))
                    << "the one that landed after " << wait << " s on "
                    << NameOf(others[other])->Text() << ", frame " << frame;
            }
        }
    }
}

/// What keeps off the player's body keeps off all of its model, which leaves the capsule that it
/// moves in as it tumbles.
TEST_F(HudTest, ThePlayersBodyOnTheScreenHoldsEveryPartOfItsModelAsItTumbles) {
    OpenArena();
    rig->OpenDisplay();
    Place(player, {-8, 0, 1});
    for (const float degrees : {0.0F, 90.0F, -90.0F}) {
        player->model->SetLocalRotation(AngleAxis(degrees, kForward));
        rig->Step();
        const Area body = WorldLabels::BodyOnScreen(*player);
        for (const char* name : {"HandL", "HandR", "Top"}) {
            const Ref<Entity> part = player->model->Find(name);
            ASSERT_TRUE(part) << name;
            const Vec2 at(Camera::Main()->WorldToScreen(part->Position()));
            EXPECT_TRUE(body.Grown(-2).Contains(at)) << name << " tipped " << degrees;
        }
    }
}

/// A crate's two bars share one canvas: they give way together, and neither is left on the body.
TEST_F(HudTest, ACratesBarsGiveWayToThePlayersBodyAsOne) {
    OpenArena("Crate: {template: match/props/crate}");
    rig->OpenDisplay();
    Place(player, {-8, 0, 0});
    for (const float ahead : {1.0F, 1.5F, 2.0F, 2.5F}) {
        FindEntity("Crate")->SetPosition({-8, 0, -ahead});
        rig->Wait(0.5);
        const Area body = WorldLabels::OwnBody();
        for (const Ref<StunBarHUD>& bar : FindEntity("Crate")->GetAllInChildren<StunBarHUD>()) {
            const Ref<Canvas> canvas = bar->GetEntity()->GetInParent<Canvas>();
            EXPECT_FALSE(canvas->Alpha() > 0.2F &&
                         Overlap(Ui::ScreenArea(bar->GetEntity()).value(), body))
                << "a crate " << ahead << " ahead";
        }
    }
}

/// What an object carries over it on a canvas of the world, as a coil's timer, gives way to the
/// player's whole label (name, bar and candy count) as another's label does, wherever the object
/// stands about the player.
TEST_F(HudTest, AnObjectsTimerGivesWayToThePlayersWholeLabel) {
    OpenArena(
        "Coil: {children: {Timer: {position: [0, 3.2, 0], Canvas: {space: World}, children: "
        "{Track: {Rect: {size: [84, 18]}, Box: {color: ink, radius: 99}}}}}}");
    rig->OpenDisplay();
    const Vec3 spot{-8, 0, 0};
    Place(player, spot);
    GiveOrbs(player, 2);
    const Ref<Entity> coil = FindEntity("Coil");
    const Ref<Entity> track = coil->Find("Timer/Track");
    const Ref<Canvas> canvas = track->GetInParent<Canvas>();
    const auto ownLabel = [&] { return NameBarAndCountOf(player); };
    const auto onOwn = [&] {
        const Area timer = Ui::ScreenArea(track).value();
        return std::ranges::any_of(ownLabel(), [&](const Area& it) { return Overlap(it, timer); });
    };
    // Where the coil stands from the player: beside it, its timer on the bar; behind it, on the
    // name or the count.
    const std::vector<Vec3> places = {
        {0.4F, 0, 0}, {-0.7F, 0, 0}, {0, 0, 0.8F}, {0.5F, 0, 1.4F}, {-0.3F, 0, 2}};
    int onOwnUnmoved = 0;
    for (const Vec3& from : places) {
        coil->SetPosition(spot + from);
        rig->Wait(0.3);
        for (int frame = 0; frame < 10; ++frame) {
            rig->Step();
            EXPECT_FALSE(canvas->Alpha() >= 0.05F && onOwn())
                << "a coil at " << from.x << ", " << from.z << ", frame " << frame;
        }
        canvas->SetScreenPlacement(Vec2(0), 1, 1);
        onOwnUnmoved += onOwn() ? 1 : 0;
    }
    EXPECT_GE(onOwnUnmoved, 3) << "where it stands, it would lie on the player's label";
}

TEST_F(HudTest, HintsFollowThePlayersOrbsAndMakeWayForTheCountdown) {
    OpenArena();
    rig->UntilText("from the middle");
    GiveOrbs(player, 2);
    rig->UntilText("into walls");
    EXPECT_FALSE(rig->Shows("from the middle"));

    GiveOrbs(enemies[0], 10);
    rig->Wait(0.5);
    GiveOrbs(player, 5);
    rig->Wait(0.5);
    EXPECT_FALSE(rig->Shows("hide in bushes"));
    GiveOrbs(enemies[0], 0);
    rig->UntilText("hide in bushes");
    GiveOrbs(player, 0);
    EXPECT_FALSE(rig->Shows("hide in bushes"));
}

TEST_F(HudTest, ReportsShowAndThenClearThemselvesAway) {
    OpenArena();
    KillerReporterHUD::Show(KillerReporterHUD::Type::ENEMY, "Poison Gas", "Nobody", "Quince",
                            "tumbo");
    PowerupReporter::PowerupReporterHUD::Show(PowerupReporter::Type::Speed, 10);
    KnockOutHUD::Show();
    KnockOutHUD::Show();
    rig->Wait(1);
    for (const char* text : {"Quince", "+ Speed", "KNOCKED OUT"}) {
        EXPECT_TRUE(rig->Shows(text)) << text;
    }
    EXPECT_FALSE(KillerReporterHUD::instance->red->killer.portrait->sprite);
    EXPECT_TRUE(KillerReporterHUD::instance->red->victim.portrait->sprite);

    KnockOutHUD::Hide();
    rig->Wait(3);
    for (const char* text : {"Quince", "+ Speed", "KNOCKED OUT"}) {
        EXPECT_FALSE(rig->Shows(text)) << text;
    }
}

TEST_F(HudTest, TheEmoteWheelShowsABubbleUnlessItIsReleasedOnMute) {
    OpenArena();
    const Ref<EmoteElement> bubble = EmoteDisplay::instance->elements[player->roomCharacterID];
    const float scale = 1280.0F / 1920;
    const Vec2 toFirstEmote = Vec2(-126, 0) * scale;
    const Vec2 toMute = Vec2(-228, 0) * scale;
    rig->Drag("Emote Wheel", toFirstEmote);
    EXPECT_TRUE(bubble->IsAlive());
    rig->Wait(6);
    EXPECT_FALSE(bubble->IsAlive());

    rig->Drag("Emote Wheel", toMute);
    EXPECT_TRUE(BackendSystem::userEmotes().isMuted);
    rig->Drag("Emote Wheel", toFirstEmote);
    EXPECT_FALSE(bubble->IsAlive());
}

}  // namespace

/// The HUD's panels and buttons that lie over the labels: the top bar's clock and the sticks.
std::vector<std::pair<const char*, Area>> PanelsOfTheHud() {
    std::vector<std::pair<const char*, Area>> panels;
    for (const auto& [name, path] :
         {std::pair{"the clock", "Clock"}, std::pair{"the move stick", "Move Stick/Base"},
          std::pair{"the first ability", "Normal Stick/Base"},
          std::pair{"the second ability", "Super Stick/Base"}}) {
        const std::string_view whole = path;
        const std::size_t slash = whole.find('/');
        const Ref<Entity> root = FindEntity(whole.substr(0, slash));
        const Ref<Entity> panel = slash == whole.npos ? root : root->Find(whole.substr(slash + 1));
        panels.emplace_back(name, Ui::ScreenArea(panel).value());
    }
    return panels;
}

/// A character at the screen's edge, or under the top bar or a stick, shows its name, bar and
/// numbers whole inside the screen and clear of the HUD; one wholly off the screen shows nothing
/// of them, not even a number that would reach in. Each place is watched for half a second, as a
/// number rises.
TEST_F(HudTest, ACharactersLabelAndNumbersShowWholeOnTheScreenOrNotAtAll) {
    const Vec3 spot{-8, 0, 1};
    OpenWithStillCamera(spot);
    const Vec2 screen = Vec2(Screen::Size());
    // An arrow that points at a target, as one does in some modes, on the layer where the candy
    // popups rise.
    const Ref<Entity> arrow = Entity::Create("Arrow", FindTagged("CanvasAnimated"));
    arrow->Add<Rect>()->SetSize(Vec2(84));
    arrow->Add<Box>()->color = kWhite;
    arrow->Get<Rect>()->SetAnchoredPosition({-300, 150});
    rig->Step();
    // The move stick's knob, pushed to the rim of its base by the finger and back in turn.
    const Ref<Rect> knob = FindEntity("Move Stick")->Find("Base/Knob")->Get<Rect>();
    const auto pushKnob = [&](int frame) {
        knob->SetAnchoredPosition({0, frame % 8 < 4 ? 0 : 120});
    };
    pushKnob(1);
    rig->Step();
    std::vector<std::pair<const char*, Area>> panels = PanelsOfTheHud();
    panels.emplace_back("the target's arrow", Ui::ScreenArea(arrow).value());
    const Area pushedKnob = Ui::ScreenArea(knob->GetEntity()).value();
    const Ref<PlayerHandler> other = enemies[0];
    // Where its label would stand unmoved, and whether its body is then on the screen.
    struct Case {
        const char* where;
        Vec2 at;
        bool isShown = true;
    };
    const std::vector<Case> cases = {
        {"at the right edge", {screen.x - 12, screen.y * 0.55F}},
        {"at the left edge", {12, screen.y * 0.6F}},
        {"at the top", {screen.x * 0.25F, screen.y - 6}},
        {"under the clock", panels[0].second.Center()},
        {"under the move stick", panels[1].second.Center()},
        {"under the first ability", panels[2].second.Center()},
        {"under the target's arrow", panels[4].second.Center()},
        {"over the move stick, under its pushed knob", pushedKnob.Center()},
        {"just off the right edge", {screen.x + 70, screen.y * 0.5F}, false},
        {"just off the top", {screen.x * 0.7F, screen.y + 170}, false},
    };
    const auto labelAt = [&](Vec3 at) { return LabelAt(other, at); };
    for (const Case& it : cases) {
        // Two steps of a plain fit from the screen to the ground: the camera looks down at a slant.
        Vec3 at = spot + Vec3(0, 0, 2);
        for (int round = 0; round < 4; ++round) {
            const Vec2 here = labelAt(at);
            const Vec2 alongX = labelAt(at + Vec3(1, 0, 0)) - here;
            const Vec2 alongZ = labelAt(at + Vec3(0, 0, 1)) - here;
            const Vec2 off = it.at - here;
            const float det = alongX.x * alongZ.y - alongX.y * alongZ.x;
            at += Vec3((off.x * alongZ.y - off.y * alongZ.x) / det, 0,
                       (alongX.x * off.y - alongX.y * off.x) / det);
        }
        Place(other, at);
        ASSERT_LT(Distance(labelAt(at), it.at), 8.0F) << it.where;
        const Area body = WorldLabels::BodyOnScreen(*other);
        ASSERT_EQ(!body.Intersection({Vec2(0), screen}).IsEmpty(), it.isShown) << it.where;
        Place(other, at);
        BarOf(other)->CreateTextFeedback("Wrong Target!", false);
        const Ref<Canvas> canvas = BarOf(other)->GetEntity()->GetInParent<Canvas>();
        for (int frame = 0; frame < 30; ++frame) {
            pushKnob(frame);
            rig->Step();
            std::vector<std::pair<const char*, Area>> parts = {
                {"name", Ui::TextArea(*NameOf(other)).value()},
                {"bar", Ui::ScreenArea(BarOf(other)->GetEntity()).value()}};
            for (const Ref<Entity>& number : BarOf(other)->FloatingTexts()) {
                if (const std::optional<Area> ink = Ui::TextArea(*number->GetInChildren<Label>());
                    ink && StrengthOf(number) >= 0.2F) {
                    parts.emplace_back("number", *ink);
                }
            }
            for (const auto& [part, area] : parts) {
                const bool isSeen =
                    canvas->Alpha() >= 0.05F && !area.Intersection({Vec2(0), screen}).IsEmpty();
                if (!it.isShown) {
                    EXPECT_FALSE(isSeen)
                        << "the " << part << " of one " << it.where << ", frame " << frame;
                    continue;
                }
                const Area inside = area.Grown(-1);
                EXPECT_TRUE(inside.Intersection({Vec2(0), screen}) == inside)
                    << "the " << part << " cut at the edge " << it.where << ", frame " << frame;
                for (const auto& [panel, panelArea] : panels) {
                    EXPECT_FALSE(Overlap(area, panelArea))
                        << "the " << part << " under " << panel << " " << it.where << ", frame "
                        << frame;
                }
                EXPECT_FALSE(Overlap(area, Ui::ScreenArea(knob->GetEntity()).value()))
                    << "the " << part << " under the knob " << it.where << ", frame " << frame;
            }
        }
    }
}

/// The player's own label, where the player stands at an edge of the screen (as on coming back
/// while the camera still looks at the fight) or under a panel of the HUD, moves to show whole,
/// name, bar and candy count.
TEST_F(HudTest, ThePlayersOwnLabelShowsWholeAtTheScreensEdges) {
    const Vec3 spot{-8, 0, 1};
    OpenWithStillCamera(spot);
    GiveOrbs(player, 3);
    const Vec2 screen = Vec2(Screen::Size());
    const std::vector<std::pair<const char*, Area>> panels = PanelsOfTheHud();
    // The camera moves until the player's label, unmoved, is centred here. At the bottom it
    // stands over a body on the screen.
    const std::vector<std::pair<const char*, Vec2>> cases = {
        {"at the left edge", {4, screen.y * 0.5F}},
        {"at the right edge", {screen.x - 4, screen.y * 0.5F}},
        {"at the top, under the clock", {screen.x * 0.5F, screen.y - 4}},
        {"at the top, aside", {screen.x * 0.2F, screen.y - 4}},
        {"in the top left corner", {4, screen.y - 4}},
        {"just under the clock", panels[0].second.Center() - Vec2(0, 30)},
        {"on the first ability", panels[2].second.Center()},
    };
    const auto labelWithCameraAt = [&](Vec3 camera) {
        CameraChaser::SetCameraPosition(camera);
        return LabelAt(player, spot);
    };
    for (const auto& [where, at] : cases) {
        Vec3 camera = spot;
        for (int round = 0; round < 4; ++round) {
            const Vec2 here = labelWithCameraAt(camera);
            const Vec2 alongX = labelWithCameraAt(camera + Vec3(1, 0, 0)) - here;
            const Vec2 alongZ = labelWithCameraAt(camera + Vec3(0, 0, 1)) - here;
            const Vec2 off = at - here;
            const float det = alongX.x * alongZ.y - alongX.y * alongZ.x;
            camera += Vec3((off.x * alongZ.y - off.y * alongZ.x) / det, 0,
                           (alongX.x * off.y - alongX.y * off.x) / det);
        }
        ASSERT_LT(Distance(labelWithCameraAt(camera), at), 8.0F) << where;
        for (int frame = 0; frame < 30; ++frame) {
            rig->Step();
        }
        const Area name = Ui::TextArea(*NameOf(player)).value();
        const Area bar = Ui::ScreenArea(BarOf(player)->GetEntity()).value();
        const Area count =
            Ui::ScreenArea(player->GetEntity()->GetInChildren<OrbCountHUD>()->GetEntity()).value();
        for (const Area& part : {name, bar, count}) {
            const Area inside = part.Grown(-1);
            EXPECT_TRUE(inside.Intersection({Vec2(0), screen}) == inside) << where;
            for (const auto& [panel, panelArea] : panels) {
                EXPECT_FALSE(Overlap(part, panelArea)) << "under " << panel << ", " << where;
            }
        }
    }
}

/// Where a crowd fills a corner of the screen, the numbers that rise over it find no room: none
/// is then left on the player's own label, however faint. The camera stands still while the crowd
/// stands by the screen's edge and its numbers rise.
TEST_F(HudTest, NoNumberLiesOnThePlayersOwnLabelInAFullCorner) {
    const Vec3 spot{-8, 0, 1};
    OpenWithStillCamera(spot);
    GiveOrbs(player, 3);
    std::vector<Ref<PlayerHandler>> others = allies;
    others.insert(others.end(), enemies.begin(), enemies.end());
    const Vec2 screen = Vec2(Screen::Size());
    const std::vector<std::pair<const char*, Vec2>> corners = {
        {"by the first ability", PanelsOfTheHud()[2].second.Center() + Vec2(-40, 60)},
        {"in the top right corner", {screen.x - 60, screen.y - 60}},
        {"in the top left corner", {60, screen.y - 60}},
        {"by the move stick", PanelsOfTheHud()[1].second.Center() + Vec2(40, 60)},
        {"at the bottom right", {screen.x - 60, 120}},
    };
    int numbersSeen = 0;
    for (const auto& [where, at] : corners) {
        WalkLabelTo(player, at, spot);
        const Vec3 here = player->Position();
        for (std::size_t i = 0; i < others.size(); ++i) {
            Place(others[i], here + Vec3(0.35F * float(i) - 0.7F, 0, 0.25F * float(i % 2)));
        }
        rig->Wait(0.3);
        for (int frame = 0; frame < 40; ++frame) {
            if (frame % 2 == 0) {
                BarOf(player)->CreateTextFeedback("Wrong Target!", false);
                for (const Ref<PlayerHandler>& other : others) {
                    BarOf(other)->CreateTextFeedback("1868", false);
                }
            }
            rig->Step();
            const std::vector<Area> own = NameBarAndCountOf(player);
            for (const Ref<PlayerHandler>& character : FindAll<PlayerHandler>()) {
                for (const Ref<Entity>& number : BarOf(character)->FloatingTexts()) {
                    const std::optional<Area> ink = Ui::TextArea(*number->GetInChildren<Label>());
                    if (!ink || StrengthOf(number) < 0.05F) {
                        continue;
                    }
                    ++numbersSeen;
                    EXPECT_TRUE(std::ranges::none_of(
                        own, [&](const Area& part) { return Overlap(part, *ink); }))
                        << "a number " << where << ", frame " << frame;
                }
            }
        }
    }
    EXPECT_GT(numbersSeen, 0);
}

/// A name that gives way and so stands nearer another character's head than its own shows a line
/// from its label to its own head. Each crowd is watched every frame while the first of them walks
/// through it.
TEST_F(HudTest, ALabelAwayFromItsCharacterIsTiedToItsHead) {
    OpenArena();
    rig->OpenDisplay();
    std::vector<Ref<PlayerHandler>> others = allies;
    others.insert(others.end(), enemies.begin(), enemies.end());
    const Vec3 spot{-8, 0, 1};
    const auto headOf = [](const Ref<PlayerHandler>& character) {
        const Bounds bounds = character->Get<CharacterController>()->WorldBounds();
        return Vec2(Camera::Main()->WorldToScreen(
            {(bounds.min.x + bounds.max.x) / 2, bounds.max.y, (bounds.min.z + bounds.max.z) / 2}));
    };
    int tied = 0;
    for (const Crowd& crowd : kWalkingCrowds) {
        WalkThrough(crowd, others, spot, [&](int frame) {
            for (const Ref<PlayerHandler>& other : others) {
                const Ref<Canvas> canvas = BarOf(other)->GetEntity()->GetInParent<Canvas>();
                const Vec2 name = Ui::TextArea(*NameOf(other)).value().Center();
                const Vec2 head = headOf(other);
                const bool readsAsAnothers =
                    std::ranges::any_of(others, [&](const Ref<PlayerHandler>& another) {
                        return another != other &&
                               Distance(headOf(another), name) < Distance(head, name);
                    });
                // One over its own head reads as its own.
                const bool hasMoved =
                    Distance(canvas->ToScreen()->origin,
                             Vec2(Camera::Main()->WorldToScreen(canvas->Position()))) > 2;
                if (canvas->Alpha() < 0.5F || !readsAsAnothers || !hasMoved) {
                    continue;
                }
                const std::vector<Ref<Image>> lines =
                    canvas->GetEntity()->GetAllInChildren<Image>();
                const bool isTied = std::ranges::any_of(lines, [&](const Ref<Image>& line) {
                    return !line->GetEntity()->IsUnder(BarOf(other)->GetEntity()) &&
                           Ui::ScreenArea(line->GetEntity()).value().Grown(6).Contains(head);
                });
                tied += isTied ? 1 : 0;
                EXPECT_TRUE(isTied)
                    << NameOf(other)->Text() << " untied, " << crowd.name << ", frame " << frame;
            }
        });
    }
    EXPECT_GT(tied, 0) << "some stand nearer another's head";
}
