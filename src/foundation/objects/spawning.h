#pragma once

#include <string_view>

#include "engine/scene/component.h"

/// Where match objects are made and removed. Each device spawns its own copies: nothing is sent.
class NetworkSpawnManager : public Component {
public:
    static inline Ref<NetworkSpawnManager> Instance;

    static Ref<Entity> NetworkInstantiate(Ref<Entity> original, Vec3 position, Quat rotation);
    static void NetworkDestroy(Ref<Entity> object);

private:
    void OnCreate() override { Instance = this; }
};

namespace SpawnHelper {
/// A plain copy of `original`; the path only says where that came from.
Ref<Entity> Instantiate(std::string_view resourcePath, Ref<Entity> original, Vec3 position,
                        Quat rotation);
}  // namespace SpawnHelper
