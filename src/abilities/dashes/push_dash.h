#pragma once

#include "abilities/dashes/dash.h"

class PushDashSO : public DashSO {
public:
    void InitializeAbility(AbilityHandler& handler) override;
};

/// A dash made back first. It shoves the first enemy it touches straight away from the caster, with
/// full damage and without stopping, and takes its whole duration however short the way.
class PushDash : public Dash {
private:
    void DashTween(Vec3 movePos, float targetDistance) override;
    void RotateModel(Vec3 movePos) override { caster.Turn(Position() - movePos); }
    void PlayDashVFX() override;
    void CheckCharacterCollision(const Hits& characterHits) override;
};
