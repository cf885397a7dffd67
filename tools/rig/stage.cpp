// Script steps that show the characters and their abilities, away from any match.

#include <cmath>

#include "abilities/abilities.h"
#include "abilities/ability_handler.h"
#include "abilities/skill_indicator.h"
#include "arena/hud/nickname.h"
#include "arena/orbs/orb_carrier.h"
#include "arena/spawning/ground_indicator.h"
#include "characters/player_handler.h"
#include "characters/stun_handler.h"
#include "engine/content/content.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "foundation/data/character_list.h"
#include "foundation/game_room_settings.h"
#include "rig/rig.h"
#include "rig/script.h"

namespace {

// `ClearStage` gives the client this team, so `Enter` marks its characters blue and as allies, and
// the other team's red and as enemies.
constexpr int kOurTeam = 1;
constexpr int kTheirTeam = 2;
constexpr Vec3 kCastersPlace{-6, 0, 0};
/// Along the stage, and a little away from the camera so that what bounces does not come straight
/// back.
constexpr Vec3 kAim{0.98F, 0, 0.2F};

// `Enter` compares iterators from separate calls, which holds only while each load gives the same
// list.
const std::vector<CharacterList::Character>& Playable() {
    return Content::Load<CharacterList>("characters/playable")->PlayerCharacters;
}

/// The stage is framed for a 16:9 screen. A narrower one widens the lens until the same width
/// shows, so that no character nor effect at the sides is cut off; a wider one shows more ground.
void FrameStage() {
    constexpr float kFramedAspect = 16.0F / 9;
    const Ref<Camera> lens = Camera::Main();
    const Vec2 screen = Vec2(Screen::Size());
    const float aspect = screen.x / screen.y;
    if (lens && aspect < kFramedAspect) {
        // The width shown goes with the tangent of half the angle times the aspect, so the tangent
        // is scaled by the ratio of the aspects. On a 4:3 screen 30 degrees becomes about 39.3. It
        // widens whatever angle it finds, so it must run once per freshly loaded stage.
        const float halfHeight = std::tan(lens->fieldOfView * kDegreesToRadians / 2);
        const float widened = std::atan(halfHeight * kFramedAspect / aspect);
        lens->fieldOfView = 2 * widened / kDegreesToRadians;
    }
}

// The scene comes first: `FrameStage` works on its camera, and the characters entered afterwards
// find the client's team already set.
void ClearStage(Rig& rig) {
    rig.OpenScene("Stage");
    GameRoomSettings::SetClientTeamID(kOurTeam);
    FrameStage();
}

Ref<PlayerHandler> Enter(const std::string& key, int team, Vec3 position, Vec3 facing) {
    const auto entry = std::ranges::find(Playable(), key, &CharacterList::Character::characterName);
    if (entry == Playable().end()) {
        throw RigError("there is no character called " + key);
    }
    const Ref<PlayerHandler> character =
        Instantiate(entry->CharacterTemplate, position, LookRotation(kForward))
            ->Get<PlayerHandler>();
    // Only the model turns to `facing`; the character itself was placed looking forward.
    character->model->SetRotation(LookRotation(facing));
    character->OrbCarrier()->SetTeamID(team);
    const bool isOurs = team == kOurTeam;
    character->Get<NickNameUI::NicknameTarget>()->SetCategory(isOurs ? NickNameUI::Category::BLUE
                                                                     : NickNameUI::Category::RED);
    character->Get<NickNameUI::NicknameTarget>()->SetNickname(key);
    character->Get<GroundIndicator>()->SetMaterial(isOurs ? GroundIndicator::State::ALLY
                                                          : GroundIndicator::State::ENEMY);
    return character;
}

/// Sets the stage for "[enemy] CHARACTER normal|super", and gives that ability.
Ref<Abilities> Rehearse(Rig& rig, std::string words) {
    constexpr std::string_view kEnemy = "enemy ";
    // `super` picks slot 1 and any other word slot 0. `enemy Grum super` leaves `enemy Grum`, from
    // which the prefix is cut, and puts the caster on team 2 against team 1.
    const int slot = TakeLastWord(words) == "super" ? 1 : 0;
    const bool isEnemy = words.starts_with(kEnemy);
    const int team = isEnemy ? kTheirTeam : kOurTeam;
    const int rivals = isEnemy ? kOurTeam : kTheirTeam;

    ClearStage(rig);
    const Ref<PlayerHandler> caster =
        Enter(words.substr(isEnemy ? kEnemy.size() : 0), team, kCastersPlace, kAim);
    // The rivals stand 5.7 and 8 units along x from the caster, looking back towards it; the ally
    // is nearer, at 2.4.
    Enter("Grum", rivals, {-0.3F, 0, 1}, -kRight);
    Enter("Lick", rivals, {2, 0, -2.5F}, -kRight);
    const Ref<PlayerHandler> ally = Enter("Pip", team, {-3.6F, 0, 1.7F}, kRight);
    rig.Wait(0.2);
    // Halved after 12 frames have run, so the ally is below full health when the ability is handed
    // out.
    ally->StunHandler()->SetCurrentHP(ally->StunHandler()->maxHp / 2);
    // `at` throws when the character has no such slot, and `RunScript` reports that with the line.
    return caster->AbilityHandler()->abilities.at(slot);
}

void Aim(Rig& rig, const std::string& words) {
    const Ref<Abilities> ability = Rehearse(rig, words);
    SkillIndicator& shapes = *ability->Get<AbilityHandler>()->skillIndicator;
    shapes.Show();
    shapes.Draw(*ability, kAim);
}

void Cast(Rig& rig, std::string words) {
    // Taken off first, which leaves the words in the form that `Rehearse` reads; a bad number thus
    // fails before the scene is loaded.
    const double seconds = ScriptNumber(TakeLastWord(words));
    if (!Rehearse(rig, words)->Execute(kAim, false)) {
        throw RigError("the ability was not cast");
    }
    rig.Wait(seconds);
}

void LineUp(Rig& rig, const std::string&) {
    constexpr int kPerRow = 8;
    constexpr Vec3 kFirstPlace{-10.85F, 0, 5.6F};
    constexpr Vec3 kSpacing{3.1F, 0, -5.3F};
    ClearStage(rig);
    for (int i = 0; i < std::ssize(Playable()); ++i) {
        // Fills rows of 8 along x: character 10, counted from 0, gets column 2 of row 1 and stands
        // at x -4.65, z 0.3.
        const Vec3 place = kFirstPlace + kSpacing * Vec3(i % kPerRow, 0, i / kPerRow);
        Enter(Playable()[i].characterName, kOurTeam, place, -kForward);
    }
    rig.Wait(0.5);
}

const ScriptStep kStageSteps[] = {{"aim", Aim}, {"cast", Cast}, {"line up", LineUp}};

}  // namespace
