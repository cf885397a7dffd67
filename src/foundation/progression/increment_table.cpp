/*
 * Completes a growth table as it loads, then converts between totals, steps and row indexes.
 * OnLoaded derives one column from the other before any lookup can use them. The free functions
 * also accept a missing table, except GetValueScaled, which needs a real one.
 */
#include "foundation/progression/increment_table.h"

#include <algorithm>
#include <stdexcept>

#include "engine/content/content.h"
#include "engine/content/register.h"
#include "foundation/helpers/array_extensions.h"

REGISTER(IncrementTable)

int IncrementTable::GetValue(int index, float scalar) const {
    return ScaleProgression(ArrayExtensions::GetClamped(entries, index).value, scalar);
}

// Row 0 is left out, so its total gives -1 unless a later row repeats it. Among rows with equal
// totals the first wins.
int IncrementTable::GetExactIndex(int value) const {
    for (int i = 1; i < std::ssize(entries); ++i) {
        if (entries[i].value == value) {
            return i;
        }
    }
    return -1;
}

void IncrementTable::PopulateValueWithIncrement() {
    // Row 0 is neither counted nor changed: steps of 50 and 70 in rows 1 and 2 give them totals of
    // 50 and 120.
    int sum = 0;
    for (size_t i = 1; i < entries.size(); ++i) {
        sum += entries[i].increment;
        entries[i].value = sum;
    }
}

void IncrementTable::PopulateIncrementWithValue() {
    for (size_t i = 1; i < entries.size(); ++i) {
        entries[i].increment = entries[i].value - entries[i - 1].value;
    }
}

void IncrementTable::OnLoaded() {
    if (entries.empty()) {
        throw std::invalid_argument("a table needs at least one row");
    }
    // A last total of 0 means that content gave steps. Otherwise the totals win, and any authored
    // steps from row 1 on are overwritten.
    if (entries.back().value == 0) {
        PopulateValueWithIncrement();
    } else {
        PopulateIncrementWithValue();
    }
    // Only a negative step is refused, so neighbouring rows may have equal totals. GetRatio has to
    // allow for the zero step that results.
    if (std::ranges::any_of(entries, [](const Entry& row) { return row.increment < 0; })) {
        throw std::invalid_argument("the totals must grow from row to row");
    }
}

namespace IncrementTableExtenstions {

int GetHighestIndex(Ref<IncrementTable> table) {
    return table ? static_cast<int>(table->entries.size()) - 1 : -1;
}

int GetIndex(Ref<IncrementTable> table, int value, float scalar) {
    const int highest = GetHighestIndex(table);
    // The first threshold above the value ends the search, which is right only while totals do not
    // fall. With totals 0, 50, 120 and a scalar of 1, a value of 70 stops at row 2 and gives 1. A
    // missing table skips the loop, as its highest index is -1.
    for (int i = 0; i <= highest; ++i) {
        // Unlike the thresholds that are shown, this product is not rounded down.
        if (static_cast<float>(value) < static_cast<float>(table->entries[i].value) * scalar) {
            return i - 1;
        }
    }
    return highest;
}

int GetIncrement(Ref<IncrementTable> table, int index, float scalar) {
    if (!table) {
        return -1;
    }
    return ScaleProgression(ArrayExtensions::GetClamped(table->entries, index).increment, scalar);
}

float GetRatio(Ref<IncrementTable> table, int index, int value, float scalar) {
    if (!table) {
        return 0;
    }
    const int size = GetIncrement(table, index + 1, scalar);
    // The highest level has no next step, and the clamped lookup above would return its own step
    // again. The zero test prevents a division by zero.
    if (index >= GetHighestIndex(table) || size == 0) {
        return 1;
    }
    return static_cast<float>(value - table->GetValue(index, scalar)) / static_cast<float>(size);
}

std::string GetFractionString(Ref<IncrementTable> table, int index, int value, float scalar) {
    if (!table) {
        return "NULL";
    }
    // An index of -1 passes this test. Clamping then measures the value from row 0 and shows it
    // against row 0's own step.
    if (index >= GetHighestIndex(table)) {
        return "MAX";
    }
    return Format("{0} / {1}", value - table->GetValue(index, scalar),
                  GetIncrement(table, index + 1, scalar));
}

int GetIndexScaled(Ref<IncrementTable> table, int value) {
    return GetIndex(table, value, kProgressionScalar);
}

int GetValueScaled(Ref<IncrementTable> table, int index) {
    return table->GetValue(index, kProgressionScalar);
}

}  // namespace IncrementTableExtenstions

Ref<IncrementTable> IncrementTables::expToLevel() {
    return Load("ExpToLevelTable");
}

Ref<IncrementTable> IncrementTables::Load(std::string_view filename) {
    return Resources::Load<IncrementTable>(Format("Increment Tables/{0}", filename));
}
