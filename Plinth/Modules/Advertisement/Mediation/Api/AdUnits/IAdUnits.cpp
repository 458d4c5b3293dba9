/*
 * Turns the cause of a failed on-demand rewarded ad into fixed text.
 */
#include "Plinth/Modules/Advertisement/Mediation/Api/AdUnits/IAdUnits.h"

namespace Plinth::Modules::Advertisement::Mediation::Api::AdUnits {

const char* ToString(FastRewardedFailureCause cause) {
    switch (cause) {
    case FastRewardedFailureCause::None:
        return "None";
    case FastRewardedFailureCause::NoInternet:
        return "NoInternet";
    case FastRewardedFailureCause::Timeout:
        return "Timeout";
    case FastRewardedFailureCause::Other:
        return "Other";
    }
    // Reached only by a value outside the enumeration, which then reads the same as None.
    return "None";
}

} // namespace Plinth::Modules::Advertisement::Mediation::Api::AdUnits
