#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "foundation/objects/scene_singleton.h"

class Button;
class Image;
class Label;
class NotificationUI;
class Sprite;

// The "Events" screen: a column of events, the page of the one chosen, and a box about it.
namespace EventsScene {

/// One event in the column. Its badge says "!" until it is opened, then how many rewards wait.
class EventsCellButton : public Component {
public:
    Ref<Label> text;
    Ref<NotificationUI> notification;
    /// Shown while this event's page is open.
    OptionalRef<Entity> selected;
    OptionalRef<Image> icon;
    std::string key;
    FIELDS(text, notification, selected, icon, key)

    void Init(const std::string& eventKey, Ref<Sprite> picture);
    void Refresh();
    void Click();
};

struct EventIcon {
    std::string key;
    Ref<Sprite> sprite;
    FIELDS(key, sprite)
};

/// Makes a cell for each event of the settings, in their order.
class EventsCellGroup : public SceneSingleton<EventsCellGroup> {
public:
    Ref<EventsCellButton> template_;
    /// The pictures of the cells, by the event's key.
    std::vector<EventIcon> icons;
    FIELDS(template_, icons)

    std::vector<Ref<EventsCellButton>> buttons;

    /// Counts each cell's rewards again; a page calls this once it has paid one.
    void Refresh();
    void Select(const std::string& key);

private:
    void OnCreate() override { instance = this; }
    void OnStart() override;
};

/// An event's page, shown while its cell is chosen.
class EventsPage : public Component {
public:
    std::string key;
    FIELDS(key)
};

/// Holds the pages, its direct children, and shows none until a cell is pressed.
class EventsViewport : public SceneSingleton<EventsViewport> {
public:
    /// Shown while no page is.
    OptionalRef<Entity> placeholder;
    FIELDS(placeholder)

    std::vector<Ref<EventsPage>> eventsPages;

    /// Shows the page whose key is this one in any case, and hides the others.
    void Change(const std::string& key);

private:
    void OnCreate() override;
};

/// What the event opened last is about.
class EventsInfo : public SceneSingleton<EventsInfo> {
public:
    Ref<Label> text;
    Ref<Entity> body;
    FIELDS(text, body)

    bool isShow = false;

    void Close();
    void ToggleShow();

private:
    void OnCreate() override;
};

class EventsInfoButton : public Component {
    void OnStart() override;
};

class EventsBackButton : public Component {
    void OnStart() override;
};

}  // namespace EventsScene
