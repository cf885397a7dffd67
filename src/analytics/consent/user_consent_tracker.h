#pragma once

#include <string>

#include "analytics/module/scriptable_tracker.h"

namespace Corvex::UserConsent {

/// The record of a feature module that stores nothing and only adds live properties.
class AModuleAnalyticsUserData : public Analytics::AUserData {
public:
    void InitializeUserData() override {}
    bool IsValid() const override { return true; }
};

/// A feature module's tracker, whose record is stored under the module's name.
template <class T>
class AModuleAnalyticsTracker : public Analytics::AScriptableTrackerOf<T> {
public:
    void Initialize() override {}
    std::string storedSettingsKey() const override { return moduleName(); }
    virtual std::string moduleName() const { return this->assetName; }
};

struct AnalyticsEvents_UserConsent {
    static constexpr const char* POPUP_SCREEN_SHOWN = "POPUP_SCREEN_SHOWN";
    static constexpr const char* POPUP_SCREEN_CLICKED = "POPUP_SCREEN_CLICKED";
};

class UserConsentUserData : public AModuleAnalyticsUserData {
public:
    void Populate(Properties& properties) const override;
};

/// Reports the personalised-ads popup. The popup works whether or not analytics is running.
class UserConsentTracker : public AModuleAnalyticsTracker<UserConsentUserData> {
public:
    std::string moduleName() const override { return "UserConsent_Analytics_UserData"; }

    void OnAdsPersonalizationPopupShown();
    void OnAdsPersonalizationButtonPressed(const std::string& button);
};

}  // namespace Corvex::UserConsent
