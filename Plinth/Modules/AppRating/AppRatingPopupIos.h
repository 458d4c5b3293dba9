#pragma once
// iOS's own review request. iOS never says whether it showed anything, so every request
// counts as "remind me later": the next one waits the cool-down.
#include "Plinth/Modules/AppRating/IAppRatingPopup.h"

namespace Plinth::Modules::AppRating {

class AppRatingPopupIos final : public IAppRatingPopup, public IAppRatingCustomPopup {
public:
    void ShowRatingPopup() override;
    Engine::Event<>& OnRated() override { return _onRated; }
    Engine::Event<>& OnNeverRemind() override { return _onNeverRemind; }
    Engine::Event<>& OnRemindMeLater() override { return _onRemindMeLater; }

private:
    Engine::Event<> _onRated; ///< never raised
    Engine::Event<> _onNeverRemind; ///< never raised
    Engine::Event<> _onRemindMeLater;
};

} // namespace Plinth::Modules::AppRating
