#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/content/asset.h"
#include "services/cloud/progression_scalar.h"

/// A growth curve, such as experience to level. Row 0 is the start, and a row's index is the level
/// that it stands for. Content gives either the steps or the totals; the other column is derived.
class IncrementTable : public Asset {
public:
    struct Entry {
        /// The step from the row before.
        int increment = 0;
        /// The total that reaches this row.
        int value = 0;
        FIELDS(increment, value)
    };

    std::vector<Entry> entries;
    FIELDS(entries)

    /// The scaled total of a row. The index is clamped into the table.
    int GetValue(int index, float scalar) const;
    /// The row, from 1 on, whose unscaled total is exactly `value`; otherwise -1.
    int GetExactIndex(int value) const;

    void PopulateValueWithIncrement();
    void PopulateIncrementWithValue();

    void OnLoaded() override;
};

/// Lookups for a table that may be missing. Pass the progression scalar for experience and costs,
/// and 1 for ratings.
namespace IncrementTableExtenstions {
/// -1 for a missing table.
int GetHighestIndex(Ref<IncrementTable> table);
/// The level that `value` has reached; -1 below the first row and for a missing table.
int GetIndex(Ref<IncrementTable> table, int value, float scalar);
/// The scaled step into a row, whose index is clamped into the table; -1 for a missing table.
int GetIncrement(Ref<IncrementTable> table, int index, float scalar);
/// How far `value` is from level `index` to the next; above 1 once the next is within reach.
/// It is 1 at the highest level and 0 for a missing table.
float GetRatio(Ref<IncrementTable> table, int index, int value, float scalar);
/// The same as "70 / 195"; "MAX" at the highest level and "NULL" for a missing table.
std::string GetFractionString(Ref<IncrementTable> table, int index, int value, float scalar);

int GetIndexScaled(Ref<IncrementTable> table, int value);
int GetValueScaled(Ref<IncrementTable> table, int index);
}  // namespace IncrementTableExtenstions

namespace IncrementTables {
Ref<IncrementTable> expToLevel();
/// A table of the resource folder "Increment Tables"; missing when there is none of that name.
Ref<IncrementTable> Load(std::string_view filename);
}  // namespace IncrementTables

namespace UserProgression::Controller {
/// Stretches every experience total and reward threshold.
constexpr float GetScalar() {
    return kProgressionScalar;
}
}  // namespace UserProgression::Controller
