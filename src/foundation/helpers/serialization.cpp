/*
 * Converts comma-separated text to JSON by splitting it into lines, then cells, then building a
 * row from each line that fits the header. The cells are views into the caller's text.
 */
#include "foundation/helpers/serialization.h"

#include "engine/core/format.h"

namespace {

using Cells = std::vector<std::string_view>;

Cells Split(std::string_view text, std::string_view separators) {
    Cells parts;
    while (true) {
        const size_t end = text.find_first_of(separators);
        // Empty parts are kept, so "a,,b" gives three cells, and the result always has at least
        // one part, which `front` relies on.
        parts.push_back(text.substr(0, end));
        if (end == std::string_view::npos) {
            return parts;
        }
        text.remove_prefix(end + 1);
    }
}

Bundle RowOf(const Cells& header, const Cells& cells) {
    if (header.size() == 1) {
        return cells.front();
    }
    Bundle row = Bundle::EmptyObject();
    for (size_t i = 0; i < header.size(); ++i) {
        row.Set(header[i], cells[i]);
    }
    return row;
}

}  // namespace

std::string Util::CSVToJson(std::string_view name, std::string_view csv) {
    const Cells lines = Split(csv, "\r\n");
    if (lines.front().empty()) {
        return "Header length is 0";
    }
    const Cells header = Split(lines.front(), ",");
    Bundle rows = Bundle::EmptyList();
    for (size_t i = 1; i < lines.size(); ++i) {
        const Cells cells = Split(lines[i], ",");
        // A "\r\n" ending leaves an empty line between rows. Under a single heading that would
        // pass as a row with one empty cell, so emptiness is tested separately.
        if (!lines[i].empty() && cells.size() == header.size()) {
            rows.Add(RowOf(header, cells));
        }
    }
    const Bundle member = header.size() == 1 ? header.front() : name;
    return Format("{{{0}: {1}}}", member.ToJson(), rows.ToJson());
}
