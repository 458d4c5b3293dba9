/*
 * Moves a preloading unit's state record and its retry timer together when a load ends, and turns
 * impressions and clicks into a log line plus an analytics event. A load ends in RecordAdLoaded or
 * RecordNoFill, which treat the timer in opposite ways: the first stops it, the second starts it.
 */
#include "Plinth/Modules/Advertisement/Mediation/Implementation/Units/Internal/FullScreenSteps.h"

#include "Plinth/Debug.h"
#include "Plinth/Modules/AnalyticsSystem/Analytics.h"
#include "Plinth/Modules/Advertisement/Timer/AdTimer.h"
#include "Plinth/Time/DateTime.h"

namespace Plinth::Modules::Advertisement::Mediation::Implementation::Units::Internal {

using AnalyticsSystem::AdvertisementEvent;
using AnalyticsSystem::AdvertisementType;
using AnalyticsSystem::Analytics;

void LoadingRecord::Set(Api::LoadingState newState) {
    // Only the entered state's time is overwritten, so after a failure the time of the last
    // successful load can still be read.
    state = newState;
    times[newState] = Time::DateTime::Now();
}

void RecordAdLoaded(std::string_view unitName, const std::string& adapter, LoadingRecord& record,
                    Common::AdTimer& tryAgainTimer) {
    Debug::LogFormat("{0}: RECEIVED ({1})", unitName, adapter);
    record.Set(Api::LoadingState::Loaded);
    // A retry started by an earlier failure must not run out once an ad is held.
    tryAgainTimer.Stop();
}

void RecordNoFill(std::string_view unitName, const std::string& error, LoadingRecord& record,
                  Common::AdTimer& tryAgainTimer) {
    Debug::LogFormat("{0}: NO FILL ({1}). Try again in {2}s", unitName, error, tryAgainTimer.GetDurationInSeconds());
    record.Set(Api::LoadingState::Failed);
    tryAgainTimer.Start();
}

void ReportImpressionRecorded(std::string_view unitName, AdvertisementType type) {
    Debug::LogFormat("{0}: Ad Impression Recorded.", unitName);
    Analytics::SendAdAnalytics(type, AdvertisementEvent::Impression);
}

void ReportAdClicked(std::string_view unitName, AdvertisementType type) {
    Debug::LogFormat("{0}: Ad Clicked.", unitName);
    Analytics::SendAdAnalytics(type, AdvertisementEvent::Click);
}

} // namespace Plinth::Modules::Advertisement::Mediation::Implementation::Units::Internal
