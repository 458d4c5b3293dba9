#pragma once
// The promotion surfaces' one way to analytics: impressions and clicks of promoted games,
// and the mini store's showing. Main thread.
#include <string>

namespace Plinth::Modules::CrossPromo {

class ICrossPromoMediaResolver;
class ICrossPromoLocationDefiner;

class CrossPromoAnalyticsHelper {
public:
    /// "brask_cp_impression", and the impression recorded with attribution.
    static void DispatchResourceImpression(const ICrossPromoMediaResolver& mediaResolver, const std::string& appId,
                                           const std::string& trackId);
    /// "brask_cp_click"; with `openStore` attribution records the click and opens the
    /// game's store page (no other code opens it).
    static void DispatchResourceClick(const ICrossPromoMediaResolver& mediaResolver, const std::string& appId,
                                      const std::string& trackId, bool openStore);
    /// "brask_cp_store_show" with the opening location.
    static void DispatchStoreShow(const ICrossPromoLocationDefiner& crossPromoLocationDefiner);
    /// "brask_cp_store_show_no_action".
    static void DispatchStoreShowNoAction(const ICrossPromoLocationDefiner& crossPromoLocationDefiner);
};

} // namespace Plinth::Modules::CrossPromo
