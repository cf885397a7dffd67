#pragma once

#include <string>

#include "foundation/widgets/graphic_widgets.h"

namespace NotificationUiExtension {

/// Shows the number on the badge, and no badge for nothing.
inline void ShowCount(Ref<NotificationUI> badge, int count) {
    Show(badge, count > 0);
    SetText(badge, std::to_string(count));
}

}  // namespace NotificationUiExtension
