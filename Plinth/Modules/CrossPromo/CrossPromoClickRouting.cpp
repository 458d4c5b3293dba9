#include "Plinth/Modules/CrossPromo/CrossPromoClickRouting.h"

#include "Plinth/Debug.h"
#include "Plinth/Modules/CrossPromo/CrossPromoAnalyticsHelper.h"
#include "Plinth/Modules/CrossPromo/PackageId.h"
#include "Plinth/Modules/DeviceApps/DeviceApps.h"
#include "Plinth/Modules/Native/Native.h"

namespace Plinth::Modules::CrossPromo {

CrossPromoClickResult CrossPromoClickRouting::Click(const ICrossPromoMediaResolver& mediaResolver,
                                                    const GameEntry& entry) {
    if (entry.IsEmpty()) {
        return CrossPromoClickResult::Ignored;
    }
    if (!PackageId::IsValid(entry.Id)) {
        Debug::LogWarning("[CrossPromo] \"" + entry.Id.substr(0, PackageId::MaxLength) +
                          "\" is not a package id; its game is neither run nor opened in the store");
        return CrossPromoClickResult::Refused;
    }
    if (DeviceApps::DeviceApps::IsInstalled(entry.Id)) {
        DeviceApps::DeviceApps::Run(entry.Id);
        return CrossPromoClickResult::RanApp;
    }
    // On iOS the store knows the game by its track id, so that one is checked too.
    if (Native::Native::IsRunOnIos() && !PackageId::IsValidTrackId(entry.TrackId)) {
        Debug::LogWarning("[CrossPromo] the track id of " + entry.Id + " is not a store id; no store page opens");
        return CrossPromoClickResult::Refused;
    }
    CrossPromoAnalyticsHelper::DispatchResourceClick(mediaResolver, entry.Id, entry.TrackId, true);
    return CrossPromoClickResult::OpenedStore;
}

} // namespace Plinth::Modules::CrossPromo
