#pragma once

#include <string>
#include <vector>

#include "analytics/module/task_completion_source.h"
#include "analytics/module/user_data.h"
#include "engine/core/object.h"
#include "services/telemetry/telemetry.h"

namespace Corvex::Analytics {

/// Conversion keys that an earlier attribution service may have left on the device.
struct AppsFlyerConversionData {
    std::vector<std::string> m_keys;
    std::vector<std::string> m_values;
    bool exists = false;
    FIELDS(m_keys, m_values, exists)

    static AppsFlyerConversionData Load();
    void Deserialize(const Bundle& stored);
    void Populate(Properties& properties) const;
};

/// How the app came to be installed, and the gate that holds events back until that is known.
class InstallParameters : public AUserData, public Object {
public:
    static constexpr const char* STORED_SETTINGS_KEY = "Analytics_InstallParameters";

    /// One attribution, as it was reported.
    struct FromAdjust : AdjustAttribution {
        struct NetworkNameSimplifier {
            /// The network's name as a conversion's media source.
            static std::string Simplify(const std::string& network);
        };

        /// Keeps the two snapshots' keys apart.
        std::string m_suffix;
        FIELDS(adid, network, adgroup, campaign, creative, clickLabel, trackerName, trackerToken,
               costType, costAmount, costCurrency, m_suffix, m_haveCost)

        void UpdateWithAdjustAttribution(const AdjustAttribution& attribution);
        void Populate(Properties& properties) const;
        void PopulateSimulatedAppsFlyerConversionData(Properties& properties) const;
        std::string GetName(const std::string& parameter) const;
    };

    /// The first attribution ever, and the latest.
    FromAdjust m_adjustInit;
    FromAdjust m_adjustAct;
    AppsFlyerConversionData m_appsFlyerConversionData;
    bool m_haveBeenReceived = false;
    FIELDS_WITH_BASE(AUserData, m_adjustInit, m_adjustAct, m_appsFlyerConversionData,
                     m_haveBeenReceived)

    void InitializeUserData() override;
    bool IsValid() const override { return true; }
    void Populate(Properties& properties) const override;
    Bundle Serialize() const override;
    void Deserialize(const Bundle& stored) override;

    void UpdateWithAdjustAttribution(const AdjustAttribution& attribution);

    /// The gate opens with the first attribution or with `Timeout`, and stays open for the run.
    bool canBeSent() const { return m_canBeSentCompletion.IsCompleted(); }
    Routine waitUntilCanBeSent() const { return m_canBeSentCompletion.task(); }
    void Timeout() { m_canBeSentCompletion.TrySetCompleted(); }

private:
    void NameSnapshots();

    TaskCompletionSource m_canBeSentCompletion;
};

}  // namespace Corvex::Analytics
