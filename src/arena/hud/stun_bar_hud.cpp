/*
 * Draws a character's health bar with its trailing back bar, timer, icon and floating numbers, and
 * a skill bar made of segments. SetStunBar remembers the last health and fill, and ChangeHealthBar
 * uses that fill to give a newly chosen colour the right length. InitializeStunBar picks colours
 * by team, but leaves the health colour alone if ChangeHealthBar has run before. A bar is
 * registered with the world labels from its creation until it is destroyed.
 */
#include "arena/hud/stun_bar_hud.h"

#include "arena/hud/world_labels.h"
#include "engine/animation/animator.h"
#include "engine/content/register.h"
#include "engine/core/time.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "engine/ui/sprite.h"
#include "foundation/data/damage_feedback_data.h"
#include "foundation/game_room_settings.h"

REGISTER(StunBarHUD)
REGISTER(SkillBarHud)

namespace {
constexpr float FILL_DURATION = 0.1F;
/// Numbers that float up together start this far apart, each below the last, and the lowest
/// place gives way to the highest again.
constexpr Vec2 kStackStep{0, -58};
constexpr int kStackPlaces = 3;
}  // namespace

// A back bar without a slider reads as 0 and ignores writes, so SetStunBar can run its tween
// either way.
float BackBar::GetValue() const {
    return slider ? slider->Value() : 0;
}

void BackBar::SetValue(float value) const {
    if (slider) {
        slider->SetValue(value);
    }
}

void BackBar::SetIsTeammate(bool isTeammate) const {
    if (graphic) {
        graphic->color = isTeammate ? teammateColor : opponentColor;
    }
}

void StunBarHUD::InitializeStunBar(int teamID) {
    // Only the first call has an effect; a team passed later is ignored.
    if (std::exchange(isInitialize, true)) {
        return;
    }
    const bool isTeammate = teamID == GameRoomSettings::clientTeamID();
    backBar.SetIsTeammate(isTeammate);
    if (isHealthBarInitialize) {
        return;
    }
    // Tested before the side, so this id gets green whether or not it counts as a teammate.
    if (teamID == TYPE_LOCAL_PLAYER) {
        ChangeHealthBar(HEALTH_TYPE::GREEN);
    } else {
        ChangeHealthBar(isTeammate ? HEALTH_TYPE::BLUE : HEALTH_TYPE::RED);
    }
}

void StunBarHUD::ChangeHealthBar(HEALTH_TYPE type) {
    const std::pair<HEALTH_TYPE, Ref<Image>> fills[] = {{HEALTH_TYPE::GREEN, greenHealthBar},
                                                        {HEALTH_TYPE::BLUE, blueHealthBar},
                                                        {HEALTH_TYPE::RED, redHealthBar},
                                                        {HEALTH_TYPE::YELLOW, orangeHealthBar}};
    isHealthBarInitialize = true;
    // Cleared first, so that a type whose image is missing leaves no current fill. SetStunBar then
    // moves just the back bar and the text.
    currHealthBar = nullptr;
    for (const auto& [color, fill] : fills) {
        if (!fill) {
            continue;
        }
        // A tween still running would pull the fill away from the length set here. All the fills
        // take the last amount, so a change of colour at 0.4 appears at 0.4 at once.
        Tween::Cancel(fill->GetEntity());
        fill->GetEntity()->SetActive(color == type);
        fill->GetEntity()->SetLocalScale({previousFillAmount, 1, 1});
        currHealthBar = color == type ? fill : currHealthBar;
    }
}

void StunBarHUD::SetStunBar(float filledAmount, float currHP) {
    // Both must be equal to skip, since the fill can change while the health stays the same.
    // Skipping also lets running tweens finish, where a repeated report would restart the back
    // bar's delay.
    if (currHP == previousHP && filledAmount == previousFillAmount) {
        return;
    }
    previousHP = currHP;
    previousFillAmount = filledAmount;
    if (currHealthBar) {
        Tween::Cancel(currHealthBar->GetEntity());
        Tween::Scale(currHealthBar->GetEntity(), {filledAmount, 1, 1}, FILL_DURATION);
    }
    Tween::Cancel(backBarTween);
    // Starts from where the back bar is now and not from the previous fill. If it has come down
    // from 0.9 to 0.7 when the next blow lands, it waits out the delay at 0.7 and goes on from
    // there.
    backBarTween = Tween::Value(backBar.GetValue(), filledAmount, backBar.duration,
                                {this, [this](float value) { backBar.SetValue(value); }})
                       .Delayed(backBar.delay)
                       .Eased(backBar.ease);
    if (hpTxt) {
        hpTxt->SetText(Format("{0:0}", currHP));
    }
}

void StunBarHUD::SetTimer(float remainingTime) {
    if (timeBar) {
        timeBar->GetEntity()->SetActive(remainingTime > 0);
        // Written straight into the fill amount, where 1 is a full image, without dividing by a
        // duration here.
        timeBar->fillAmount = remainingTime;
    }
}

void StunBarHUD::SetRPSIcon(int index) {
    if (rpsIcon) {
        rpsIcon->sprite = rpsIconSprites.at(index);
        rpsIcon->GetEntity()->SetActive(true);
    }
}

void StunBarHUD::CreateTextFeedback(const std::string& text, bool isAdd) {
    // Each number starts below the one before it while that one is still up, so that blows landing
    // together read as so many numbers and not as one. A number moves up fastest when new, so an
    // older one above it stays clear.
    const float now = Time::Now();
    // Blows in quick succession take the places 0, 1, 2 and then 0 again, at heights 0, -58 and
    // -116. Each one moves stackEnds on, so the count starts afresh only after a pause of
    // TimeToDestroy.
    stackPlace = now < stackEnds ? (stackPlace + 1) % kStackPlaces : 0;
    stackEnds = now + dmgFBData->TimeToDestroy;
    // Created beside the bar and not under it, so hiding the bar's own entity does not hide the
    // number.
    const Ref<Entity> feedback = Instantiate(textFeedbackObj, entity->Parent());
    feedback->Get<Rect>()->SetAnchoredPosition(kStackStep * float(stackPlace));
    feedback->GetInChildren<Label>()->SetText(text);
    // The settings name their two triggers the other way round.
    feedback->GetInChildren<Animator>()->SetTrigger(isAdd ? dmgFBData->DamageTakenTrigger
                                                          : dmgFBData->DamageHealTrigger);
    feedback->Destroy(dmgFBData->TimeToDestroy);
    floatingTexts.push_back(feedback);
}

const std::vector<Ref<Entity>>& StunBarHUD::FloatingTexts() {
    // A destroyed text tests as null. Such entries are dropped here, when the list is asked for,
    // as CreateTextFeedback only appends.
    std::erase_if(floatingTexts, [](const Ref<Entity>& text) { return !text; });
    return floatingTexts;
}

void StunBarHUD::OnCreate() {
    WorldLabels::Register(this);
}

void StunBarHUD::OnDestroy() {
    WorldLabels::Unregister(this);
}

// Builds all the segments anew, so it can be called again when the amount changes; an amount of
// zero or less leaves none.
void SkillBarHud::SpawnSkillBar(int amount, bool isActivate) {
    for (const Ref<Image>& segment : skillBars) {
        segment->GetEntity()->Destroy();
    }
    skillBars.clear();
    for (int i = 0; i < amount; ++i) {
        skillBars.push_back(Instantiate(skillBarTemplate, skillBarParent));
        // Switched on explicitly, so the template itself can stay hidden.
        skillBars.back()->GetEntity()->SetActive(true);
    }
    SetActive(isActivate);
}

void SkillBarHud::SetSkillBarAmount(int chargeAmount, float fillAmount) {
    for (int i = 0; i < std::ssize(skillBars); ++i) {
        // Segments before chargeAmount are full, the one at it is partly filled and the rest are
        // empty: of three segments, a charge of 1 with a fill of 0.4 gives 1, 0.4 and 0. When
        // chargeAmount equals the number of segments, all are full and fillAmount is not used.
        skillBars[i]->fillAmount = i == chargeAmount ? fillAmount : float(i < chargeAmount);
    }
}
