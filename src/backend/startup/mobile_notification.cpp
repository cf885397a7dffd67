/*
 * Starts local notifications a frame late, and keeps the result in `isEnabled`.
 */
#include "backend/startup/mobile_notification.h"

#include "services/sign_in/notifications.h"

Routine MobileNotification::Initialize() {
    co_await NextFrame();
    isEnabled = LocalNotifications::Current().Initialize();
}
