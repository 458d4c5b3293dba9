#pragma once
// Reports each paid ad impression at once - Firebase "ad_revenue" (and on Android also
// "ad_impression_revenue") and AppsFlyer's ad revenue through the analytics facade - and
// hands it to the aggregator. The ad units call it on the main thread.
#include <cstdint>
#include <string>

namespace Plinth::Modules::Advertisement::Common {

class IPaidEventsAggregator;

class PaidEventsSender {
public:
    static constexpr const char* AdRevenueEventName = "ad_revenue";
    static constexpr const char* CustomAdImpressionEventName = "ad_impression_revenue";
    static constexpr const char* AdMobPlatformValue = "AdMob";

    // The analytics SDK's predefined parameter names.
    static constexpr const char* ParameterAdPlatform = "ad_platform";
    static constexpr const char* ParameterAdUnitName = "ad_unit_name";
    static constexpr const char* ParameterAdFormat = "ad_format";
    static constexpr const char* ParameterAdSource = "ad_source";
    static constexpr const char* ParameterValue = "value";
    static constexpr const char* ParameterCurrency = "currency";

    /// `aggregator` may be null (nothing is summed); it must outlive the sender.
    explicit PaidEventsSender(IPaidEventsAggregator* aggregator) : _aggregator(aggregator) {}

    /// Reports one paid impression. `impressionCount` is the caller's count of its format.
    void SendLtvEvent(std::int64_t valueMicros, const std::string& currency, const std::string& adType,
                      const std::string& adUnitId, const std::string& mediationAdapterClassName,
                      std::int32_t impressionCount) const;

    void SetAggregator(IPaidEventsAggregator* aggregator) { _aggregator = aggregator; }

private:
    IPaidEventsAggregator* _aggregator = nullptr; ///< may be null
};

} // namespace Plinth::Modules::Advertisement::Common
