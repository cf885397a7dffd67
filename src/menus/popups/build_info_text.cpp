/*
 * Counts taps on an empty label and, past the limit, fills it with the build number, define
 * symbols, and analytics and backend environments. Each part comes from an optional asset; a
 * missing one is logged and its lines are left out.
 */
#include "menus/popups/build_info_text.h"

#include "analytics/module/analytics_module_settings.h"
#include "engine/content/register.h"
#include "engine/core/enum_names.h"
#include "engine/ui/label.h"
#include "foundation/data/build_number_so.h"
#include "foundation/game_debug.h"
#include "foundation/values/scriptable_value.h"

REGISTER(BuildInfoText)

void BuildInfoText::OnStart() {
    text->SetText("");
}

void BuildInfoText::OnPointerClick(const PointerEvent&) {
    // The count goes up before it is compared, so with a limit of 10 the eleventh tap shows the
    // text. Once shown, counting stops and the text is not built again.
    if (!isShow && ++clickCount > CLICK_LIMIT) {
        isShow = true;
        text->SetText(GetString());
    }
}

std::string BuildInfoText::GetString() const {
    std::string info;
    if (buildNumberSO) {
        info += Format("Build No.: {0}\nScripting Define Symbols: {1}\n",
                       buildNumberSO->buildNumber, buildNumberSO->ScriptingDefineSymbols);
    } else {
        GameDebug::Log("null == buildNumberSO");
    }
    if (analyticsModuleSettings) {
        info += Format("Adjust Env.: {0}\n", EnumName(analyticsModuleSettings->adjustEnvironment));
    } else {
        GameDebug::Log("null == analyticsModuleSettings");
    }
    if (backendEnvironment) {
        info += Format("Backend Env.: {0}\n", backendEnvironment->value);
    } else {
        GameDebug::Log("null == backendEnvironment");
    }
    return info;
}
