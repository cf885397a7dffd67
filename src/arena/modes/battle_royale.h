#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/objects/scene_singleton.h"

/// One character's entry in the roster. The character and the mode share it.
struct BattleRoyaleValue {
    Ref<Entity> gameObj;
    /// 0 while the character is in.
    int placement = 0;
    /// Its cell in the HUD; -1 for the local player.
    int opponentId = 0;
    std::string characterKey;
    bool isClient = false;
};

/// Everybody for themselves, one life each. The match ends when the player is out or alone.
class BattleRoyale : public SceneSingleton<BattleRoyale> {
public:
    using Entry = std::shared_ptr<BattleRoyaleValue>;

    /// Seconds from a knock-out to the end of the match that it may bring.
    float signOffDelay = 1;
    FIELDS(signOffDelay)

    static void Register(const Entry& value);
    /// True for a registered character's first knock-out, which puts it out for good.
    static bool Defeated(const Entry& value);

    /// At least 1.
    int remaining() const;

private:
    void OnCreate() override;
    void OnEnable() override;

    static bool isShowTutorial();
    void ShowTutorial();
    void AssignLocalPlayer(const Entry& value);
    Routine DelayedSignOff(Entry value);
    void SignOff(const BattleRoyaleValue& value);
    void GameOver(int placement);
    void TrackAndRecord() const;

    std::vector<Entry> battleRoyaleValues;
    Entry localPlayer = std::make_shared<BattleRoyaleValue>();
    int defeatedCount = 0;
};
