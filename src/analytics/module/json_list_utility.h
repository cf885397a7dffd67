#pragma once

#include <string>
#include <vector>

#include "engine/core/bundle_fields.h"

namespace Corvex::Analytics {

/// Lists as they are stored: {"list": [...]}.
class JsonListUtility {
public:
    template <class T>
    static std::string ToJson(const std::vector<T>& list, bool prettyPrint = false) {
        return ToBundle(Wrapper<T>{list}).ToJson(prettyPrint ? 4 : -1);
    }

    /// Text that holds no such list gives an empty one.
    template <class T>
    static std::vector<T> FromJson(std::string_view json) {
        return FromBundle<Wrapper<T>>(Bundle::Parse(json).value_or(Bundle())).list;
    }

private:
    template <class T>
    struct Wrapper {
        std::vector<T> list;
        FIELDS(list)
    };
};

}  // namespace Corvex::Analytics
