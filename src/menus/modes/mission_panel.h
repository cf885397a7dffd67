#pragma once

#include <vector>

#include "backend/records/game_mode.h"
#include "engine/scene/component.h"

class Label;
class Slider;

/// One mission's dot. Its animator takes the state as the integer "State".
class DottedProgressCell : public Component {
public:
    enum class States { Empty, White_Appear, White, White_To_Yellow, Yellow };

    void Set(States state);
};

class DottedProgressBar : public Component {
public:
    std::vector<Ref<DottedProgressCell>> cells;
    FIELDS(cells)

    /// Makes the dots before `current` yellow and that one white; `isMoving` shows the last step.
    void Set(int current, bool isMoving);
};

/// The mission that a mode's button shows in place of the map rotation.
class GameModeProgressionPanel : public Component {
public:
    Ref<Entity> detailGroup;
    Ref<Label> mission;
    Ref<Label> fraction;
    Ref<DottedProgressBar> missionBar;
    Ref<Slider> progressBar;
    FIELDS(detailGroup, mission, fraction, missionBar, progressBar)

    void Fill(GameMode mode, int index, bool isMoving);
    void SetMissionBar(int index, bool isMoving);

private:
    Routine MoveMissionBar(int index);
};
