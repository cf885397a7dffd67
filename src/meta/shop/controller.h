#pragma once

#include "foundation/objects/scene_singleton.h"

namespace TumboFray::Shop {

/// The shop screen.
class Controller : public SceneSingleton<Controller> {
public:
    static constexpr const char* SCENE_NAME = "Shop";
    static constexpr int SNAP_TO_GEMS = 1;
    static constexpr int SNAP_TO_COINS = 2;

    static inline bool isPresent = false;

    static void GoToShopGem() { GoToShopSnap(SNAP_TO_GEMS); }
    static void GoToShopCoin() { GoToShopSnap(SNAP_TO_COINS); }
    /// Opens the shop scrolled to some of its packs, unless it is open already.
    static void GoToShopSnap(int snapTo);

private:
    void OnCreate() override { BecomeInstanceOrDestroy(this); }
    void OnEnable() override { isPresent = true; }
    void OnDisable() override { isPresent = false; }

    static inline int _snapTo = 0;
};

}  // namespace TumboFray::Shop
