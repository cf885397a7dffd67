#pragma once

#include <vector>

#include "engine/scene/component.h"

/// A piece of a screen that its menu sets up.
template <class Menu>
class SceneObject : public Component {
public:
    virtual void Init(Ref<Menu> menu) = 0;
};

/// The authored list of such pieces. T is a `SceneObject<Menu>`.
template <class T, class Menu>
struct SceneObjects {
    std::vector<Ref<T>> objects;
    FIELDS(objects)

    void Init(Ref<Menu> menu) const {
        for (const Ref<T>& object : objects) {
            if (object) {
                object->Init(menu);
            }
        }
    }
};
