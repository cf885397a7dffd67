#pragma once

#include <memory>

/// The platform's local notifications. The desktop build posts none; a platform that does
/// overrides this class.
class LocalNotifications {
public:
    static void Use(std::shared_ptr<LocalNotifications> notifications);
    static LocalNotifications& Current();

    virtual ~LocalNotifications() = default;

    /// Whether notifications can be delivered from now on.
    virtual bool Initialize() { return false; }
};
