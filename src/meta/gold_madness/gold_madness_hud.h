#pragma once

#include <string>
#include <vector>

#include "foundation/objects/scene_singleton.h"

class Animator;
class Button;
class Graphic;
class Label;
class SfxSO;

/// The counters of the bonus match, and the panel that ends it. Either of the panel's buttons pays
/// the coins, once, and leads to the landing page.
class GoldMadnessHUD : public SceneSingleton<GoldMadnessHUD> {
public:
    /// Each amount shows during the match and again on the end panel.
    std::vector<Ref<Label>> goldAmountTxts;
    std::vector<Ref<Label>> diamondAmountTxts;
    std::vector<Ref<Label>> coinAmountTxts;
    Ref<Animator> goldAnim;
    Ref<Animator> diamondAnim;
    /// Takes all touches from time-up until the end panel opens.
    Ref<Entity> blockScreen;
    Ref<Entity> endGamePanel;
    /// Tells when the next bonus match is, by `timerTxt`.
    Ref<Entity> infoPanel;
    Ref<Label> timerTxt;
    Ref<Button> claimBtn;
    Ref<Button> okBtn;
    Ref<Graphic> fadePanel;
    float fadeDuration = 1;
    Ref<SfxSO> matchEnd;
    FIELDS(goldAmountTxts, diamondAmountTxts, coinAmountTxts, goldAnim, diamondAnim, blockScreen,
           endGamePanel, infoPanel, timerTxt, claimBtn, okBtn, fadePanel, fadeDuration, matchEnd)

    int CoinRewardCount = 0;

    static void DisplayGoldAmount(const std::string& value);
    static void DisplayDiamondAmount(const std::string& value);
    static void DisplayCoinAmount(const std::string& value);
    static void EnableBlockScreen() { Instance()->blockScreen->SetActive(true); }
    static void DisplayEndGamePopup();

    /// Pays behind the loading overlay, and fades out before leaving.
    void Claim();
    /// Pays if need be, and leaves at once.
    void OK();
    void PlayGoldAnimation();
    void PlayDiamondAnimation();

private:
    void OnCreate() override { instance = this; }
    void OnStart() override;

    void ShowNextTime();
    void PayAndFade();
    void Pay(Callback<> onPaid);

    bool isClaimed = false;
    bool isPaid = false;
    bool isLeaving = false;
};
