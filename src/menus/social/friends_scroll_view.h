#pragma once

#include <string>
#include <vector>

#include "backend/social/friend.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"

class Button;
class Image;
class Label;
class Sprite;
class SpriteArray;

namespace TumboFray::Social {

/// What the list is for, which decides the buttons of its rows.
enum class Mode { Invite, Delete, Cancel };

/// One friend or friend request.
class Cell : public Component {
public:
    Ref<Image> icon;
    Ref<Label> displayNameText;
    Ref<Button> deleteButton;
    Ref<Button> inviteButton;
    Ref<Button> cancelButton;
    Ref<Button> kickButton;
    Ref<Button> acceptButton;
    Ref<Button> declineButton;
    Ref<Entity> offlineText;
    Ref<Entity> onlineText;
    Ref<Entity> inGameText;
    Ref<Entity> pendingText;
    Ref<Entity> acceptedText;
    Ref<Entity> rejectedText;
    FIELDS(icon, displayNameText, deleteButton, inviteButton, cancelButton, kickButton,
           acceptButton, declineButton, offlineText, onlineText, inGameText, pendingText,
           acceptedText, rejectedText)

    void ShowStatus(const Friend& other);
};

/// A list of friends. Screens place it as the template "menus/social/friends_list".
class FriendsScrollView : public Component {
public:
    /// Is given the gamer id of the row.
    using Action = Callback<const std::string&>;

    Ref<SpriteArray> userIcons;
    Ref<Cell> cellTemplate;
    Ref<Entity> content;
    /// Its authored text is a format for the number of rows.
    Ref<Label> header;
    /// Shown while the list has no rows, to say what would fill it.
    OptionalRef<Entity> emptyNote;
    FIELDS(userIcons, cellTemplate, content, header, emptyNote)

    Action OnAcceptClicked;
    Action OnDeclineClicked;
    Action OnDeleteClicked;
    Action OnInviteClicked;
    Action OnCancelClicked;
    Action OnKickClicked;

    void Init() { Repopulate({}, Mode::Delete); }
    void Populate(const std::vector<Friend>& friends, Mode mode);
    void Repopulate(const std::vector<Friend>& friends, Mode mode);
    void Clear();

private:
    void AddCell(const Friend& other, Mode mode);
    Ref<Sprite> IconOf(const Friend& other) const;
    void ShowWhetherEmpty() const;

    int rows = 0;
};

}  // namespace TumboFray::Social
