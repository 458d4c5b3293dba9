// The custom events find the running ads module's statistics here, so the custom event
// library itself needs nothing of advertising.
#include "Plinth/Modules/Advertisement/Ads.h"
#include "Plinth/Modules/CustomEvents/ICustomEventAdStatistics.h"

namespace Plinth::Modules::CustomEvents {

const ICustomEventAdStatistics* FindAdStatistics() {
    Advertisement::Ads* ads = Advertisement::Ads::UnsafeInstance(); // never creates the module
    return ads != nullptr ? &ads->GetStats() : nullptr;
}

} // namespace Plinth::Modules::CustomEvents
