/*
 * Picks the rating prompt for the platform detected at run time and builds a new object on each
 * call.
 */
#include "Plinth/Modules/AppRating/AppRatingPopupFactory.h"

#include "Plinth/Modules/AppRating/AppRatingPopupAndroid.h"
#include "Plinth/Modules/AppRating/AppRatingPopupDummy.h"
#include "Plinth/Modules/AppRating/AppRatingPopupIos.h"
#include "Plinth/Modules/Native/Native.h"

namespace Plinth::Modules::AppRating {

std::shared_ptr<IAppRatingPopup> AppRatingPopupFactory::CreateImplementation() {
    if (Native::Native::IsRunOnAndroid()) {
        return std::make_shared<AppRatingPopupAndroid>();
    }
    if (Native::Native::IsRunOnIos()) {
        return std::make_shared<AppRatingPopupIos>();
    }
    // Never null, so ShowRatingPopup can be called anywhere; unlike the other two, this type has
    // no answer events.
    return std::make_shared<AppRatingPopupDummy>();
}

} // namespace Plinth::Modules::AppRating
