#include "debug/Pages/Ads/AdsDebugPages.h"

#include "debug/DebugMenuPageRegistry.h"
#include "debug/Pages/Ads/AdsDebugPage.h"

namespace Plinth::Modules::Advertisement::DebugPages {

void RegisterAdsDebugPages() { Debugging::DebugMenuPageRegistry::Register<AdsDebugPage>(); }

} // namespace Plinth::Modules::Advertisement::DebugPages
