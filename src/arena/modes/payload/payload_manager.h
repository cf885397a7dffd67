#pragma once

#include <string>
#include <vector>

#include "foundation/objects/scene_singleton.h"

class PlayerHandler;

/// The rules of Payload: the attackers win by rolling the cart to the end of its track, the
/// defenders by outlasting the clock. `EscortManager` runs the cart itself.
class PayloadManager : public SceneSingleton<PayloadManager> {
public:
    static constexpr int AttackerTeam = 1;
    static constexpr int DefenderTeam = 2;

    Vec3 attackerCameraOffset{0};
    Vec3 attackerCameraRot{0};
    Vec3 defenderCameraOffset{0};
    Vec3 defenderCameraRot{0};
    /// The lines of the opening banner.
    std::vector<std::string> atkObjectives;
    std::vector<std::string> defObjectives;
    /// Only whole seconds count.
    float durationIncrementPerCheckPoint = 0;
    /// Seconds for which the cart's last animation is watched, when it has arrived and when not.
    float victoryDelayduration = 5;
    float defeatDelayduration = 5;
    FIELDS(attackerCameraOffset, attackerCameraRot, defenderCameraOffset, defenderCameraRot,
           atkObjectives, defObjectives, durationIncrementPerCheckPoint, victoryDelayduration,
           defeatDelayduration)

    static void AddPlayer(Ref<PlayerHandler> handler);
    static const std::vector<Ref<PlayerHandler>>& GetPlayers();
    /// These two go by the local player's side.
    static void SetGameCamera();
    static void SetGameObjective();
    /// Shows the cart, and then glides to this character. The cart must have been created.
    static void PlayCameraIntro(Ref<PlayerHandler> localPlayer);
    static void CheckPointReached();
    /// Freezes everybody and plays the cart's finale, after which the match is over. Online, only
    /// the server's word ends it.
    static void GameOver() { Instance()->_GameOver(); }

private:
    void OnCreate() override { BecomeInstanceOrDestroy(this); }
    void OnStart() override;
    void OnDisable() override;

    void TimeUp();
    void _GameOver();
    int WinningTeam() const { return isTimeOut ? DefenderTeam : AttackerTeam; }
    void PlayFinale();
    void EndMatch();

    bool isTimeOut = false;
    std::vector<Ref<PlayerHandler>> playerHandlers;
};
