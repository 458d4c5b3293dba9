/*
 * Makes the native review request, then reports "remind me later" within the same call.
 */
#include "Plinth/Modules/AppRating/AppRatingPopupIos.h"

#include "platform/sdk/ios/NativeRatingFunctions.h"

namespace Plinth::Modules::AppRating {

void AppRatingPopupIos::ShowRatingPopup() {
    Ios::natShowRatingPopup();
    _onRemindMeLater.Raise();
}

} // namespace Plinth::Modules::AppRating
