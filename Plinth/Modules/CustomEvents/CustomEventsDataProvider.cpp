/*
 * Each metric asks the lookup for the statistics again and falls back to 0 when it finds none, so
 * the provider can exist before the statistics do.
 */
#include "Plinth/Modules/CustomEvents/CustomEventsDataProvider.h"

#include "Plinth/Modules/CustomEvents/ICustomEventAdStatistics.h"

#include <utility>

namespace Plinth::Modules::CustomEvents {

CustomEventsDataProvider::CustomEventsDataProvider() : _lookup(&FindAdStatistics) {}

CustomEventsDataProvider::CustomEventsDataProvider(Lookup lookup) : _lookup(std::move(lookup)) {}

float CustomEventsDataProvider::InterstitialRatio() const {
    // An empty std::function would throw when called, so it is tested first and counts as no
    // statistics. The pointer is used at once and not kept.
    const ICustomEventAdStatistics* stats = _lookup ? _lookup() : nullptr;
    return stats != nullptr ? stats->GetInterstitialSuccessShowRatio() : 0.0f;
}

float CustomEventsDataProvider::AllAdsRatio() const {
    const ICustomEventAdStatistics* stats = _lookup ? _lookup() : nullptr;
    return stats != nullptr ? stats->GetAllAdsSuccessShowRatio() : 0.0f;
}

std::int64_t CustomEventsDataProvider::CumulativeLtv() const {
    const ICustomEventAdStatistics* stats = _lookup ? _lookup() : nullptr;
    return stats != nullptr ? stats->GetCumulativeLtv() : 0;
}

} // namespace Plinth::Modules::CustomEvents
