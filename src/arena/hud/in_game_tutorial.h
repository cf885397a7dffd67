#pragma once

#include "foundation/objects/scene_singleton.h"

namespace Tutorial {

struct TutorialObject {
    std::string key = "<KEY>";
    Ref<Entity> obj;
    FIELDS(key, obj)
};

/// The hints of a player's first matches, at most one at a time. The mode decides which.
class InGameTutorial : public SceneSingleton<InGameTutorial> {
public:
    /// Each starts hidden at scale 0, and grows by an animation of its own.
    std::vector<TutorialObject> objs;
    FIELDS(objs)

    /// A key without a hint hides the present one.
    static void Show(std::string_view key);
    static void Hide();
    /// While switched off, the hint asked for last is remembered but not shown.
    static void SetIsActive(bool active);
    static void SetPreviousActive(bool active);

private:
    void OnCreate() override { instance = this; }
    void OnStart() override;

    bool isActive = true;
    Ref<Entity> prevObj;
};

}  // namespace Tutorial
