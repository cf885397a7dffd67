/*
 * Holds one switch, mirrored in the stored settings, and a flag for what the device can do.
 * Instance() runs Init before it first returns, so callers find both already loaded.
 */
#include "foundation/sound/vibration.h"

#include "engine/content/register.h"
#include "services/device/device.h"
#include "services/storage/stored_settings.h"

REGISTER(Vibration::Controller)

namespace Vibration {

Ref<Controller> Controller::Instance() {
    if (!_instance) {
        _instance = Entity::Create("Vibration.Controller")->Add<Controller>();
        _instance->Init();
        _instance->GetEntity()->KeepAcrossScenes();
    }
    return _instance;
}

void Controller::Init() {
    // A device without the key reads 1, so vibration starts switched on. The setter writes the
    // value straight back, so the key exists from then on.
    SetIsVibrationOn(StoredSettings::GetInt(key, 1) == 1);
    IsHapticSupported = Device::Current().CanVibrate();
}

void Controller::SetIsVibrationOn(bool isOn) {
    isVibrationOn = isOn;
    StoredSettings::SetInt(key, isOn ? 1 : 0);
}

bool Controller::Haptic(Type /*type*/) {
    return false;
}

HapticKind Controller::Convert(Type type) {
    switch (type) {
        case Type::Light:
            return HapticKind::LightImpact;
        case Type::Medium:
            return HapticKind::MediumImpact;
        case Type::Heavy:
            return HapticKind::HeavyImpact;
        // Double and Triple become the Warning and Failure kinds, not impacts.
        case Type::Double:
            return HapticKind::Warning;
        case Type::Triple:
            return HapticKind::Failure;
        default:
            return HapticKind::None;
    }
}

}  // namespace Vibration
