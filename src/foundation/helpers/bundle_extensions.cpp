/*
 * Reads members out of backend data and turns bundles into plain texts. The typed `TryGet`
 * functions share one template, which does the checks and the warnings, and each adds just the
 * conversion for its type. The remaining functions convert without those checks.
 */
#include "foundation/helpers/bundle_extensions.h"

#include "engine/core/format.h"
#include "engine/core/log.h"

namespace {

// `read` runs only after both checks, and `value` is assigned last, so a caller can preset a
// default and ignore the result.
template <class T, class Read>
bool TryRead(const Bundle& bundle, std::string_view key, T& value, Read read) {
    if (bundle.IsNull()) {
        Log::Warning("null == bundle");
        return false;
    }
    if (!bundle.Has(key)) {
        Log::Warning(Format("!bundle.Has({0})", key));
        return false;
    }
    value = read(bundle[key]);
    return true;
}

}  // namespace

namespace BundleExtensions {

bool TryGetBundle(const Bundle& bundle, std::string_view key, Bundle& value) {
    return TryRead(bundle, key, value, [](const Bundle& member) { return member; });
}

bool TryGetString(const Bundle& bundle, std::string_view key, std::string& value) {
    return TryRead(bundle, key, value, [](const Bundle& member) { return member.AsString(); });
}

bool TryGetBool(const Bundle& bundle, std::string_view key, bool& value) {
    return TryRead(bundle, key, value, [](const Bundle& member) { return member.AsBool(); });
}

bool TryGetInt(const Bundle& bundle, std::string_view key, int& value) {
    return TryRead(bundle, key, value, [](const Bundle& member) { return member.AsInt(); });
}

bool TryGetList(const Bundle& bundle, std::string_view key, Bundle::List& value) {
    return TryRead(bundle, key, value, [](const Bundle& member) { return member.AsList(); });
}

Bundle GetBundle(const Bundle& bundle, std::string_view key) {
    // Suits members that may rightly be absent, since the caller can go on reading from the empty
    // object.
    return bundle.Has(key) ? bundle[key] : Bundle::EmptyObject();
}

std::vector<std::string> ConvertToStringList(const Bundle& list) {
    std::vector<std::string> texts;
    // Each element gives one text, so positions in the result match those in the list.
    for (const Bundle& item : list.AsList()) {
        texts.push_back(item.AsString());
    }
    return texts;
}

}  // namespace BundleExtensions

std::string DictionaryHelper::DebugTable(const Bundle& dictionary) {
    std::string table;
    for (const auto& [key, value] : dictionary.AsObject()) {
        // Texts are written without quotes and other values as JSON.
        table += Format("{0}: {1}\n", key, value.IsString() ? value.AsString() : value.ToJson());
    }
    return table;
}
