#pragma once

#include <span>
#include <vector>

#include "backend/records/user_week_chests.h"
#include "engine/core/clock.h"
#include "engine/scene/component.h"

class Button;
class Label;
class SfxSO;

namespace TumboFray::Shop {

/// What the offer panel shows: the offer, the week chests that follow it, or nothing.
enum class Mode { Available, Purchased, Expired };

/// One day of the week-chest calendar.
class WeekChestCell : public Component {
public:
    /// Its authored text is a format for the day, counted from 1.
    Ref<Label> dayText;
    Ref<Button> claimButton;
    Ref<Entity> claimedIcon;
    Ref<Entity> blackOverlay;
    OptionalRef<SfxSO> sfxSo;
    FIELDS(dayText, claimButton, claimedIcon, blackOverlay, sfxSo)

    void Init(Callback<int> onButtonClicked, int id);
    void SetState(WeekChestState state);
};

/// The seven-day offer and the week chests, in the shop and in the offer popup.
struct LimitedTimeOffer {
    OptionalRef<Entity> offer;
    /// Holds the calendar.
    OptionalRef<Entity> purchased;
    /// Its authored text is a format for the days, hours and minutes that are left.
    Ref<Label> deadlineText;
    std::vector<Ref<WeekChestCell>> weekChestCells;
    FIELDS(offer, purchased, deadlineText, weekChestCells)

    /// Long past for a player whose record of the offer is missing or unreadable.
    static DateTime GetSpiderChestDeadLine();

    /// `onClick` is told which chest was tapped, counted from 0.
    void Init(const Callback<int>& onClick) const;
    void Refresh(Mode mode, std::span<const WeekChestState> chestStates) const;
    /// Counts down for ever. Start it on the component that holds this record.
    Routine Tick() const;
    void RefreshDeadline(int days, int hours, int mins) const;
};

}  // namespace TumboFray::Shop
