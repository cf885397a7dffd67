#pragma once

#include "engine/content/asset.h"
#include "engine/core/color.h"
#include "foundation/objects/factory.h"
#include "foundation/widgets/scroll_aids.h"
#include "foundation/widgets/tween_ui_body.h"

class Animator;
class Image;
class IncrementTable;
class Label;
class Sprite;
class SpriteArray;

class RankInfoPopupSettings : public Asset {
public:
    /// Makes the player's row celebrate; the popup clears it as it closes.
    bool isRankUp = false;
    FIELDS(isRankUp)
};

/// One rank, with the rating at which it begins.
class RankInfoCell : public Component {
public:
    Ref<Animator> animator;
    Ref<Image> background;
    Ref<Image> rankIcon;
    Ref<Label> rankText;
    Ref<Label> pointsText;
    Color normal;
    Color highlight;
    FIELDS(animator, background, rankIcon, rankText, pointsText, normal, highlight)

    void Init(Ref<Sprite> sprite, int rank, int points, bool isHighlight);
    void Animate();
};

class RankInfoCellFactory : public Factory<RankInfoCell> {};

/// Lists the ranks from the top down, and scrolls to the player's.
class RankInfoPopup : public Component {
public:
    static constexpr const char* SCENE_NAME = "Rank Info Popup";

    Ref<RankInfoPopupSettings> settings;
    Ref<IncrementTable> mmrToRank;
    Ref<SpriteArray> rankSprites;
    Ref<RankInfoCellFactory> factory;
    ScrollRectSnapper snapper;
    TweenUiBody tweenUiBody;
    FIELDS(settings, mmrToRank, rankSprites, factory, snapper, tweenUiBody)

    static inline Ref<RankInfoPopup> Instance;

    static void Show();
    void Close();

private:
    void OnCreate() override { Instance = this; }
    void OnStart() override { StartRoutine(Open()); }
    Routine Open();
    void ListRanks();
    void OnScrolled();

    Ref<RankInfoCell> toAnimate;
};

class RankInfoPopupCloseButton : public Component {
private:
    void OnStart() override;
};
