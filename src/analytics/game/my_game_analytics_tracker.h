#pragma once

#include <string>

#include "analytics/game/my_game_user_data.h"
#include "analytics/module/scriptable_tracker.h"
#include "foundation/reports/game_events.h"

using Corvex::Analytics::ETrackingEndpoint;

/// Reports the game's own events. No call here ever fails its caller: an event that the analytics
/// module cannot take is lost.
///
///     MyGameAnalyticsTrackerResource::myGameAnalyticsTracker()->TrackTumboEvent(
///         PopupShownEvent{.type = message});
class MyGameAnalyticsTracker : public Corvex::Analytics::AScriptableTrackerOf<MyGameUserData> {
public:
    /// Where the key/value form and the shortcuts send their events.
    ETrackingEndpoint m_endPoint = ETrackingEndpoint::AMPLITUDE;
    FIELDS(m_endPoint)

    template <IAnalyticsEvent Record>
    void TrackTumboEvent(const Record& event,
                         ETrackingEndpoint endpoint = ETrackingEndpoint::AMPLITUDE) {
        TrackRecord(Record::eventName, EventData(event), endpoint);
    }
    void TrackTumboEvent(const std::string& eventName, const Properties& data);
    /// A record's form, by the record's name and data.
    void TrackRecord(const std::string& eventName, const Properties& data,
                     ETrackingEndpoint endpoint = ETrackingEndpoint::AMPLITUDE);

    void Track_CHARACTER_NEW_UNLOCKED(const std::string& character);
    void Track_CURRENCY_SOFT_GAINED(const CurrencySoftGainedEvent& event);
    void Track_CURRENCY_SOFT_SPENT(int value, const std::string& type, bool isFree,
                                   const std::string& reason);
    void Track_TROPHYROAD_SCREEN_SHOWN(bool reward_available);
    void Track_BATTLEPASS_SCREEN_SHOWN(bool reward_available);
    /// The level's figures without the character.
    void Track_GAME_LEVEL_COMPLETED(const GameLevelCompletedEvent& level);

    std::string storedSettingsKey() const override { return "MyGame_User_Data"; }
    void Initialize() override;
    void PopulateExtraEventData(const std::string& eventName, Properties& data) override;
    void OnApplicationPause(bool paused) override;

    /// For the analytics test page. `SwitchEndPoint` gives the name of the next endpoint.
    std::string SwitchEndPoint();
    void SwitchBlockEvents();
    void TestEvent();
    /// Conversion data comes only from the attribution service, so the text is ignored.
    void SetDummyConversionData(const std::string&) {}
};

class MyGameAnalyticsTrackerResource {
public:
    /// Never missing: without the resource, a tracker is made in memory.
    static Ref<MyGameAnalyticsTracker> myGameAnalyticsTracker();
    static MyGameAnalyticsTracker& tracker() { return *myGameAnalyticsTracker(); }
};
