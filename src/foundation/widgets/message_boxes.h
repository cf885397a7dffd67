#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"

class Button;
class Label;

/// A box stays up until the end of the frame, in which a second finger must not answer it again.
class OncePerFrame {
public:
    bool TryEnter() { return std::exchange(lastFrame, Time::FrameCount()) != Time::FrameCount(); }

private:
    int lastFrame = -1;
};

/// A message with one button, over whatever is on the screen.
class AlertMessageBox : public Component {
public:
    static constexpr const char* SCENE_NAME = "Alert Message Box";

    OptionalRef<Label> text;
    OptionalRef<Label> okayText;
    OptionalRef<Button> okayButton;
    OptionalRef<Label> titleText;
    FIELDS(text, okayText, okayButton, titleText)

    /// Replaces the request of an alert that has not been answered yet. An empty title keeps the
    /// box's own.
    static void ShowScene(std::string message, Callback<> onClose = {},
                          std::string okayString = "OK", std::string title = {});
    void Close();

private:
    void OnStart() override;

    OncePerFrame answering;
    static inline Callback<> _onClose;
    static inline std::string _message;
    static inline std::string _okayString;
    static inline std::string _title;
};

struct ConfirmationMessageBoxRequest {
    Callback<> onYes;
    Callback<> onNo;
    std::string yes = "YES";
    std::string no = "NO";
    std::string message = "Confirm?";
};

/// A question with two buttons, over whatever is on the screen.
class ConfirmationMessageBox : public Component {
public:
    static constexpr const char* SCENE_NAME = "Confirmation Message Box";

    OptionalRef<Label> text;
    OptionalRef<Label> yesText;
    OptionalRef<Label> noText;
    OptionalRef<Button> yesButton;
    OptionalRef<Button> noButton;
    FIELDS(text, yesText, noText, yesButton, noButton)

    /// Replaces the request of a box that has not been answered yet.
    static void Show(ConfirmationMessageBoxRequest req);
    void Yes();
    void No();
    void Close();
    void RemoveAllButtonListeners();

private:
    void OnEnable() override;
    void OnDisable() override { RemoveAllButtonListeners(); }
    void Answer(Callback<> ConfirmationMessageBoxRequest::*action);

    OncePerFrame answering;
    static inline std::optional<ConfirmationMessageBoxRequest> s_req;
};

/// The notice that parties are unfinished, shown once per installation.
class WorkInProgressMessageBox : public Component {
public:
    static constexpr const char* SCENE_NAME = "Work In Progress Message Box";
    static constexpr const char* PLAYER_PREF_KEY = "Work In Progress Shown Count";

    Ref<Button> okayButton;
    FIELDS(okayButton)

    static int workInProgressShownCount();
    static void SetWorkInProgressShownCount(int count);
    static bool hasWorkInProgressBeenShown() { return workInProgressShownCount() != 0; }

    static void ShowIfFirstTime();
    static void Show();
    void Close();

private:
    void OnStart() override;
};
