#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/content/blueprint.h"
#include "engine/content/object_names.h"
#include "engine/scene/world.h"

/// Makes the objects of one file in two steps, so that a field can name any of them.
class Builder {
public:
    /// Creates the objects and their components, with default fields.
    World::Tree Create(const Blueprint& blueprint);
    /// Sets and checks the fields of all that was created.
    void LoadFields();

private:
    void CreateInto(Entity& entity, const Blueprint& blueprint);

    ObjectNames names;
    std::vector<std::pair<Component*, Node>> components;
};

/// A scene's objects, not yet in any scene, and the assets written in place for them.
struct BuiltScene {
    /// Declared first, so that the objects go before what they refer to.
    std::vector<std::unique_ptr<Object>> assets;
    std::vector<World::Tree> trees;
    bool startsOnFirstFrame = false;
};

BuiltScene BuildScene(std::string_view name);

/// Runs `action`; an exception that does not tell a place yet is blamed on `where`.
void BlameOn(const Node& where, const std::function<void()>& action);
