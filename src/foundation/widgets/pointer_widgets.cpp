/*
 * Turns pointer events into drag reports, clicks and opened links, with a flag on the button
 * keeping drags and clicks apart.
 */
#include "foundation/widgets/pointer_widgets.h"

#include "engine/content/register.h"
#include "engine/core/log.h"
#include "engine/ui/label.h"
#include "services/device/device.h"

REGISTER(DraggableButton)
REGISTER(PointerClickObject)
REGISTER(TextUrl)

void DraggableButton::OnDrag(const PointerEvent& event) {
    isDragged = true;
    OnDragged.Raise(event.delta);
}

void DraggableButton::OnEndDrag(const PointerEvent&) {
    isDragged = false;
}

void DraggableButton::OnPointerClick(const PointerEvent& event) {
    // Relies on the click arriving before OnEndDrag, which clears the flag.
    if (!isDragged) {
        Button::OnPointerClick(event);
    }
}

void TextUrl::OnPointerClick(const PointerEvent& event) {
    const int link = Get<Label>()->LinkAt(event.position);
    Log::Info(Format("Clicked:{0}", link));
    for (const IndexedUrl& entry : indexedUrls) {
        // The loop runs on after a match, so entries sharing an id each open their address.
        if (entry.id == link) {
            Device::Current().OpenUrl(entry.url);
        }
    }
}
