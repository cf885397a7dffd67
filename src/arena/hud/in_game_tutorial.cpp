/*
 * Shows one tutorial hint at a time, looked up by key. The hint asked for last is kept in prevObj,
 * and Show, Hide and the on/off switch all act on it through SetPreviousActive, so switching back
 * on brings the same hint back.
 */
#include "arena/hud/in_game_tutorial.h"

#include "engine/content/register.h"
#include "foundation/helpers/string_extensions.h"

REGISTER(Tutorial::InGameTutorial)

namespace Tutorial {

void InGameTutorial::OnStart() {
    for (const TutorialObject& hint : objs) {
        hint.obj->SetActive(false);
        hint.obj->SetLocalScale(Vec3(0));
    }
}

void InGameTutorial::Show(std::string_view key) {
    InGameTutorial& tutorial = *Instance();
    const auto found = std::ranges::find_if(tutorial.objs, [key](const TutorialObject& hint) {
        return StringExtensions::IsSameKeyWhiteSpace(hint.key, key);
    });
    const Ref<Entity> hint = found == tutorial.objs.end() ? nullptr : found->obj;
    if (hint != tutorial.prevObj) {
        // Hide acts on prevObj, so it has to run before the new hint is stored there.
        Hide();
        tutorial.prevObj = hint;
    }
    // Also reached when the same key is asked for again; after an unknown key prevObj is null and
    // this does nothing.
    SetPreviousActive(tutorial.isActive);
}

void InGameTutorial::Hide() {
    SetPreviousActive(false);
    Instance()->prevObj = nullptr;
}

void InGameTutorial::SetIsActive(bool active) {
    Instance()->isActive = active;
    SetPreviousActive(active);
}

void InGameTutorial::SetPreviousActive(bool active) {
    if (const Ref<Entity> hint = Instance()->prevObj) {
        hint->SetActive(active);
    }
}

}  // namespace Tutorial
