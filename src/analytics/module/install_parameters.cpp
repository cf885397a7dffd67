/*
 * Keeps the install's attribution and adds it to the user properties. Two snapshots are held: one
 * stays as the first attribution left it, and the other follows each later one. The first
 * attribution also completes `m_canBeSentCompletion`, and loading a record that already has one
 * completes it again. Conversion data stored under an AppsFlyer key is passed on when it exists;
 * otherwise similar properties are made up from the first snapshot.
 */
#include "analytics/module/install_parameters.h"

#include <map>

#include "analytics/module/event_queue.h"
#include "engine/core/bundle_fields.h"
#include "engine/core/strings.h"
#include "services/storage/stored_settings.h"
#include "services/telemetry/telemetry.h"

namespace Corvex::Analytics {

using FromAdjust = InstallParameters::FromAdjust;

AppsFlyerConversionData AppsFlyerConversionData::Load() {
    const std::string text = StoredSettings::GetString("Analytics_Conversion_Data");
    // Decides in `InstallParameters::Populate` between the stored data and the simulated kind.
    AppsFlyerConversionData data{.exists = !Strings::IsBlank(text)};
    data.Deserialize(Bundle::Parse(text).value_or(Bundle()));
    return data;
}

void AppsFlyerConversionData::Deserialize(const Bundle& stored) {
    // The names that earlier versions wrote.
    ReadBundle(stored["cachedConversionDataKeys"], m_keys);
    ReadBundle(stored["cachedConversionDataValues"], m_values);
    // The names are tried from older to newer, so that the newest one present has the last word.
    ReadBundle(stored["m_cachedConversionDataKeys"], m_keys);
    ReadBundle(stored["m_cachedConversionDataValues"], m_values);
    ReadBundle(stored, *this);
}

void AppsFlyerConversionData::Populate(Properties& properties) const {
    // Lists of unequal length add nothing. With three keys and two values, the conversion would
    // throw at the third key and the event's other properties would be lost with it.
    if (m_keys.size() == m_values.size()) {
        properties.AddAll(DoubleArrayToDictionary(m_keys, m_values));
    }
}

std::string FromAdjust::NetworkNameSimplifier::Simplify(const std::string& network) {
    static const std::map<std::string, std::string> mediaSources = {
        {"Google Ads ACI", "googleadwords_int"},
        {"Google Ads ACE", "googleadwords_int"},
        {"Google Ads Pre-registration", "googleadwords_int"},
        {"Google Ads Shopping", "googleadwords_int"},
        {"Google Ads Search", "googleadwords_int"},
        {"Google Ads Display", "googleadwords_int"},
        {"Google Ads Video", "googleadwords_int"},
        {"Facebook Installs", "Facebook Ads"},
        {"Off-Facebook Installs", "Facebook Ads"},
        {"Instagram Installs", "Facebook Ads"},
        {"Facebook Messenger Installs", "Facebook Ads"},
        {"Snapchat Audience Network", "snapchat_int"},
        {"Snapchat Installs", "snapchat_int"},
        {"Twitter Installs", "Twitter"},
        {"Twitter Audience Platform", "Twitter"},
    };
    // The whole name must match, with the same capitals. "Instagram Installs" becomes "Facebook
    // Ads", while a name that isn't listed passes through unchanged.
    const auto found = mediaSources.find(network);
    return found == mediaSources.end() ? network : found->second;
}

void FromAdjust::UpdateWithAdjustAttribution(const AdjustAttribution& attribution) {
    // The cast assigns the base part alone, so whatever `FromAdjust` itself declares keeps its
    // value.
    static_cast<AdjustAttribution&>(*this) = attribution;
}

void FromAdjust::Populate(Properties& properties) const {
    properties.Add(GetName("adid"), adid);
    properties.Add(GetName("network"), network);
    properties.Add(GetName("adgroup"), adgroup);
    properties.Add(GetName("campaign"), campaign);
    properties.Add(GetName("creative"), creative);
    properties.Add(GetName("clickLabel"), clickLabel);
    properties.Add(GetName("trackerName"), trackerName);
    properties.Add(GetName("trackerToken"), trackerToken);
    // Without a cost the three keys are left out altogether, not sent as empty or zero.
    if (m_haveCost) {
        properties.Add(GetName("costType"), costType);
        properties.Add(GetName("costAmount"), costAmount);
        properties.Add(GetName("costCurrency"), costCurrency);
    }
}

void FromAdjust::PopulateSimulatedAppsFlyerConversionData(Properties& properties) const {
    properties.Add("media_source", NetworkNameSimplifier::Simplify(network));
    properties.Add("campaign", campaign);
    // The ad group fills both this property and "adset".
    properties.Add("af_siteid", adgroup);
    properties.Add("adset", adgroup);
    properties.Add("af_ad", creative);
}

std::string FromAdjust::GetName(const std::string& parameter) const {
    // The suffix keeps the two snapshots apart in one set of properties: "network" becomes
    // "adjust_network_init" in one and "adjust_network_act" in the other.
    return "adjust_" + parameter + "_" + m_suffix;
}

void InstallParameters::InitializeUserData() {
    NameSnapshots();
    m_appsFlyerConversionData = AppsFlyerConversionData::Load();
}

void InstallParameters::NameSnapshots() {
    m_adjustInit.m_suffix = "init";
    m_adjustAct.m_suffix = "act";
}

Bundle InstallParameters::Serialize() const {
    return ToBundle(*this);
}

void InstallParameters::Deserialize(const Bundle& stored) {
    ReadBundle(stored, *this);
    // Goes through the data's own method, which also knows the older names of its lists.
    m_appsFlyerConversionData.Deserialize(stored["m_appsFlyerConversionData"]);
    // With damaged suffixes the snapshots' keys would collide, and every event would fail.
    NameSnapshots();
    // Otherwise whoever waits on the completion would be held back again, although an earlier run
    // already had the attribution.
    if (m_haveBeenReceived) {
        m_canBeSentCompletion.TrySetCompleted();
    }
}

void InstallParameters::UpdateWithAdjustAttribution(const AdjustAttribution& attribution) {
    // Runs for the first attribution only. If "Twitter Installs" is followed later by "Snapchat
    // Installs", the init snapshot stays with the former and the act snapshot moves to the latter.
    if (!m_haveBeenReceived) {
        m_adjustInit.UpdateWithAdjustAttribution(attribution);
        // Raised before the completion, since `Populate` adds nothing while the flag is down.
        m_haveBeenReceived = true;
        m_canBeSentCompletion.TrySetCompleted();
    }
    m_adjustAct.UpdateWithAdjustAttribution(attribution);
    Save();
}

void InstallParameters::Populate(Properties& properties) const {
    if (!m_haveBeenReceived) {
        return;
    }
    m_adjustInit.Populate(properties);
    m_adjustAct.Populate(properties);
    if (m_appsFlyerConversionData.exists) {
        m_appsFlyerConversionData.Populate(properties);
    } else {
        // Uses the first snapshot, so these properties stay the same when a later attribution
        // arrives. A first network of "Google Ads Search" gives the media source
        // "googleadwords_int" from then on.
        m_adjustInit.PopulateSimulatedAppsFlyerConversionData(properties);
    }
}

}  // namespace Corvex::Analytics
