#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

class BuildNumberSO;
class Label;
class StringValue;
namespace Corvex::Analytics {
class AnalyticsModuleSettings;
}

/// An empty label that tells what build this is to whoever keeps tapping it.
class BuildInfoText : public Component, public IPressHandler {
public:
    static constexpr int CLICK_LIMIT = 10;

    Ref<Label> text;
    OptionalRef<BuildNumberSO> buildNumberSO;
    OptionalRef<Corvex::Analytics::AnalyticsModuleSettings> analyticsModuleSettings;
    /// The name of the backend that this build talks to.
    OptionalRef<StringValue> backendEnvironment;
    FIELDS(text, buildNumberSO, analyticsModuleSettings, backendEnvironment)

    /// Leaves out what it has no asset for.
    std::string GetString() const;

    void OnPointerClick(const PointerEvent& event) override;

private:
    void OnStart() override;

    int clickCount = 0;
    bool isShow = false;
};
