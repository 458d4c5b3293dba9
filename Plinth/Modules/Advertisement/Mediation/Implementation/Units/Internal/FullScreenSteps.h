#pragma once
// The steps the full-screen units (interstitial, preloaded and on-demand rewarded) share.
// Included only from this folder. Main thread only.
#include "Plinth/Modules/Advertisement/Mediation/Api/LoadingState.h"
#include "Plinth/Modules/AnalyticsSystem/AnalyticsEnums.h"

#include <string>
#include <string_view>

namespace Plinth::Modules::Advertisement::Common {
class AdTimer;
}

namespace Plinth::Modules::Advertisement::Mediation::Implementation::Units::Internal {

/// A preloading unit's loading state and the time it last entered each one.
struct LoadingRecord {
    Api::LoadingState state = Api::LoadingState::None;
    Api::LoadingStateTimes times = Api::MakeLoadingStateTimes();

    /// Enters `newState` now.
    void Set(Api::LoadingState newState);
};

/// A preloaded ad arrived: "<unit>: RECEIVED (<adapter>)", Loaded, and no retry.
void RecordAdLoaded(std::string_view unitName, const std::string& adapter, LoadingRecord& record,
                    Common::AdTimer& tryAgainTimer);
/// A preload failed: "<unit>: NO FILL (<error>). Try again in <n>s", Failed, and the retry
/// started.
void RecordNoFill(std::string_view unitName, const std::string& error, LoadingRecord& record,
                  Common::AdTimer& tryAgainTimer);

/// "<unit>: Ad Impression Recorded." and the impression analytics for `type`.
void ReportImpressionRecorded(std::string_view unitName, AnalyticsSystem::AdvertisementType type);
/// "<unit>: Ad Clicked." and the click analytics for `type`.
void ReportAdClicked(std::string_view unitName, AnalyticsSystem::AdvertisementType type);

} // namespace Plinth::Modules::Advertisement::Mediation::Implementation::Units::Internal
