#pragma once

#include <functional>
#include <string>

#include "engine/core/event.h"
#include "engine/scene/routine.h"

namespace Corvex::UserConsent {

/// A platform's way to the device's advertising identifier.
class AAdvertisingIdentifier {
public:
    static constexpr const char* INVALID = "00000000-0000-0000-0000-000000000000";

    virtual ~AAdvertisingIdentifier() = default;

    static bool IsValid(const std::string& value);

    virtual bool isTrackingAllowed() const = 0;
    /// Ends at once on a platform that has no such permission.
    virtual Routine RequestTrackingAuthorizationAsync();

    /// Always answers, possibly before returning, and with `INVALID` when there is no identifier.
    /// A valid one is stored and never asked for again.
    void GetAsync(Callback<const std::string&> done);

protected:
    virtual void GetInternal(std::function<void(const std::string&)> done) = 0;
};

/// Asks the device service.
class GAID : public AAdvertisingIdentifier {
public:
    bool isTrackingAllowed() const override { return true; }

protected:
    void GetInternal(std::function<void(const std::string&)> done) override;
};

/// For a platform that is never to be asked.
class UnsupportedAdId : public AAdvertisingIdentifier {
public:
    bool isTrackingAllowed() const override { return false; }

protected:
    void GetInternal(std::function<void(const std::string&)> done) override { done(INVALID); }
};

}  // namespace Corvex::UserConsent
