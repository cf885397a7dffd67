/*
 * Peels names off a macro's stringized list: ` speed_, hp` yields `speed` and leaves ` hp` for the
 * next call.
 */
#include "engine/core/fields.h"

#include <algorithm>

std::string_view TakeFieldName(std::string_view& names) {
    std::string_view name = names.substr(0, names.find(','));
    names.remove_prefix(std::min(name.size() + 1, names.size()));
    name.remove_prefix(std::min(name.find_first_not_of(' '), name.size()));
    return name.substr(0, name.find_last_not_of("_ ") + 1);
}
