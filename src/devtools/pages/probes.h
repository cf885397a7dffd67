#pragma once

#include "engine/core/clock.h"
#include "engine/scene/component.h"

class Button;
class Label;

/// Asks the backend for its clock as soon as it runs.
class BackendHookTest : public Component {
public:
    OptionalRef<Button> b;
    FIELDS(b)

private:
    void OnStart() override;
};

/// Shows the device's clock beside the server's, read once a second. F1 opens the scene again.
class TimeTest : public Component {
public:
    Ref<Label> deviceClockText;
    Ref<Label> utcNowText;
    FIELDS(deviceClockText, utcNowText)

    DateTime utcNow{};

private:
    void OnStart() override;
    void OnFrame() override;
    Routine ReadServerClock();
};

/// Smoothed and average frame rates, for a subclass to step.
class FpsCounter : public Component {
public:
    float deltaTime = 0;
    float accFPS = 0;
    float totalFrames = 0;
    float smoothFPS = 0;
    float averageFPS = 0;

protected:
    void Count(float unscaledDeltaTime);
};

/// Logs once that it has looked at its target.
class CheckAngle : public Component {
public:
    Ref<Entity> target;
    FIELDS(target)

private:
    void OnStart() override;
};

/// For a button beside the player's id.
class CopyGameID : public Component {
public:
    Ref<Label> playerIdText;
    FIELDS(playerIdText)

    void CopyToClipboard();
};

namespace VictoryChallenge {

/// Reads the challenge's day whenever it is switched on.
class VictoryChallengeTester : public Component {
private:
    void OnEnable() override;
};

}  // namespace VictoryChallenge
