#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

class PlayerHandler;

/// The bonus match: every candy that the player picks up is worth coins. It has no winner, and ends
/// on a panel of its own instead of through `GameStateManager::GameOver`.
class GoldMadnessManager : public Component {
public:
    static inline Ref<GoldMadnessManager> instance;

    /// Coins for one candy of each kind.
    int goldValue = 0;
    int diamondValue = 0;
    FIELDS(goldValue, diamondValue)

    static void AddPlayer(Ref<PlayerHandler> player) { instance->players.push_back(player); }
    static void AddCandy(bool isDiamond);
    /// What the end of the last bonus match stored, or nothing.
    static std::string NextGoldMadnessTime();
    static void SetNextGoldMadnessTime(const std::string& time);

    int GoldCandyAmount() const { return goldCandyAmount; }
    int DiamondCandyAmount() const { return diamondCandyAmount; }
    /// The coins earned so far.
    int goldAmount() const {
        return goldCandyAmount * goldValue + diamondCandyAmount * diamondValue;
    }

private:
    void OnCreate() override;
    void OnStart() override;

    void CountDown(int secondsLeft);
    void TimeUp();
    void ShowReward();

    int goldCandyAmount = 0;
    int diamondCandyAmount = 0;
    std::vector<Ref<PlayerHandler>> players;
};
