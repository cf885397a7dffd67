#pragma once

#include <string>

#include "foundation/widgets/game_button.h"

class NotificationUI;

/// Opens the quests, and shows how many are ready to collect.
class ToQuestButton : public GameButton {
public:
    static constexpr const char* KEY = "To Quest";

    OptionalRef<NotificationUI> notification;
    FIELDS_WITH_BASE(GameButton, notification)

    std::string key() const override { return KEY; }
    void SetKey(std::string) override {}
    void HandleClick() override;

private:
    void OnStart() override;
};
