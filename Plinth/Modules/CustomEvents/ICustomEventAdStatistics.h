#pragma once
// The ad impression statistics as custom events read them. The ads module's statistics
// provide it; CustomEventsDataProvider finds them through FindAdStatistics, which the ads
// module defines. Main thread.
#include <cstdint>

namespace Plinth::Modules::CustomEvents {

class ICustomEventAdStatistics {
public:
    virtual ~ICustomEventAdStatistics() = default;
    /// Real interstitial impressions over desired ones; 0 before the first desired one.
    virtual float GetInterstitialSuccessShowRatio() const = 0;
    /// The same over every ad format.
    virtual float GetAllAdsSuccessShowRatio() const = 0;
    /// Cumulative ad revenue, in micros.
    virtual std::int64_t GetCumulativeLtv() const = 0;
};

/// The running ads module's statistics, found without creating the module; null while
/// there is none. Valid for this call only.
const ICustomEventAdStatistics* FindAdStatistics();

} // namespace Plinth::Modules::CustomEvents
