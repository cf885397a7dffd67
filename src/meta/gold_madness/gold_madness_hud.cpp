/*
 * Shows the running totals of the bonus match and then takes the player from its end panel to the
 * landing page. The match reaches it through the connected counters, whose static functions go
 * through `Instance()`, so the screen must exist by the time they are called. At the end the coin
 * count is stored, the panel opens, and either button leads to `OK`, directly or after a fade.
 * Three flags keep repeated presses from claiming, paying or leaving twice.
 */
#include "meta/gold_madness/gold_madness_hud.h"

#include "arena/modes/gold_madness/gold_madness_manager.h"
#include "arena/modes/gold_madness/gold_madness_screen.h"
#include "backend/loading/loading_overlay.h"
#include "backend/viewers/date_and_time_viewer.h"
#include "engine/animation/animator.h"
#include "engine/content/register.h"
#include "engine/core/dates.h"
#include "engine/scene/tween.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "foundation/helpers/scene_manager_helper.h"
#include "foundation/scene_names.h"
#include "foundation/sound/sound_so.h"
#include "meta/modules/gold_candy_madness_module.h"
#include "meta/results/landing_handover.h"

REGISTER(GoldMadnessHUD)

namespace {

void Write(const std::vector<Ref<Label>>& labels, const std::string& text) {
    for (const Ref<Label>& label : labels) {
        label->SetText(text);
    }
}

/// The bonus match counts its haul here, and ends on this screen's panel.
[[maybe_unused]] const bool kShowsTheBonusMatch =
    (GoldMadnessScreen::counters.Connect({.showGold = GoldMadnessHUD::DisplayGoldAmount,
                                          .showDiamonds = GoldMadnessHUD::DisplayDiamondAmount,
                                          .showCoins = GoldMadnessHUD::DisplayCoinAmount,
                                          .blockTouches = GoldMadnessHUD::EnableBlockScreen,
                                          .showEnd =
                                              [](int coins) {
                                                  // The count must be in place before the panel opens,
                                                  // since both buttons pay from it and `OK` hands it
                                                  // to the landing page.
                                                  GoldMadnessHUD::Instance()->CoinRewardCount =
                                                      coins;
                                                  GoldMadnessHUD::DisplayEndGamePopup();
                                              }}),
     true);

}  // namespace

void GoldMadnessHUD::OnStart() {
    claimBtn->OnClick.Add(this, &GoldMadnessHUD::Claim);
    okBtn->OnClick.Add(this, &GoldMadnessHUD::OK);
}

void GoldMadnessHUD::DisplayGoldAmount(const std::string& value) {
    Write(Instance()->goldAmountTxts, value);
    Instance()->PlayGoldAnimation();
}

void GoldMadnessHUD::DisplayDiamondAmount(const std::string& value) {
    Write(Instance()->diamondAmountTxts, value);
    Instance()->PlayDiamondAnimation();
}

void GoldMadnessHUD::DisplayCoinAmount(const std::string& value) {
    Write(Instance()->coinAmountTxts, value);
}

void GoldMadnessHUD::PlayGoldAnimation() {
    goldAnim->Play("Get");
}

void GoldMadnessHUD::PlayDiamondAnimation() {
    diamondAnim->Play("Get");
}

void GoldMadnessHUD::DisplayEndGamePopup() {
    GoldMadnessHUD& hud = *Instance();
    // The blocker takes all touches, so it has to go before the panel's buttons can be used.
    hud.blockScreen->SetActive(false);
    hud.ShowNextTime();
    hud.endGamePanel->SetActive(true);
}

// The stored time counts from midnight, so this shows the whole cooldown. That is near enough: the
// real one began only a minute ago, with the match.
void GoldMadnessHUD::ShowNextTime() {
    const std::optional<DateTime> next = Dates::Parse(GoldMadnessManager::NextGoldMadnessTime());
    // A time that is missing or cannot be parsed hides the whole panel, so no stale countdown is
    // shown.
    infoPanel->SetActive(next.has_value());
    if (next) {
        const DateTime today = Dates::DayOf(BackendSystem::DateAndTimeViewer::GetUtcNow());
        const std::chrono::hh_mm_ss wait(*next - today);
        // The hours do not wrap at a day and the seconds are dropped: a time 6 hours, 5 minutes
        // and 40 seconds after midnight gives "6Hr 5Min", and one 30 hours after it gives "30Hr
        // 0Min".
        timerTxt->SetText(Format("{0}Hr {1}Min", wait.hours().count(), wait.minutes().count()));
    }
}

void GoldMadnessHUD::Claim() {
    // Once `OK` has begun to leave, a claim must not bring up the overlay; the exchange turns away
    // a second press.
    if (isLeaving || std::exchange(isClaimed, true)) {
        return;
    }
    Time::SetScale(1);
    LoadingOverlay::ShowScene({this, &GoldMadnessHUD::PayAndFade});
}

void GoldMadnessHUD::PayAndFade() {
    // The callback belongs to the app and not to this screen, because the payment runs alongside
    // the fade and may finish after the scene has changed.
    Pay({Owner::App(), LoadingOverlay::Close});
    fadePanel->GetEntity()->SetActive(true);
    Tween::Value(0.0F, 1.0F, fadeDuration,
                 {this, [this](float alpha) { fadePanel->color.a = alpha; }})
        .OnComplete({this, &GoldMadnessHUD::OK});
}

void GoldMadnessHUD::OK() {
    if (std::exchange(isLeaving, true)) {
        return;
    }
    // Pays when the player pressed `OK` without claiming. When the fade leads here, `isPaid` is
    // already set and this does nothing.
    Pay({});
    matchEnd->PlaySound();
    Time::SetScale(1);
    // The results go into static fields before the load starts, as this object does not outlive
    // its scene.
    LandingHandover::CoinsEarned = CoinRewardCount;
    LandingHandover::IsForceShowGoldCandyMadnessPopup = true;
    SceneManagerHelper::TryLoadScene(SceneNames::LANDING_PAGE);
}

void GoldMadnessHUD::Pay(Callback<> onPaid) {
    // The flag is set when the payment is sent and not when it is stored, so a second call in
    // between cannot pay again.
    if (!std::exchange(isPaid, true)) {
        GoldCandyMadness::GoldCandyMadnessModule::GiveReward(CoinRewardCount, std::move(onPaid));
    }
}
