/*
 * Turns the frame's touches into press, drag and click calls on entities, and the wheel into
 * scrolling. Update drives it: a finger that goes down gets a Gesture in Press, which settles its
 * press and drag targets, and Move and Release work from that record. Pointer calls go through
 * Send, which skips a target that is null.
 */
#include "engine/ui/event_system.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui.h"

namespace {

template <class Handler>
void Send(Ref<Entity> target, void (Handler::*hook)(const PointerEvent&),
          const PointerEvent& event) {
    if (!target) {
        return;
    }
    for (const Ref<Component>& component : target->GetAll<Component>()) {
        const Ref<Handler> handler = component.As<Handler>();
        if (handler && component->IsRunning()) {
            Guard([&] { (*handler.*hook)(event); });
        }
    }
}

void TurnWheel() {
    const Ref<Entity> over = Ui::HitTest(Input::PointerPosition());
    if (const Ref<Entity> view = CanvasWalk::FindHandler<ScrollView>(over)) {
        view->Get<ScrollView>()->Scroll(Input::Wheel());
    }
}

}  // namespace

EventSystem::EventSystem() {
    Scenes::OnUnloaded.Add(
        this, [this](const std::string& scene) { enabled |= scene == disabledInScene; });
}

Ref<EventSystem> EventSystem::Current() {
    static EventSystem system;
    return &system;
}

void EventSystem::SetEnabled(bool enable) {
    enabled = enable;
    disabledInScene = Scenes::ActiveName();
}

// Fingers that are down are forgotten without a pointer-up or an end of drag.
void EventSystem::Reset() {
    gestures.clear();
    enabled = true;
    isMultiTouch = true;
}

void EventSystem::Update() {
    for (const Touch& touch : Input::Touches()) {
        const auto gesture = std::ranges::find(gestures, touch.finger,
                                               [](const Gesture& it) { return it.event.finger; });
        if (gesture != gestures.end() && touch.phase != Touch::Phase::Began) {
            Move(*gesture, touch.position);
        }
        // Began ends a gesture too: a finger still on record is released at its last known
        // position before Press can start a new one.
        if (gesture != gestures.end() && touch.phase != Touch::Phase::Moved) {
            gesture->event.over = enabled ? Ui::HitTest(gesture->event.position) : nullptr;
            Release(*gesture);
            gestures.erase(gesture);
        }
        // Asked after the erasing, so a finger lifted earlier in this loop no longer blocks a new
        // one when multi-touch is off.
        if (enabled && touch.phase == Touch::Phase::Began && (isMultiTouch || gestures.empty())) {
            Press(touch);
        }
    }
    if (enabled && Input::Wheel() != Vec2(0)) {
        TurnWheel();
    }
}

// The two targets are sought apart, so one touch can press a button and drag the list around it.
void EventSystem::Press(const Touch& touch) {
    const Ref<Entity> over = Ui::HitTest(touch.position);
    const Gesture gesture{{touch.finger, touch.position, Vec2(0), touch.position, over},
                          CanvasWalk::FindHandler<IPressHandler>(over),
                          CanvasWalk::FindHandler<IDragHandler>(over)};
    gestures.push_back(gesture);
    Send(gesture.pressed, &IPressHandler::OnPointerDown, gesture.event);
}

void EventSystem::Move(Gesture& gesture, Vec2 position) const {
    PointerEvent& event = gesture.event;
    event.delta = position - event.position;
    event.position = position;
    if (!enabled || !gesture.dragged || event.delta == Vec2(0)) {
        return;
    }
    if (!event.isDragging) {
        // At a scale factor of 2 the threshold is 30: a finger 29 from its press sends nothing,
        // while at 30 the drag begins and OnDrag follows at once with this step's delta alone.
        if (Distance(position, event.pressPosition) < kDragThreshold * Canvas::ScaleFactor()) {
            return;
        }
        event.isDragging = true;
        Send(gesture.dragged, &IDragHandler::OnBeginDrag, event);
        // A drag that belongs to another entity takes the press away: the pressed one gets its
        // pointer-up now, and the cleared target keeps Release from sending a second one or a
        // click.
        if (gesture.pressed.Id() != gesture.dragged.Id()) {
            Send(std::exchange(gesture.pressed, nullptr), &IPressHandler::OnPointerUp, event);
        }
    }
    Send(gesture.dragged, &IDragHandler::OnDrag, event);
}

void EventSystem::Release(const Gesture& gesture) const {
    const Ref<Entity> releasedOn = CanvasWalk::FindHandler<IPressHandler>(gesture.event.over);
    Send(gesture.pressed, &IPressHandler::OnPointerUp, gesture.event);
    if (releasedOn.Id() == gesture.pressed.Id()) {
        Send(gesture.pressed, &IPressHandler::OnPointerClick, gesture.event);
    }
    // Sent even while the system is off, so that a drag once begun is also ended.
    if (gesture.event.isDragging) {
        Send(gesture.dragged, &IDragHandler::OnEndDrag, gesture.event);
    }
}
