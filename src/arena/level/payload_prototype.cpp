/*
 * Rolls a cart along its waypoints. Trigger callbacks and two keys change the number of escorts,
 * and the frame update picks the direction from it: forwards with an escort, backwards after long
 * enough without, otherwise still.
 */
#include "arena/level/payload_prototype.h"

#include "arena/hud/nickname.h"
#include "engine/content/register.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"

REGISTER(LevelObjPayloadPROTOTYPE)

bool LevelObjPayloadPROTOTYPE::IsEscort(const Collider& other) const {
    const auto label = other.Get<NickNameUI::NicknameTarget>();
    return label && label->teamID == (isPlayerEscort ? 1 : 2);
}

void LevelObjPayloadPROTOTYPE::OnTriggerEnter(Ref<Collider> other) {
    AddEscorts(IsEscort(*other) ? 1 : 0);
}

void LevelObjPayloadPROTOTYPE::OnTriggerExit(Ref<Collider> other) {
    AddEscorts(IsEscort(*other) ? -1 : 0);
}

void LevelObjPayloadPROTOTYPE::OnFrame() {
    AddEscorts(int(Input::WasPressed(Key::KeypadPlus)) - int(Input::WasPressed(Key::KeypadMinus)));
    idleDuration = noOfEscorts > 0 ? 0 : idleDuration + Time::Delta();
    if (noOfEscorts > 0 && currentWPIndex < std::ssize(waypoints)) {
        // With `moveSpeed` 2 and an increment of 0.5, three escorts give 3.
        const float speed = moveSpeed + moveSpeedIncrementPerPlayer * float(noOfEscorts - 1);
        // Passing the last waypoint makes the index equal to their number, which ends the forward
        // roll.
        currentWPIndex += RollTowards(currentWPIndex, speed) ? 1 : 0;
    } else if (idleDuration > backwardsIdleDuration && currentWPIndex > 0) {
        // The index names the waypoint ahead, so the one behind is one less: at 2 the cart rolls
        // back to waypoint 1, and on arrival the index becomes 1.
        currentWPIndex -= RollTowards(currentWPIndex - 1, backwardsSpeed) ? 1 : 0;
    }
}

bool LevelObjPayloadPROTOTYPE::RollTowards(int waypoint, float speed) {
    const Vec3 way = waypoints[waypoint]->Position() - Position();
    const float reach = speed * Time::Delta();
    // Clamped to the way left, so the cart stops on the waypoint and never overshoots it.
    entity->SetPosition(Position() + ClampLength(way, reach));
    return Length(way) <= reach;
}
