#include "rig/autopilot.h"

#include "abilities/ability_handler.h"
#include "ai/perception.h"
#include "arena/level/power_packs.h"
#include "arena/level/spikes.h"
#include "arena/modes/payload/escort_manager.h"
#include "arena/orbs/orb.h"
#include "characters/input/input_controller.h"
#include "characters/input/joystick.h"
#include "characters/mode_rules.h"
#include "characters/movement/basic_movement.h"
#include "characters/player_handler.h"
#include "characters/stun_handler.h"
#include "engine/input/input.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/scene/scenes.h"
#include "engine/ui/rect.h"
#include "engine/ui/ui.h"

using namespace Perception;

namespace {

/// About a person's reaction time, so that the autopilot's side is not favoured.
constexpr int kFramesPerThought = 15;
/// Someone new to the game takes nearly three times as long to see what is going on.
constexpr int kNoviceFramesPerThought = 40;
/// How far off the way a newcomer's thumb wanders, either side, in degrees.
constexpr float kNoviceWobble = 50;
/// How often, at a thought, a newcomer loses the way, and for how long at most.
constexpr float kNoviceLostChance = 0.2F;
constexpr int kNoviceMostFramesLost = 150;
/// How often a newcomer taps an ability button with nobody near.
constexpr float kNoviceStrayTapChance = 0.3F;
constexpr int kFramesPerCast = 45;
constexpr int kAimingFrames = 4;
constexpr float kSightRadius = 10;
/// Also the range of abilities that have none of their own.
constexpr float kArmsLength = 4;
/// How close someone is when a newcomer reaches for the ability buttons.
constexpr float kNoviceReach = 5;
constexpr float kCrateReach = 1;
constexpr float kGasMargin = 4;
constexpr float kNearEnough = 0.6F;
/// Any further, and the stick's base would trail the finger.
constexpr float kDeflection = 0.95F;

/// The first of the colliders in sight, nearest first, whose object has a `Pickup` that can be
/// picked up now.
template <class Pickup>
Ref<Component> NearestCollectable(const PlayerHandler& player) {
    for (const Ref<Collider>& collider :
         Physics::OverlapAmong(CollisionShape::Sphere(player.Position(), kSightRadius),
                               Pickup::ExistingColliders())) {
        if (const Ref<Pickup> pickup = collider->Get<Pickup>(); pickup && pickup->isCollectable) {
            return pickup;
        }
    }
    return nullptr;
}

/// The nearest candy and the nearest pack that can be picked up within sight, if any. Each is
/// the first of its kind that a look around at everything in sight would rank.
std::pair<Ref<Component>, Ref<Component>> NearestCollectables(const PlayerHandler& player) {
    return {NearestCollectable<Orb>(player), NearestCollectable<LevelObjPack>(player)};
}

Ref<Joystick> FindMoveStick() {
    std::vector<Ref<Joystick>> sticks = FindAll<Joystick>();
    std::erase_if(sticks, [](const Ref<Joystick>& it) { return bool(it.As<FixedJoystick>()); });
    return First(sticks);
}

}  // namespace

void Autopilot::Finger::Hold(const Joystick& stick, Vec3 way) {
    if (!centre) {
        if (const std::optional<Area> area = Ui::ScreenArea(stick.background->GetEntity())) {
            centre = position = area->Center();
            radius = area->Width() / 2;
            Input::FeedTouch({id, Touch::Phase::Began, position});
        }
        return;
    }
    const Vec2 lean(Dot(way, InputController::InputToCameraForward(1, 0)),
                    Dot(way, InputController::InputToCameraForward(0, 1)));
    const Vec2 target = *centre + Normalized(lean) * radius * kDeflection;
    if (std::exchange(position, target) != target) {
        Input::FeedTouch({id, Touch::Phase::Moved, position});
    }
}

void Autopilot::Finger::Lift() {
    if (std::exchange(centre, std::nullopt)) {
        Input::FeedTouch({id, Touch::Phase::Ended, position});
    }
}

void Autopilot::Update(const std::vector<Ref<PlayerHandler>>& characters) {
    if (frame++ % (style == Style::Novice ? kNoviceFramesPerThought : kFramesPerThought) == 0) {
        Think(characters);
    }
    if (!player || !moveStick || !moveStick->IsRunning()) {
        LetGo();
        return;
    }
    Walk();
    if (style == Style::Novice) {
        Tap();
    } else {
        Cast();
    }
}

void Autopilot::LetGo() {
    leftThumb.Lift();
    rightThumb.Lift();
}

void Autopilot::Think(const std::vector<Ref<PlayerHandler>>& characters) {
    for (const Ref<PlayerHandler>& character : characters) {
        if (character && character->StunHandler()->isLocalPlayer) {
            player = character;
        }
    }
    if (!player) {
        return;
    }
    if (!moveStick) {
        moveStick = FindMoveStick();
    }
    // A newcomer goes for whoever is nearest, without a thought for who can hurt whom.
    const EnemyFilter filter{.onlyBeatable = style == Style::Practised};
    std::vector<Ref<PlayerHandler>> enemies = characters;
    std::erase_if(enemies, [&](const Ref<PlayerHandler>& other) {
        return !other || !other->IsRunning() || other->BasicMovement()->IsRespawning ||
               !IsValidEnemy(*player, *other, filter);
    });
    enemy = NearestTo(player->Position(), enemies);
    // Paths lead straight through crates, so one within reach has to go.
    if (!enemy || Distance(enemy->Position(), player->Position()) > kArmsLength) {
        if (const Ref<Component> crate = First(Scan<LevelObjPowerPack>(*player, kCrateReach))) {
            enemy = crate;
        }
    }

    const Vec3 goal = ChooseGoal();
    const NavPath path =
        NavMesh::FindPath(player->Position(), NavMesh::SamplePosition(goal, 1).value_or(goal));
    way = Vec3(0);
    for (const Vec3& corner : path.corners) {
        if (way == Vec3(0) && Distance(corner, WithY(player->Position())) > kNearEnough) {
            way = WithY(corner - player->Position());
        }
    }
    if (style == Style::Novice) {
        way = Fumble(way);
    }
}

Vec3 Autopilot::Fumble(Vec3 way) {
    if (framesLost <= 0 && Chance() < kNoviceLostChance) {
        // Off somewhere else for a while, into a wall as likely as not.
        framesLost = kNoviceFramesPerThought + static_cast<int>(Chance() * kNoviceMostFramesLost);
        lostWay = AngleAxis(Chance() * 360, Vec3(0, 1, 0)) * Vec3(0, 0, 1);
    }
    if (framesLost > 0) {
        framesLost -= kNoviceFramesPerThought;
        return lostWay;
    }
    if (way == Vec3(0)) {
        return way;
    }
    return AngleAxis((Chance() * 2 - 1) * kNoviceWobble, Vec3(0, 1, 0)) * way;
}

Vec3 Autopilot::ChooseGoal() const {
    const Ref<Entity> cart = EscortManager::CartObj();
    if (cart && EscortManager::IsAttacker()) {
        return cart->Position();
    }
    if (style == Style::Novice) {
        // Whatever catches the eye first: the nearest candy or enemy.
        const auto [candy, pack] = NearestCollectables(*player);
        std::vector<Ref<Component>> eyeCatching{candy, pack, enemy};
        std::erase(eyeCatching, nullptr);
        const Ref<Component> nearest = NearestTo(player->Position(), eyeCatching);
        if (nearest && Distance(nearest->Position(), player->Position()) <= kSightRadius) {
            return WithY(nearest->Position());
        }
        return cart ? cart->Position() : Vec3(0);
    }
    if (!Scan<LevelObjSpikes>(*player, kGasMargin).empty()) {
        return Vec3(0);
    }
    const Ref<Component> loot = ModeRules::Selected().Carried() == ModeRules::Pickup::PowerPack
                                    ? First(Scan<LevelObjPowerPack>(*player, kSightRadius))
                                    : nullptr;
    const auto [candy, pack] = NearestCollectables(*player);
    for (const Ref<Component>& wanted : {candy, pack, loot, enemy}) {
        if (wanted && Distance(wanted->Position(), player->Position()) <= kSightRadius) {
            return WithY(wanted->Position());
        }
    }
    return cart ? cart->Position() : Vec3(0);
}

void Autopilot::Walk() {
    if (way == Vec3(0)) {
        leftThumb.Lift();
    } else {
        leftThumb.Hold(*moveStick, way);
    }
}

void Autopilot::Cast() {
    if (!enemy || !InputController::Instance || framesAiming == kAimingFrames) {
        rightThumb.Lift();
        framesAiming = 0;
        return;
    }
    const std::vector<Ref<FixedJoystick>>& sticks = InputController::Instance->abilityJoysticks;
    const AbilityHandler& abilities = *player->AbilityHandler();
    const Vec3 toEnemy = WithY(enemy->Position() - player->Position());
    if (!rightThumb.IsDown()) {
        castingSlot = abilities.IsAbilityReadyInSlot(1) ? 1 : 0;
        if (frame % kFramesPerCast != 0 || !abilities.IsAbilityReadyInSlot(castingSlot) ||
            Length(toEnemy) > std::max(abilities.GetAbilityDistance(castingSlot), kArmsLength)) {
            return;
        }
    }
    rightThumb.Hold(*sticks.at(castingSlot), toEnemy);
    ++framesAiming;
}

void Autopilot::Tap() {
    if (rightThumb.IsDown()) {
        rightThumb.Lift();
        return;
    }
    if (!InputController::Instance || frame % kFramesPerCast != 0) {
        return;
    }
    const bool isNear = enemy && Distance(enemy->Position(), player->Position()) <= kNoviceReach;
    if (!isNear && Chance() >= kNoviceStrayTapChance) {
        return;
    }
    // The second button whenever it is lit, as a newcomer would.
    const AbilityHandler& abilities = *player->AbilityHandler();
    const int slot = abilities.IsAbilityReadyInSlot(1) ? 1 : 0;
    if (abilities.IsAbilityReadyInSlot(slot)) {
        rightThumb.Hold(*InputController::Instance->abilityJoysticks.at(slot), Vec3(0));
    }
}
