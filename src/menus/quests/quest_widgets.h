#pragma once

#include <string>
#include <vector>

#include "foundation/widgets/game_button.h"

class Button;
class Label;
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

/// Which step of the special quest the player is on.
class QuestSpecialEventProgress : public Component {
public:
    std::vector<Ref<Entity>> bars;
    OptionalRef<Label> text;
    FIELDS(bars, text)

    void Show(bool isVisible) { entity->SetActive(isVisible); }
    void SetText(const std::string& display);
    /// Lights the first `count` bars.
    void SetBars(int count);
};
