#include "analytics/module/user_data.h"

#include "engine/core/bundle_fields.h"
#include "services/storage/stored_settings.h"

namespace Corvex::Analytics {

Bundle AUserData::Serialize() const {
    return ToBundle(*this);
}

void AUserData::Deserialize(const Bundle& stored) {
    ReadBundle(stored, *this);
}

void AUserData::Save() const {
    StoredSettings::SetString(storedSettingsKey, Serialize().ToJson());
}

bool UserDataLoader::Read(AUserData& record, const std::string& key) {
    const std::optional<Bundle> stored = Bundle::Parse(StoredSettings::GetString(key));
    if (!stored || !stored->IsObject()) {
        return false;
    }
    record.Deserialize(*stored);
    // A damaged record must not be able to send its next save to another setting.
    record.storedSettingsKey = key;
    return record.IsValid();
}

}  // namespace Corvex::Analytics
