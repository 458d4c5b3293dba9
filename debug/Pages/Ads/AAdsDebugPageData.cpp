#include "debug/Pages/Ads/AAdsDebugPageData.h"

#include "Plinth/Modules/Advertisement/Ads.h"
#include "Plinth/UiUtility.h"
#include "debug/DebugColorHelper.h"

namespace Plinth::Modules::Advertisement::DebugPages {

const char* AAdsDebugPageData::MissingAdsStatus() const {
    if (AdsDebugPageCommons::AdsInstance() == nullptr) {
        return "STATUS: Ads module not instantiated";
    }
    if (Commons.Mediation() == nullptr) {
        return "STATUS: Mediation not initialized";
    }
    return nullptr;
}

std::string& AAdsDebugPageData::AppendCounters(std::initializer_list<std::pair<const char*, std::int32_t>> counters) {
    for (const auto& [name, value] : counters) {
        if (name == nullptr) {
            StringBuilder.append("\n");
        } else {
            UiUtility::AppendValue(StringBuilder, name, value);
        }
    }
    return StringBuilder;
}

std::string AAdsDebugPageData::StatsOf(BraskAdType type) {
    StringBuilder.clear();
    Ads* ads = AdsDebugPageCommons::AdsInstance();
    if (ads == nullptr) {
        return Debugging::DebugColorHelper::Gray("STATUS: Ads module not instantiated");
    }
    const AdsStats& stats = ads->GetStats();
    const std::string name = AdsDebugPageCommons::TypeName(type);
    UiUtility::AppendValue(StringBuilder, name + " Impressions", stats.GetTotalImpressionsOfAdType(type));
    UiUtility::AppendValue(StringBuilder, name + " Desired Impressions", stats.GetTotalDesiredImpressionsOfAdType(type));
    UiUtility::AppendValue(StringBuilder, name + " Show Ratio", stats.GetSuccessShowRatioOfAdType(type));
    return Debugging::DebugColorHelper::Gray(StringBuilder);
}

} // namespace Plinth::Modules::Advertisement::DebugPages
