/*
 * Turns one paid impression into separate reports in a fixed order: the detailed Firebase event,
 * the AppsFlyer call, the aggregator and, on Android, a second Firebase event. The two Firebase
 * events take their shared parameters from one helper, so their values agree. The sender keeps
 * nothing between calls but the aggregator pointer, and no report's outcome decides whether the
 * next one is made.
 */
#include "Plinth/Modules/Advertisement/Revenue/PaidEventsSender.h"

#include "Plinth/EventManager.h"
#include "Plinth/Modules/Advertisement/Revenue/IPaidEventsAggregator.h"
#include "Plinth/Modules/AnalyticsSystem/Analytics.h"
#include "Plinth/Modules/Native/Native.h"
#include "platform/engine/Application.h"
#include "platform/sdk/firebase/Analytics.h"

#include <map>
#include <vector>

namespace Plinth::Modules::Advertisement::Common {

namespace {

using FirebaseParameter = ::Firebase::Analytics::Parameter;

// Adds what both Firebase events share. The currency is left out because the first event already
// carries it under the same name; the second adds it itself.
void AppendCommonRevenueParameters(std::vector<FirebaseParameter>& parameters, std::int64_t valueMicros,
                                   const std::string& adType, const std::string& adUnitId,
                                   const std::string& adapterClassName) {
    parameters.emplace_back(PaidEventsSender::ParameterAdPlatform, std::string(PaidEventsSender::AdMobPlatformValue));
    parameters.emplace_back(PaidEventsSender::ParameterAdUnitName, adUnitId);
    parameters.emplace_back(PaidEventsSender::ParameterAdFormat, adType);
    parameters.emplace_back(PaidEventsSender::ParameterAdSource, adapterClassName);
    // Micros to currency units: 2500 becomes 0.0025. An integer division would give 0 for any
    // amount below one unit.
    parameters.emplace_back(PaidEventsSender::ParameterValue, static_cast<double>(valueMicros) / 1'000'000.0);
}

} // namespace

void PaidEventsSender::SendLtvEvent(std::int64_t valueMicros, const std::string& currency, const std::string& adType,
                                    const std::string& adUnitId, const std::string& mediationAdapterClassName,
                                    std::int32_t impressionCount) const {
    using ::Firebase::Analytics::FirebaseAnalytics;

    std::vector<FirebaseParameter> revenue;
    revenue.emplace_back("valuemicros", valueMicros);
    revenue.emplace_back("currency", currency);
    revenue.emplace_back("adunitid", adUnitId);
    revenue.emplace_back("network", mediationAdapterClassName);
    revenue.emplace_back("type", adType);
    // Two different counters: "count" is the event hub's sum, "count_type" the number the caller
    // passed in.
    revenue.emplace_back("count", std::int64_t{EventManager::Instance().SumOfAdsImpressions()});
    revenue.emplace_back("count_type", std::int64_t{impressionCount});
    revenue.emplace_back("version", Engine::Application::GetVersion());
    AppendCommonRevenueParameters(revenue, valueMicros, adType, adUnitId, mediationAdapterClassName);
    FirebaseAnalytics::LogEvent(AdRevenueEventName, revenue);

    const std::map<std::string, std::string> extra = {
        {"country", Native::Native::CountryCode()},
        {"ad_unit", adUnitId},
        {"ad_type", adType},
        {"placement", ""},
        {"ecpm_payload", "encrypt"},
    };
    // Takes currency units and the full adapter name as received; the aggregator shortens the name
    // for its own sums.
    AnalyticsSystem::Analytics::LogAppsFlyerAdRevenue(mediationAdapterClassName,
                                                      static_cast<double>(valueMicros) / 1'000'000.0, currency, &extra);

    if (_aggregator != nullptr) {
        // Gets the raw micros, so the sums stay exact integers. This call may itself log an
        // aggregated event when the currency's total reaches the threshold.
        _aggregator->AggregateEvent(valueMicros, currency, adType, mediationAdapterClassName);
    }

    if (Native::Native::IsAndroid()) {
        std::vector<FirebaseParameter> impression;
        AppendCommonRevenueParameters(impression, valueMicros, adType, adUnitId, mediationAdapterClassName);
        impression.emplace_back(ParameterCurrency, currency);
        FirebaseAnalytics::LogEvent(CustomAdImpressionEventName, impression);
    }
}

} // namespace Plinth::Modules::Advertisement::Common
