#pragma once

#include "engine/scene/component.h"

class BasicMovement;

/// A trigger that hides the other characters in it until a player's character enters too.
class HiddenArea : public Component {
public:
    void OnTriggerEnter(Ref<Collider> other) override;
    void OnTriggerExit(Ref<Collider> other) override;

private:
    void SetOthersHidden(bool isHidden);

    std::vector<Ref<BasicMovement>> hiddenObjs;
};
