#pragma once

#include "engine/scene/component.h"

// The menus' ways into the bonus match. Each button or label sits on the object that it works.
namespace GoldCandyMadness {

class GoldCandyMadnessPopup : public Component {
public:
    static constexpr const char* SCENE_NAME = "Gold Candy Madness Popup";

    static inline Ref<GoldCandyMadnessPopup> Instance;

    static void Show();

    void Close();
    /// Starts the cooldown, and the match once the backend has stored that.
    void Play();

private:
    void OnCreate() override;
    void RecordStart();
};

class GoldCandyMadnessPlayButton : public Component {
private:
    void OnStart() override;
};

class GoldCandyMadnessCloseButton : public Component {
private:
    void OnStart() override;
};

/// The time until the bonus match is available again; empty once it is.
class GoldCandyMadnessCountDownText : public Component {
private:
    void OnEnable() override;
    void OnDisable() override { StopAllTimers(); }
    void Refresh();
};

/// Opens the popup. It is hidden on the account's first day, and off during the cooldown.
class GoldCandyMadnessMenuButton : public Component {
private:
    void OnStart() override;
    void Refresh();
};

class GoldCandyMadnessMenuButtonAnimator : public Component {
private:
    void OnEnable() override;
    void OnDisable() override { StopAllTimers(); }
    void Refresh();
};

}  // namespace GoldCandyMadness
