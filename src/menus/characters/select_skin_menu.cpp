#include "menus/characters/select_skin_menu.h"

#include "backend/backend_system.h"
#include "backend/loading/retry_or_restart.h"
#include "backend/records/user_skins.h"
#include "engine/content/register.h"
#include "foundation/helpers/scene_manager_helper.h"
#include "foundation/helpers/string_extensions.h"
#include "foundation/values/character_skins.h"
#include "foundation/widgets/null_safe.h"
#include "menus/characters/character_info_menu.h"

REGISTER(SelectSkinButton)
REGISTER(SelectSkinButtonFactory)
REGISTER(SelectSkinMenu, &SelectSkinMenu::Close)

void SelectSkinButton::OnCreate() {
    button->OnClick.Add(this, [this] { p.Action(p.Index); });
}

void SelectSkinButton::Init(Parameters parameters) {
    p = std::move(parameters);
    checkmark->SetActive(p.hasCheckMark);
    image->sprite = p.Sprite;
    text->SetText(p.Text);
    lock->SetActive(false);
    MenuButton::SetInteractable(p.IsInteractable, button, entity);
    // Shown only now, so that it escapes the dimming.
    lock->SetActive(!p.IsInteractable);
}

void SelectSkinMenu::Show(const std::string& key) {
    characterKey = key;
    SceneManagerHelper::TryLoadSceneAdditive(SCENE_NAME);
}

void SelectSkinMenu::OnCreate() {
    Instance = this;
    const UserSkins& player = BackendSystem::UserSkins();
    const std::vector<Skin>& list = skins->Get(characterKey).skins;
    const auto buttons = factory->Rebuild(static_cast<int>(list.size()));
    for (int i = 0; i < std::ssize(list); ++i) {
        const Skin& skin = list[i];
        const bool isDefault = StringExtensions::IsSameKeyWhiteSpace(skin.key, characterKey);
        buttons[i]->Init({
            .hasCheckMark = player.HasSelectedSkin(characterKey)
                                ? player.IsSelectedSkin(characterKey, skin.key)
                                : i == 0,
            .IsInteractable = isDefault || player.IsOwn(skin.key),
            .Index = i,
            .Text = skin.key,
            .Sprite = skin.portrait,
            .Action = {this, &SelectSkinMenu::SelectSkin},
        });
    }
}

void SelectSkinMenu::SelectSkin(int index) {
    const Skin& skin = skins->Get(characterKey).skins.at(index);
    BackendSystem::UserSkins().ChangeSkin(characterKey, skin.key);
    RetryOrRestart(BackendSystem::SubmitUserSkin, "Fail to change Skin!",
                   {this, &SelectSkinMenu::Close});
}

void SelectSkinMenu::Close() {
    SceneManagerHelper::TryUnloadSceneAsync(SCENE_NAME);
    CharacterInfoMenu::RefreshModel();
}
