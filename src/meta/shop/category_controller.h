#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/scene/component.h"

class Grid;
class Label;
class Rect;

namespace TumboFray::Shop {

class ShopItemController;

/// One section of the shop: a heading and a grid of two rows of cells.
class CategoryController : public Component {
public:
    static constexpr int ROW_COUNT = 2;

    /// Holds the grid of cells.
    Ref<Entity> content;
    Ref<Label> categoryName;
    /// Its authored text is the format for the time that the daily deals have left.
    Ref<Label> deadlineText;
    Ref<Grid> lg;
    FIELDS(content, categoryName, deadlineText, lg)

    /// Only the daily deals count down, to the local midnight after `dealDate`.
    void Init(const std::string& catName, const std::string& displayName,
              const std::vector<Ref<ShopItemController>>& items, std::optional<DateTime> dealDate,
              Vec2 cellSize);
    void SetSize(int itemCount);
    void UpdateDeadline();
    /// The local midnight at which the deals run out.
    DateTime deadline() const;

    /// Raised once when the daily deals have run out while on show.
    Event<> onExpired;

private:
    std::optional<DateTime> dealDate;
    bool hasExpired = false;
};

}  // namespace TumboFray::Shop
