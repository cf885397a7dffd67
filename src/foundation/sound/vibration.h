#pragma once

#include "engine/scene/component.h"
#include "services/device/haptics.h"

namespace Vibration {

enum class Type { None, Light, Medium, Heavy, Double, Triple };

/// Keeps the player's vibration switch, for the life of the app.
class Controller : public Component {
public:
    static constexpr const char* key = "VIBRATION_ON";

    /// Created on first use.
    static Ref<Controller> Instance();
    /// Known once the controller exists. The settings screen hides its switch without it.
    static inline bool IsHapticSupported = false;

    bool IsVibrationOn() const { return isVibrationOn; }
    void SetIsVibrationOn(bool isOn);
    /// Whether anything was played, which is never: the game keeps the switch but does not vibrate.
    bool Haptic(Type type);
    static HapticKind Convert(Type type);

private:
    void Init();

    static inline Ref<Controller> _instance;
    bool isVibrationOn = false;
};

}  // namespace Vibration
