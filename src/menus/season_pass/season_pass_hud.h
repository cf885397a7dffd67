#pragma once

#include <vector>

#include "engine/scene/component.h"

class Label;
class Slider;
struct BattlePassReward;

/// The season's tier and the way to the next. Screens place it as the template "menus/season_bar".
class SeasonPassHUD : public Component {
public:
    Ref<Label> progressText;
    Ref<Label> indexText;
    Ref<Slider> progress;
    FIELDS(progressText, indexText, progress)

    /// The last tier that the points reach; 0 when they reach none.
    static int GetHighest(int userSeasonPoints, const std::vector<BattlePassReward>& rewards);

    void Fill(int userSeasonPoints);
};
