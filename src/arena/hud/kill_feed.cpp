/*
 * Fills one of two kill feed lines, blue or red, with the portraits and names of a killer and a
 * victim. Show picks the line by the killer's side, starts its animation and looks up both
 * portraits. A callback installed during static initialization reports gas knock-outs through the
 * same function.
 */
#include "arena/hud/kill_feed.h"

#include "arena/hud/nickname.h"
#include "characters/character_screens.h"
#include "characters/player_handler.h"
#include "characters/stun_handler.h"
#include "engine/animation/animator.h"
#include "engine/content/register.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "foundation/helpers/character_art.h"
#include "foundation/helpers/string_extensions.h"

REGISTER(KillerReporterHudData)
REGISTER(KillReporterCell)
REGISTER(KillerReporterHUD)

namespace {

[[maybe_unused]] const bool shown = [] {
    CharacterScreens::Filled().gasKnockOut = [](const PlayerHandler& victim) {
        using Side = KillerReporterHUD::Type;
        const NickNameUI::NicknameTarget& label = *victim.Get<NickNameUI::NicknameTarget>();
        const bool isLocalPlayer = victim.StunHandler()->isLocalPlayer;
        // The gas has no side of its own, so the victim decides: the local player's knock-out goes
        // to the red line, and anybody else's to the blue one.
        KillerReporterHUD::Show(isLocalPlayer ? Side::ENEMY : Side::TEAMMATE, "Poison Gas", "Spike",
                                label.GetNickname(), label.characterKey);
    };
    return true;
}();

}  // namespace

Ref<Sprite> KillerReporterHudDataExtensions::GetSprite(Ref<KillerReporterHudData> data,
                                                       std::string_view key) {
    // Without data there is no portrait at all. The character art is the fallback only when the
    // data exists but has no pair for the key; among duplicate keys the first wins.
    if (!data) {
        return nullptr;
    }
    for (const StringSpritePair& pair : data->stringSpritePairs) {
        if (StringExtensions::IsSameKey(pair.key, key)) {
            return pair.value;
        }
    }
    return CharacterArt::Portrait(key);
}

void KillReporterCell::Character::Set(Ref<Sprite> sprite, const std::string& name) const {
    portrait->sprite = sprite;
    nickname->SetText(name);
}

void KillReporterCell::Show() {
    entity->SetActive(true);
    anim->SetTrigger("Trigger");
}

void KillerReporterHUD::OnStart() {
    for (const Ref<KillReporterCell>& cell : {blue, red}) {
        if (cell) {
            cell->Hide();
        }
    }
}

void KillerReporterHUD::Show(Type type, const std::string& killerNickName,
                             const std::string& killerCharacter, const std::string& victimNickName,
                             const std::string& victimCharacter) {
    using KillerReporterHudDataExtensions::GetSprite;
    const KillerReporterHUD& feed = *Instance();
    const Ref<KillReporterCell> cell = type == Type::TEAMMATE ? feed.blue : feed.red;
    if (!cell) {
        return;
    }
    // There is one cell for each side, so a second knock-out on the same side overwrites the names
    // and portraits of the first and sets the trigger again.
    cell->Show();
    cell->killer.Set(GetSprite(feed.data, killerCharacter), killerNickName);
    cell->victim.Set(GetSprite(feed.data, victimCharacter), victimNickName);
}
