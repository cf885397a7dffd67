#pragma once

#include <string>

#include "backend/social/invitation_handler.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"

class Button;
class InputField;
class Label;

namespace TumboFray::Social {

class FriendsScrollView;

/// Sends a friend request to the player whose friend code is typed in.
class AddFriend : public Component {
public:
    Ref<Button> addButton;
    /// Its limit is the length of a code.
    Ref<InputField> input;
    FIELDS(addButton, input)

    std::string lastGamerId;

    void Init(Callback<> onAddSuccess);
    void Add();

private:
    void OnDestroy() override;
    void Refresh();

    Callback<> onAddSuccess;
};

/// The scene "Social": the player's friend code, adding friends by theirs, and one list of
/// friends and requests from which requests are answered and friends removed.
class Controller : public Component {
public:
    static constexpr const char* SCENE_NAME = "Social";

    Ref<Button> backButton;
    Ref<Button> refreshButton;
    Ref<Entity> loadingPanel;
    Ref<Label> playerIdText;
    Ref<AddFriend> addFriend;
    Ref<FriendsScrollView> friendsScrollView;
    FIELDS(backButton, refreshButton, loadingPanel, playerIdText, addFriend, friendsScrollView)

    /// The player's code for others to type: the gamer id's bytes in Base64.
    static std::string FriendCode();

    void Refresh();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;

    void ListFriends();
    void Accept(const std::string& gamerId);
    void Decline(const std::string& gamerId);
    void Delete(const std::string& gamerId);

    InvitationHandler invitationHandler;
};

}  // namespace TumboFray::Social
