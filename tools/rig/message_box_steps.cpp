/*
 * Adds a script step that opens an alert and waits for its scene.
 */
#include "foundation/widgets/message_boxes.h"
#include "rig/rig.h"
#include "rig/script.h"

namespace {

const ScriptStep kAlert("alert", [](Rig& rig, const std::string& message) {
    AlertMessageBox::ShowScene(message);
    rig.UntilScene(AlertMessageBox::SCENE_NAME);
});

}  // namespace
