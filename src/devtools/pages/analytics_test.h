/*
 * Holds the references to the page's controls and the handlers that creation attaches to them.
 */
#pragma once

#include "engine/scene/component.h"

class Button;
class Label;
class MyGameAnalyticsTracker;
class StringValue;

/// Starts the analytics module by hand and pokes at the game's tracker.
class AnalyticsTest : public Component {
public:
    // Its text at the moment of the press goes to the tracker as conversion data.
    Ref<StringValue> conversionData;
    Ref<Button> initButton;
    Ref<Button> setDummyConversionDataButton;
    Ref<Button> quitButton;
    Ref<Button> blockEventsButton;
    Ref<Button> displayUserDataButton;
    Ref<Button> endPointButton;
    // Takes the text that the tracker returns when it switches.
    Ref<Label> endPointButtonLabel;
    Ref<MyGameAnalyticsTracker> myGameTracker;
    FIELDS(conversionData, initButton, setDummyConversionDataButton, quitButton, blockEventsButton,
           displayUserDataButton, endPointButton, endPointButtonLabel, myGameTracker)

private:
    void OnCreate() override;
    void Init();
    // Enables exactly one of two buttons: start before initialization, dummy data after it.
    void UpdateButtonStates();
    void SetDummyConversionData();
    void SwitchEndPoint();
    void DisplayUserData();
};
