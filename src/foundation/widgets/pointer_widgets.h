#pragma once

#include <string>
#include <vector>

#include "engine/ui/controls.h"

/// A button that also reports drags. A drag never ends in a click.
class DraggableButton : public Button, public IDragHandler {
public:
    using ButtonDraggEvent = Event<Vec2>;

    /// Raised with each movement of the pointer, in pixels.
    ButtonDraggEvent OnDragged;
    bool isDragged = false;

    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
};

/// Hands clicks on its object to an action.
class PointerClickObject : public Component, public IPressHandler {
public:
    void Init(Callback<const PointerEvent&> action) { onClick = std::move(action); }
    void OnPointerClick(const PointerEvent& event) override { onClick(event); }

private:
    Callback<const PointerEvent&> onClick;
};

struct IndexedUrl {
    /// The link's number in the label, from 0.
    int id = 0;
    std::string url;
    FIELDS(id, url)
};

/// Opens the browser for clicks on the links of its object's label.
class TextUrl : public Component, public IPressHandler {
public:
    std::vector<IndexedUrl> indexedUrls;
    FIELDS(indexedUrls)

    void OnPointerClick(const PointerEvent& event) override;
};
