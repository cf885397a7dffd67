/*
 * Fills a list with one row per friend and decides which labels and buttons each row shows.
 * Populate adds rows to those already there, then updates the header and the empty note;
 * Repopulate clears first, so it is the call that replaces a list. Clicks leave through the view's
 * callbacks with the row's gamer id.
 */
#include "menus/social/friends_scroll_view.h"

#include "backend/social/match_viewer.h"
#include "engine/content/register.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/values/sprite_array.h"

namespace TumboFray::Social {

REGISTER(Cell)
REGISTER(FriendsScrollView)

void Cell::ShowStatus(const Friend& other) {
    const bool isFriend = other.friendship == Friendship::Friends;
    offlineText->SetActive(isFriend && !other.isOnline);
    onlineText->SetActive(isFriend && other.isOnline && other.status == UserStatus::Menu);
    inGameText->SetActive(other.isOnline && other.status == UserStatus::In_Game);
    // These three compare the same field with different values, so at most one of them shows.
    pendingText->SetActive(other.friendship == Friendship::Pending);
    acceptedText->SetActive(other.friendship == Friendship::Accepted);
    rejectedText->SetActive(other.friendship == Friendship::Rejected);
}

void FriendsScrollView::Populate(const std::vector<Friend>& friends, Mode mode) {
    for (const Friend& other : friends) {
        AddCell(other, mode);
    }
    header->SetFormatted(friends.size());
    ShowWhetherEmpty();
}

void FriendsScrollView::Repopulate(const std::vector<Friend>& friends, Mode mode) {
    Clear();
    Populate(friends, mode);
}

void FriendsScrollView::Clear() {
    for (const Ref<Entity>& row : content->Children()) {
        row->Destroy();
    }
    // ShowWhetherEmpty reads this count, so it is zeroed first for the note to come back.
    rows = 0;
    ShowWhetherEmpty();
}

void FriendsScrollView::ShowWhetherEmpty() const {
    if (emptyNote) {
        emptyNote->SetActive(rows == 0);
    }
}

void FriendsScrollView::AddCell(const Friend& other, Mode mode) {
    const Ref<Cell> cell = Instantiate(cellTemplate, content);
    ++rows;
    cell->icon->sprite = IconOf(other);
    cell->displayNameText->SetText(other.displayName);
    cell->ShowStatus(other);

    const auto offer = [&](Ref<Button> button, bool isOffered, const Action& action) {
        button->GetEntity()->SetActive(isOffered);
        // The id is copied because the friend may be gone by the time of a click. The action
        // refers to the view's own member, so a handler assigned after the rows were built is
        // still called.
        button->OnClick.Add(this, [&action, id = other.gamerId] { action(id); });
    };
    const bool isInReach = mode == Mode::Invite && other.isOnline;
    const bool hasJoined = BackendSystem::MatchViewer::IsInParty(other.gamerId);
    const bool isRequest = other.friendship == Friendship::ToRespond;
    const bool isRemovable = other.friendship == Friendship::Accepted ||
                             (other.friendship == Friendship::Friends && mode == Mode::Delete);
    // At most one of these three shows. In Invite mode an online friend gets invite, then cancel
    // once invited, then kick once in the party.
    offer(cell->inviteButton, isInReach && !other.isInvited, OnInviteClicked);
    offer(cell->cancelButton, isInReach && other.isInvited && !hasJoined, OnCancelClicked);
    offer(cell->kickButton, isInReach && other.isInvited && hasJoined, OnKickClicked);
    offer(cell->deleteButton, isRemovable, OnDeleteClicked);
    offer(cell->acceptButton, isRequest, OnAcceptClicked);
    offer(cell->declineButton, isRequest, OnDeclineClicked);
}

Ref<Sprite> FriendsScrollView::IconOf(const Friend& other) const {
    for (const Ref<Sprite>& icon : userIcons->sprites) {
        if (icon->assetName == other.avatar) {
            return icon;
        }
    }
    // An avatar name that matches no sprite gets the first icon.
    return userIcons->GetClamped(0);
}

}  // namespace TumboFray::Social
