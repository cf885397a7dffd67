#pragma once

#include <string>
#include <vector>

#include "engine/scene/scenes.h"

/// Fills its own object with a row of copies of a template. T is the copies' component.
template <class T>
class Factory : public Component {
public:
    Ref<T> template_;
    FIELDS(template_)

    /// Replaces all children, whoever made them, with `count` copies named Cell_0, Cell_1...
    /// The old ones stay until the end of the frame.
    std::vector<Ref<T>> Rebuild(int count) {
        for (const Ref<Entity>& child : entity->Children()) {
            child->Destroy();
        }
        std::vector<Ref<T>> copies;
        for (int i = 0; i < count; ++i) {
            copies.push_back(Instantiate(template_, GetEntity()));
            copies.back()->GetEntity()->name += "_" + std::to_string(i);
        }
        return copies;
    }
};
