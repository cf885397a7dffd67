#pragma once

#include <stdexcept>
#include <string>

#include "backend/backend_system.h"
#include "engine/content/content.h"
#include "engine/core/bundle_fields.h"
#include "foundation/objects/module_instance.h"

/// A feature of the meta-game that keeps one record in the player's store, under `Record::KEY`.
/// The client alone writes it, and always whole. T is the subclass itself.
template <class T, class Record>
class FeatureModule : public ModuleInstance<T> {
public:
    Record userValue;

    /// Takes the whole player store. What is absent or unreadable there starts afresh.
    void LoadUserValue(const Bundle& store) { userValue = FromBundle<Record>(store[Record::KEY]); }

    /// Stores the record as it is now, retrying until that succeeds.
    void Write(Callback<> onStored = {}) const {
        BackendSystem::WriteUserValueUntilStored(Record::KEY, ToBundle(userValue),
                                                 std::move(onStored));
    }
};

/// A module's settings asset. It is needed at login, which fails if this throws.
template <class Settings>
Settings& LoadModuleSettings(const std::string& path) {
    const Ref<Settings> settings = Resources::Load<Settings>(path);
    if (!settings) {
        throw std::runtime_error("Unable to load from path: " + path);
    }
    return *settings;
}
