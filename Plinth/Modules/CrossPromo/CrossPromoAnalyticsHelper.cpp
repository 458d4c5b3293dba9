/*
 * Turns a surface's interface object into the plain value that Analytics takes, then forwards the
 * event. A media resolver supplies the media kind for impressions and clicks, and a location
 * definer supplies the name for the two store events. No state is kept and nothing is filtered
 * here: AFeaturedIconHandler limits its impressions to one per showing, and CrossPromoClickRouting
 * checks the ids before a click.
 */
#include "Plinth/Modules/CrossPromo/CrossPromoAnalyticsHelper.h"

#include "Plinth/Modules/AnalyticsSystem/Analytics.h"
#include "Plinth/Modules/CrossPromo/ICrossPromoLocationDefiner.h"
#include "Plinth/Modules/CrossPromo/ICrossPromoMediaResolver.h"

namespace Plinth::Modules::CrossPromo {

using AnalyticsSystem::Analytics;

void CrossPromoAnalyticsHelper::DispatchResourceImpression(const ICrossPromoMediaResolver& mediaResolver,
                                                           const std::string& appId, const std::string& trackId) {
    Analytics::CrossPromotionResourceImpression(appId, trackId, mediaResolver.CrossPromoMedia());
}

void CrossPromoAnalyticsHelper::DispatchResourceClick(const ICrossPromoMediaResolver& mediaResolver,
                                                      const std::string& appId, const std::string& trackId,
                                                      bool openStore) {
    // The flag is passed on unchanged; CrossPromoClickRouting::Click sends true for a game that is
    // not installed.
    Analytics::CrossPromotionResourceClick(appId, trackId, mediaResolver.CrossPromoMedia(), openStore);
}

void CrossPromoAnalyticsHelper::DispatchStoreShow(const ICrossPromoLocationDefiner& crossPromoLocationDefiner) {
    Analytics::CrossPromotionStoreShow(crossPromoLocationDefiner.LocationName());
}

void CrossPromoAnalyticsHelper::DispatchStoreShowNoAction(const ICrossPromoLocationDefiner& crossPromoLocationDefiner) {
    Analytics::CrossPromotionStoreShowNoAction(crossPromoLocationDefiner.LocationName());
}

} // namespace Plinth::Modules::CrossPromo
