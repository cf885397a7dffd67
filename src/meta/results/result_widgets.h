#pragma once

#include <string>
#include <vector>

#include "engine/content/asset.h"
#include "engine/scene/component.h"

class Animator;
class CharacterProgressionHUD;
class Label;
class PosableCharacter;
class SfxSO;
class TeamResultCharacterHUD;

struct CharacterSoundEffect {
    std::string key;
    OptionalRef<SfxSO> victory;
    OptionalRef<SfxSO> defeat;
    FIELDS(key, victory, defeat)
};

/// What a result page opens with: the selected character's voice over a sting.
class FanfareSfx : public Asset {
public:
    Ref<SfxSO> globalVictorySFX;
    Ref<SfxSO> globalDefeatSFX;
    std::vector<CharacterSoundEffect> charactersSFX;
    FIELDS(globalVictorySFX, globalDefeatSFX, charactersSFX)

    void PlayAudio(bool isWin) const;
};

/// Puts the selected character, without its skin, on the free-for-all page.
struct ResultPageCharacter {
    struct AnimatorParameters {
        std::string defeat;
        std::string victory;
        FIELDS(defeat, victory)
    };

    std::string resourcePath = "Posable Characters";
    AnimatorParameters animatorParameters;
    Ref<Entity> parent;
    FIELDS(resourcePath, animatorParameters, parent)

    void Init(bool isWin) const;
};

/// The selected character's rank, power and rating bar.
class ResultPageCharacterGrowthPanel : public Component {
public:
    OptionalRef<SfxSO> progressBarMoveSound;
    OptionalRef<SfxSO> rankUpSound;
    Ref<CharacterProgressionHUD> characterProgressionHUD;
    /// Has a state "rank_up".
    Ref<Animator> rankUpAnimation;
    FIELDS(progressBarMoveSound, rankUpSound, characterProgressionHUD, rankUpAnimation)

    void SetPower(int value);
    void SetGauge(float normalizedValue);
    void SetRank(int value);
    void SetMMR(int value);
    void PlayMoveSound() { PlaySound(progressBarMoveSound); }
    void RankUp();
    static void PlaySound(Ref<SfxSO> sfx);
};

/// One player's place on a team page. Content places it as the template "results/player".
class ResultCharacter : public Component {
public:
    Ref<Entity> mvp;
    Ref<PosableCharacter> posableCharacter;
    Ref<TeamResultCharacterHUD> hud;
    Ref<Label> orbText;
    Ref<Entity> orbIcon;
    FIELDS(mvp, posableCharacter, hud, orbText, orbIcon)

    void SetOrbIcon(bool isShow) { orbIcon->SetActive(isShow); }
    void SetOrbText(std::string_view text);
};
