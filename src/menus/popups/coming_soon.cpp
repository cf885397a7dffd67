/*
 * Shows a notice with a given text: Show stores it statically, then loads the scene, whose OnStart
 * reads it, so storing has to come first.
 */
#include "menus/popups/coming_soon.h"

#include "engine/content/register.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"

REGISTER(ComingSoon)

void ComingSoon::Show(std::string display) {
    s_display = std::move(display);
    Scenes::LoadAdditive(SCENE_NAME);
}

void ComingSoon::OnEnable() {
    backButton->OnClick.Add(this, [] { Scenes::Unload(SCENE_NAME); });
}

void ComingSoon::OnDisable() {
    backButton->OnClick.Clear();
}

void ComingSoon::OnStart() {
    text->SetText(s_display);
}
