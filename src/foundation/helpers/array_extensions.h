#pragma once

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <vector>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/random.h"

/// Access by an index that comes from data: a bad one warns and gives a default, never a crash.
namespace ArrayExtensions {

template <class List>
bool InRange(const List& list, int index) {
    return index >= 0 && index < std::ssize(list);
}

template <class T>
bool IsNullOrEmpty(const std::vector<T>& list) {
    return list.empty();
}

template <class T>
T Get(const std::vector<T>& list, int index) {
    if (!InRange(list, index)) {
        Log::Warning(Format("Index {0} is outside a list of {1}", index, list.size()));
        return {};
    }
    return list[index];
}

/// The first or last element for an index beyond that end.
template <class T>
T GetClamped(const std::vector<T>& list, int index) {
    if (list.empty()) {
        Log::Warning("0 == array.Length");
        return {};
    }
    return list[std::clamp(index, 0, static_cast<int>(list.size()) - 1)];
}

/// Wraps the index round; its sign is ignored.
template <class T>
T GetLoop(const std::vector<T>& list, int index) {
    return list.empty() ? T{} : list[std::abs(index % std::ssize(list))];
}

/// Leaves `value` as it is on failure.
template <class T, class Value>
bool TryGet(const std::vector<T>& list, int index, Value& value) {
    if (!InRange(list, index)) {
        Log::Warning("i exceeds array index");
        return false;
    }
    value = list[index];
    return true;
}

template <class T, class Value>
void Set(std::vector<T>& list, int index, Value value) {
    if (!InRange(list, index)) {
        Log::Warning("i exceeds array index");
        return;
    }
    list[index] = std::move(value);
}

/// Reads as if the list went on for ever with defaults.
template <class T>
T ResizeGet(const std::vector<T>& list, int index) {
    if (index < 0) {
        Log::Warning("i < 0");
    }
    return InRange(list, index) ? list[index] : T{};
}

/// Swaps each position with any position. That favours some orders a little, which spawn points
/// and bot names can bear.
template <class T>
void Shuffle(std::vector<T>& list) {
    Dice dice(Random::Next());
    for (T& item : list) {
        std::swap(item, list[dice.Range(0, static_cast<int>(list.size()))]);
    }
}

}  // namespace ArrayExtensions
