#include "meta/shop/controller.h"

#include "backend/loading/scene_manager_helper.h"

namespace TumboFray::Shop {

void Controller::GoToShopSnap(int snapTo) {
    if (isPresent) {
        return;
    }
    _snapTo = snapTo;
    SceneManagerHelper::TryLoadScene(SCENE_NAME);
}

}  // namespace TumboFray::Shop
