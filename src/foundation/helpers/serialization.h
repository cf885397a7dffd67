#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/bundle_fields.h"

namespace Util {
/// Turns a spreadsheet's export into a table for the backend: a member called `name` that lists an
/// object for each row. A single column gives a list of texts under its heading instead.
/// Cells are split at every comma, and rows of the wrong length are left out.
std::string CSVToJson(std::string_view name, std::string_view csv);

template <class T>
std::vector<std::uint8_t> ObjectToByteArray(const T& record) {
    const std::string json = ToBundle(record).ToJson();
    return {json.begin(), json.end()};
}

/// Bytes that hold no record give a default one.
template <class T>
T ByteArrayToObject(const std::vector<std::uint8_t>& bytes) {
    return FromBundle<T>(Bundle::Parse(std::string(bytes.begin(), bytes.end())).value_or(Bundle()));
}
}  // namespace Util
