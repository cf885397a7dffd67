#include "engine/render/show_through.h"

#include "engine/content/register.h"
#include "engine/render/draw_list.h"

REGISTER(ShowThrough)

void ShowThrough::Draw(DrawList& list) const {
    // The model is drawn as ever too, from its own place in the tree.
    DrawList again(list.view);
    if (model && model->IsActive()) {
        again.AddTree(*model);
    }
    if (ground && ground->IsActive()) {
        again.AddTree(*ground);
    }
    list.seenThrough = {Tinted(color), std::move(again.meshes), std::move(again.ground)};
}
