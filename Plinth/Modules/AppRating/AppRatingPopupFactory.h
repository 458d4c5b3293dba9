#pragma once
// The platform's rating prompt: the star dialog on Android, iOS's review request under
// --platform ios, none elsewhere.
#include "Plinth/Modules/AppRating/IAppRatingPopup.h"

#include <memory>

namespace Plinth::Modules::AppRating {

class AppRatingPopupFactory {
public:
    static std::shared_ptr<IAppRatingPopup> CreateImplementation();
};

} // namespace Plinth::Modules::AppRating
