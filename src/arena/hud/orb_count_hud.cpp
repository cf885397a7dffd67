/*
 * Carries an orb carrier's count to a label over the character and turns each difference from the
 * last count into a signed popup. The target subscribes to the carrier and also shows the present
 * count at the start, since the event tells only of changes. A separate canvas picks the warning
 * for a low count.
 */
#include "arena/hud/orb_count_hud.h"

#include "arena/orbs/orb_carrier.h"
#include "engine/animation/animator.h"
#include "engine/content/register.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"

REGISTER(OrbCountHUD)
REGISTER(OrbCountTarget)
REGISTER(LowOrbWarningCanvas)

void OrbCountHUD::OnDestroy() {
    // Once moved to the shared layer, the popup is no longer under this entity and would outlive
    // it.
    if (addRemoveGemAnim) {
        addRemoveGemAnim->GetEntity()->Destroy();
    }
}

void OrbCountHUD::SetCount(int count) {
    // The exchange stores the new count and yields the old one: 3 to 5 gives 2, shown as "+2", and
    // 5 to 0 gives -5, whose sign comes from the number itself.
    const int change = count - std::exchange(current, count);
    text->SetText(std::to_string(count));
    if (change == 0) {
        return;
    }
    PlacePopup();
    addRemoveGemText->SetText((change > 0 ? "+" : "") + std::to_string(change));
    addRemoveGemAnim->SetTrigger(change > 0 ? "TriggerAdd" : "TriggerRemove");
}

void OrbCountHUD::PlacePopup() {
    const Ref<Entity> popup = addRemoveGemAnim->GetEntity();
    // True until the first successful move. Without the tagged layer the popup stays here, and the
    // next change tries again.
    if (popup->IsUnder(entity)) {
        const Ref<Entity> layer = FindTagged("CanvasAnimated");
        if (!layer) {
            return;
        }
        popup->SetParent(layer, false);
    }
    if (const Ref<Camera> camera = Camera::Main()) {
        const Vec3 overhead = entity->GetInParent<Canvas>()->Position();
        popup->Get<Rect>()->SetAnchor(camera->WorldToViewport(overhead));
    }
}

void OrbCountTarget::OnStart() {
    myOrbCarrier->OnOrbCountChangedEvent.Add(
        this, [this](Ref<OrbCarrier>, int count) { ShowCount(count); });
    ShowCount(myOrbCarrier->OrbCount());
}

void OrbCountTarget::ShowCount(int count) {
    // The count goes first, so that at zero the popup can leave for its layer before the label is
    // hidden.
    myOrbCountHUD->SetCount(count);
    myOrbCountHUD->Show(count != 0);
}

void LowOrbWarningCanvas::SetOrbCount(int orbCount) {
    if (!instance) {
        return;
    }
    for (int i = 0; i < std::ssize(instance->warnings); ++i) {
        // Two orbs show warnings[1]; zero, or more orbs than there are warnings, hides them all.
        instance->warnings[i]->SetActive(i == orbCount - 1);
    }
}
