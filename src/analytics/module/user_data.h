#pragma once

#include <memory>
#include <string>

#include "engine/core/bundle.h"
#include "engine/core/fields.h"
#include "services/telemetry/properties.h"

namespace Corvex::Analytics {

/// What a tracker knows about the user: kept as JSON in the stored settings, and added to every
/// event as user properties.
class AUserData {
public:
    std::string storedSettingsKey;
    FIELDS(storedSettingsKey)

    virtual ~AUserData() = default;

    /// Fills a fresh record.
    virtual void InitializeUserData() = 0;
    /// Whether a record that was read back can be used.
    virtual bool IsValid() const = 0;
    /// Keys must be unique across all trackers.
    virtual void Populate(Properties& properties) const = 0;

    /// A record with stored fields of its own overrides both.
    virtual Bundle Serialize() const;
    virtual void Deserialize(const Bundle& stored);

    void Save() const;
};

class EmptyUserData : public AUserData {
public:
    void InitializeUserData() override {}
    bool IsValid() const override { return true; }
    void Populate(Properties&) const override {}
};

class UserDataLoader {
public:
    /// The stored record. One that is absent, unreadable or invalid is replaced by a fresh one.
    template <class T>
    static std::unique_ptr<T> Load(const std::string& key) {
        auto record = std::make_unique<T>();
        return Read(*record, key) ? std::move(record) : CreateNew<T>(key);
    }

    template <class T>
    static std::unique_ptr<T> CreateNew(const std::string& key) {
        auto record = std::make_unique<T>();
        record->InitializeUserData();
        record->storedSettingsKey = key;
        record->Save();
        return record;
    }

private:
    static bool Read(AUserData& record, const std::string& key);
};

}  // namespace Corvex::Analytics
