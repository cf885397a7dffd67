#pragma once

#include <string>
#include <vector>

#include "engine/content/asset.h"
#include "engine/scene/component.h"

class Button;

struct BackendEnvironment {
    std::string name;
    FIELDS(name)
};

/// The backends that a build could talk to, and the one it does.
class BackendSettings : public Asset {
public:
    std::vector<BackendEnvironment> environments;
    int selected = 0;
    FIELDS(environments, selected)
};

/// A developer panel that moves the game to another backend. It removes itself at the end of its
/// first frame, before anybody can press one of its buttons.
class BackendUi : public Component {
public:
    static inline Ref<BackendUi> instance;

    Ref<BackendSettings> settings;
    Ref<Entity> panel;
    Ref<Entity> backendButtonParent;
    FIELDS(settings, panel, backendButtonParent)

    int selected = 0;
    std::vector<Ref<Button>> buttons;

private:
    void OnCreate() override { instance = this; }
    void OnStart() override;
    void Switch(int index);
};
