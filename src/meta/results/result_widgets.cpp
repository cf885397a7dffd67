/*
 * Provides the parts that result pages are put together from: the fanfare, the free-for-all model,
 * the growth panel and a player's place on a team page. The first two look up the selected
 * character in the backend's records themselves, while the others show the values they are given.
 */
#include "meta/results/result_widgets.h"

#include "arena/hud/overlays.h"
#include "backend/backend_system.h"
#include "backend/records/user_characters.h"
#include "engine/animation/animator.h"
#include "engine/content/content.h"
#include "engine/content/register.h"
#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "engine/ui/label.h"
#include "foundation/helpers/character_art.h"
#include "foundation/helpers/string_extensions.h"
#include "foundation/sound/sound_so.h"
#include "foundation/widgets/character_huds.h"
#include "foundation/widgets/posable_character.h"

REGISTER(FanfareSfx)
REGISTER(ResultPageCharacterGrowthPanel)
REGISTER(ResultCharacter)

void FanfareSfx::PlayAudio(bool isWin) const {
    const std::string& selected = BackendSystem::UserCharacters().selected;
    const auto entry = std::ranges::find_if(charactersSFX, [&](const CharacterSoundEffect& it) {
        return StringExtensions::IsSameKey(it.key, selected);
    });
    // The voice found by name is only the fallback. A character with an entry uses the entry's
    // sound even if that is empty, and then just the sting is played and a warning logged.
    Ref<SfxSO> voice = CharacterArt::Voice(selected, isWin ? "" : "_sigh");
    if (entry != charactersSFX.end()) {
        voice = isWin ? entry->victory : entry->defeat;
    }
    if (voice) {
        voice->PlaySound();
    } else {
        Log::Warning(Format("isWin => {0}, key => {1}", isWin, selected));
    }
    (isWin ? globalVictorySFX : globalDefeatSFX)->PlaySound();
}

void ResultPageCharacter::Init(bool isWin) const {
    const std::string& selected = BackendSystem::UserCharacters().selected;
    const std::string path = resourcePath + "/" + selected;
    // The posed models are made from each character's roster file; a template kept under the path
    // still comes first.
    Ref<Entity> original = Resources::Template(path);
    if (!original) {
        original = PosableCharacter::Model(selected);
    }
    // Checked before the children are destroyed, so without a model the parent keeps what it has.
    if (!original) {
        Log::Warning("There is no model at " + path);
        return;
    }
    for (const Ref<Entity>& child : parent->Children()) {
        child->Destroy();
    }
    const Ref<Entity> model = Instantiate(original, parent);
    // Overrides any offset the template carries, so that the parent alone decides where the model
    // stands.
    model->SetLocalPosition(Vec3(0));
    model->SetLocalRotation(Quat(1, 0, 0, 0));
    const Ref<Animator> animator = model->GetInChildren<Animator>();
    // Without an animator the model still stays on the page, only without its victory or defeat
    // trigger.
    if (!animator) {
        Log::Warning("null == animator");
        return;
    }
    animator->SetTrigger(isWin ? animatorParameters.victory : animatorParameters.defeat);
}

void ResultPageCharacterGrowthPanel::SetPower(int value) {
    characterProgressionHUD->SetPower(value);
}

void ResultPageCharacterGrowthPanel::SetGauge(float normalizedValue) {
    characterProgressionHUD->SetFill(normalizedValue);
}

void ResultPageCharacterGrowthPanel::SetRank(int value) {
    characterProgressionHUD->SetRank(value);
}

void ResultPageCharacterGrowthPanel::SetMMR(int value) {
    characterProgressionHUD->SetMmr(value);
}

void ResultPageCharacterGrowthPanel::RankUp() {
    rankUpAnimation->Play("rank_up");
    PlaySound(rankUpSound);
}

// Both of the panel's sounds are optional, so a missing one is skipped here.
void ResultPageCharacterGrowthPanel::PlaySound(Ref<SfxSO> sfx) {
    if (sfx) {
        sfx->PlaySound();
    }
}

void ResultCharacter::SetOrbText(std::string_view text) {
    orbText->SetText(text);
}
