#include "menus/events/victory_challenge_page.h"

#include "backend/controllers/date_and_time_controller.h"
#include "backend/loading/loading_overlay.h"
#include "backend/viewers/date_and_time_viewer.h"
#include "engine/content/register.h"
#include "engine/core/dates.h"
#include "engine/core/enum_names.h"
#include "engine/core/format.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "engine/ui/sprite.h"
#include "foundation/helpers/string_extensions.h"
#include "foundation/values/character_skins.h"
#include "menus/events/events_scene.h"

namespace VictoryChallenge {

REGISTER(VictoryChallengeImages)
REGISTER(VictoryRewardClaim)
REGISTER(VictoryChallengeDemo)

namespace {

constexpr Color kToday{1, 0.92156863F, 0.015686275F, 1};
constexpr Color kDone{0.5F, 0.5F, 0.5F, 1};
/// How far the shards stand above the gems, when a day pays both.
constexpr float kShardsRaise = 20;
/// Seconds that the page waits after the writes, so that the reward page opens over it first.
constexpr float kSettleSeconds = 0.444F;

Ref<Sprite> SkinPortrait(const CharacterSkinCollectionValues& catalogue, std::string_view key) {
    for (const CharacterSkins& character : catalogue.value.characterSkins) {
        for (const Skin& skin : character.skins) {
            if (StringExtensions::IsSameKeyWhiteSpace(skin.key, key)) {
                return skin.portrait;
            }
        }
    }
    return nullptr;
}

std::string Summary(int id) {
    const auto module = VictoryChallengeModule::Instance();
    const VictoryChallengeSettingsEntry settings = VictoryChallengeModule::GetSettings(id);
    std::string text = Format("Wins {0} / {1}", module->GetUserValue(id).wins, settings.wins);
    if (settings.shards > 0) {
        text += Format("\n{0} Shards", settings.shards);
    }
    if (settings.gems > 0) {
        text += Format("\n{0} Gems", settings.gems);
    }
    if (!settings.skin.empty()) {
        text += "\n" + settings.skin + " Skin";
    }
    return text + "\n\nState: " + std::string(EnumName(module->GetState(id)));
}

}  // namespace

Ref<Sprite> VictoryChallengeImages::Find(std::string_view type) const {
    for (const VictoryChallengeImage& image : value.entries) {
        if (StringExtensions::IsSameKeyWhiteSpace(image.type, type)) {
            return image.spriteImage;
        }
    }
    return nullptr;
}

void VictoryRewardClaim::SetIsReady(bool value) {
    isReady = value;
    RefreshElements();
}

void VictoryRewardClaim::SetIsCollected(bool value) {
    isCollected = value;
    RefreshElements();
}

void VictoryRewardClaim::SetIsClaimed(bool value) {
    isClaimed = value;
    RefreshElements();
}

void VictoryRewardClaim::SetIsLocked(bool value) {
    isLocked = value;
    RefreshElements();
}

void VictoryRewardClaim::SetIsCurrentDay(bool value) {
    isCurrentDay = value;
    RefreshElements();
}

void VictoryRewardClaim::RefreshElements() {
    imageClaim->SetActive(isReady && !isCollected);
    lockedObject->SetActive(isLocked);
    checkmark->SetActive(isClaimed);
    checkPointCurrent->SetActive(isCurrentDay);
}

void VictoryRewardClaim::RefreshElementsReward(int id) {
    const auto module = VictoryChallengeModule::Instance();
    const VictoryChallengeSettingsEntry settings = VictoryChallengeModule::GetSettings(id);
    const UserVictoryChallengeValue::Entry user = module->GetUserValue(id);
    const State state = module->GetState(id);
    isCollected = user.IsCollected();
    isReady = state == State::Claimable;
    isClaimed = state == State::Claimed;
    isLocked = state == State::Locked;

    const Ref<Image> shards = imageList.at(SHARDS);
    const Ref<Image> gems = imageList.at(GEMS);
    const Ref<Image> skin = imageList.at(SKIN);
    shards->GetEntity()->SetActive(settings.shards > 0);
    if (settings.shards > 0) {
        shards->sprite = imageItemSetting->Find("shards");
        textValue->SetText(std::to_string(settings.shards));
    }
    const Vec2 gemsAt = gems->Get<Rect>()->AnchoredPosition();
    if (settings.gems <= 0) {
        shards->Get<Rect>()->SetAnchoredPosition(gemsAt);
        gems->GetEntity()->SetActive(false);
    } else {
        gems->sprite = imageItemSetting->Find("gems");
        shards->Get<Rect>()->SetAnchoredPosition(gemsAt + Vec2(0, kShardsRaise));
        gems->GetEntity()->SetActive(true);
        textValue->SetText(std::to_string(settings.gems));
    }
    const bool hasSkin = !settings.skin.empty();
    objectRay->SetActive(hasSkin);
    skin->GetEntity()->SetActive(hasSkin);
    if (hasSkin) {
        skin->sprite = SkinPortrait(*imageSkinSetting, settings.skin);
        textValue->SetText(settings.skin);
    }

    const Color shade = isClaimed ? kDone : kWhite;
    if (isCurrentDay) {
        pointsText->SetText(Format("{0}/{1} Wins", user.wins, settings.wins));
        pointsText->color = kToday;
        textDay->color = kToday;
    } else {
        pointsText->SetText(Format("{0} Wins", settings.wins));
        pointsText->color = shade;
        textDay->color = shade;
    }
    RefreshElements();
}

void VictoryChallengeDemo::OnStart() {
    Refresh();
    // A timer, since it must outlast the page being hidden behind another event's.
    StartTimer(1, 1, [this] { RefreshOnNewDay(); });
    if (RefreshButton) {
        RefreshButton->OnClick.Add(this, &VictoryChallengeDemo::Refresh);
    }
    if (WinButton) {
        WinButton->OnClick.Add(this, &VictoryChallengeDemo::RecordWin);
    }
    if (NextDayButton) {
        NextDayButton->OnClick.Add(this, [this] {
            BackendSystem::DateAndTimeController::NextDay();
            Refresh();
        });
    }
    btnClaim->OnClick.Add(this, &VictoryChallengeDemo::Claim);
    for (const Ref<Button>& button : claimButtons) {
        button->OnClick.Add(this, &VictoryChallengeDemo::Claim);
    }
}

void VictoryChallengeDemo::Refresh() {
    const auto module = VictoryChallengeModule::Instance();
    day = module->CurrentDay();
    if (dateText) {
        dateText->SetText(Dates::ToHttp(BackendSystem::DateAndTimeViewer::GetUtcNow()));
    }
    const VictoryChallengeSettingsEntry today = VictoryChallengeModule::GetSettings(day);
    descriptionText->SetFormatted(today.wins);
    btnClaim->interactable = !isClaiming && module->GetState(day) == State::Claimable;
    if (comeBackText) {
        const bool isDone = module->GetState(day) == State::Claimed;
        const bool isLastDay = day + 1 >= std::ssize(VictoryChallengeModule::Settings().entries);
        comeBackText->GetEntity()->SetActive(isDone);
        comeBackText->SetText(isLastDay ? "EVERY DAY CLAIMED!" : "NEXT DAY AT MIDNIGHT (UTC)");
    }

    Ref<VictoryRewardClaim> todaysCell;
    for (int id = 0; id < std::ssize(claimButtons); ++id) {
        const Ref<Button> button = claimButtons[id];
        if (const Ref<Label> summary = button->Get<Label>()) {
            summary->SetText(Summary(id));
        }
        button->interactable = !isClaiming && module->GetState(id) == State::Claimable;
        if (const Ref<VictoryRewardClaim> cell =
                button->GetEntity()->GetInChildren<VictoryRewardClaim>()) {
            cell->isCurrentDay = id == day;
            cell->RefreshElementsReward(id);
            if (id == day) {
                todaysCell = cell;
            }
        }
    }
    const auto pictureOf = [&](int kind) {
        return todaysCell ? todaysCell->imageList.at(kind) : nullptr;
    };
    FillRewardPicture(imageShards, pictureOf(VictoryRewardClaim::SHARDS),
                      std::to_string(today.shards));
    FillRewardPicture(imageGems, pictureOf(VictoryRewardClaim::GEMS), std::to_string(today.gems));
    FillRewardPicture(imageSkin, pictureOf(VictoryRewardClaim::SKIN), today.skin);
}

void VictoryChallengeDemo::FillRewardPicture(Ref<Image> target, Ref<Image> source,
                                             const std::string& amount) {
    // The picture sits two levels below what is shown with it, which also holds its amount.
    const Ref<Entity> shown = target->GetEntity()->Parent()->Parent();
    const bool isShown = source && source->GetEntity()->IsActiveSelf();
    shown->SetActive(isShown);
    if (!isShown) {
        return;
    }
    target->sprite = source->sprite;
    for (const Ref<Entity>& child : shown->Children()) {
        if (const Ref<Label> label = child->Get<Label>()) {
            label->SetFormatted(amount);
        }
    }
}

void VictoryChallengeDemo::Claim() {
    const auto module = VictoryChallengeModule::Instance();
    if (isClaiming || !module->GetIsRewardCollectable()) {
        return;
    }
    isClaiming = true;
    Refresh();
    LoadingOverlay::ShowScene();
    module->Collect({this, [this] { StartRoutine(FinishAfterWrites()); }});
}

void VictoryChallengeDemo::RecordWin() {
    LoadingOverlay::ShowScene();
    VictoryChallengeModule::Instance()->Win({this, [this] { StartRoutine(FinishAfterWrites()); }});
}

void VictoryChallengeDemo::RefreshOnNewDay() {
    // A claimed day tells the player that the next one opens at midnight, so it opens here then,
    // without leaving the screen.
    if (!isClaiming && VictoryChallengeModule::Instance()->CurrentDay() != day) {
        Refresh();
        if (const auto group = EventsScene::EventsCellGroup::instance) {
            group->Refresh();
        }
    }
}

Routine VictoryChallengeDemo::FinishAfterWrites() {
    co_await RealSeconds(kSettleSeconds);
    LoadingOverlay::Close();
    isClaiming = false;
    Refresh();
    if (const auto group = EventsScene::EventsCellGroup::instance) {
        group->Refresh();
    }
}

}  // namespace VictoryChallenge
