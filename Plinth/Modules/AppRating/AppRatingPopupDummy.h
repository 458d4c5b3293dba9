#pragma once
// No rating prompt on this platform.
#include "Plinth/Modules/AppRating/IAppRatingPopup.h"

namespace Plinth::Modules::AppRating {

class AppRatingPopupDummy final : public IAppRatingPopup {
public:
    void ShowRatingPopup() override {}
};

} // namespace Plinth::Modules::AppRating
