#pragma once
// Where the custom event library takes its ad-based metrics from. Read afresh at every
// rule test. Main thread.
#include <cstdint>

namespace Plinth::Modules::CustomEvents {

class ICustomEventLibDataProvider {
public:
    virtual ~ICustomEventLibDataProvider() = default;
    /// Real interstitial impressions over desired ones.
    virtual float InterstitialRatio() const = 0;
    /// Real impressions of every ad format over desired ones.
    virtual float AllAdsRatio() const = 0;
    /// Cumulative ad revenue, in micros.
    virtual std::int64_t CumulativeLtv() const = 0;
};

} // namespace Plinth::Modules::CustomEvents
