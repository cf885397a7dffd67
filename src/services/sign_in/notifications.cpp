/*
 * Hands out the notifications last given to `Use`, or a shared do-nothing default when that is
 * null.
 */
#include "services/sign_in/notifications.h"

namespace {
std::shared_ptr<LocalNotifications> chosen;
}

void LocalNotifications::Use(std::shared_ptr<LocalNotifications> notifications) {
    chosen = std::move(notifications);
}

LocalNotifications& LocalNotifications::Current() {
    static LocalNotifications none;
    return chosen ? *chosen : none;
}
