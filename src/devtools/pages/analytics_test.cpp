/*
 * Wires the page's buttons to the analytics module and the game's tracker. Creation reads the
 * module's state once, so a module that already runs leaves the start button disabled; after that,
 * only a press of the start button refreshes the states.
 */
#include "devtools/pages/analytics_test.h"

#include "analytics/game/my_game_analytics_tracker.h"
#include "analytics/module/analytics_module.h"
#include "engine/content/register.h"
#include "engine/core/log.h"
#include "engine/core/main_loop.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "foundation/values/scriptable_value.h"

REGISTER(AnalyticsTest)

using Corvex::Analytics::AnalyticsModule;

void AnalyticsTest::OnCreate() {
    initButton->OnClick.Add(this, &AnalyticsTest::Init);
    setDummyConversionDataButton->OnClick.Add(this, &AnalyticsTest::SetDummyConversionData);
    quitButton->OnClick.Add(this, [] { MainLoop::Quit(); });
    blockEventsButton->OnClick.Add(this, [this] { myGameTracker->SwitchBlockEvents(); });
    displayUserDataButton->OnClick.Add(this, &AnalyticsTest::DisplayUserData);
    endPointButton->OnClick.Add(this, &AnalyticsTest::SwitchEndPoint);
    UpdateButtonStates();
}

void AnalyticsTest::Init() {
    AnalyticsModule::Initialize();
    // The state is read back instead of assumed, so the start button stays usable if the module is
    // not initialized when the call returns.
    UpdateButtonStates();
}

void AnalyticsTest::UpdateButtonStates() {
    const bool isInitialized = AnalyticsModule::isInitialized();
    initButton->interactable = !isInitialized;
    setDummyConversionDataButton->interactable = isInitialized;
}

void AnalyticsTest::SetDummyConversionData() {
    // The value is read at the press, so a later edit of it counts.
    myGameTracker->SetDummyConversionData(conversionData->value);
}

void AnalyticsTest::SwitchEndPoint() {
    endPointButtonLabel->SetText(myGameTracker->SwitchEndPoint());
}

void AnalyticsTest::DisplayUserData() {
    for (const auto& [key, value] : AnalyticsModule::GetAllUserData()) {
        // Goes to the log alone; the page shows nothing.
        Log::Info(key + ": " + PropertyText(value));
    }
}
