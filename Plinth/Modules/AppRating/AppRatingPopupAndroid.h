#pragma once
// The maker's star dialog on Android, then the follow-up by stars: none asks again, one to
// three offer a feedback mail, four or five offer the store page. The dialog answers on
// the Java UI thread; everything it leads to (the module's answers, the native notices,
// the mail and the store page) runs on the main thread, where the native popups and the
// opener must be used. The store page opens as its web address: a market: link does not
// open on every device (never on a desktop), the web page does and leads to the store.
#include "Plinth/Modules/AppRating/IAppRatingPopup.h"

#include <memory>
#include <string>

namespace Plinth::Modules::AppRating {

class AppRatingPopupAndroid final : public IAppRatingPopup,
                                    public IAppRatingCustomPopup,
                                    public std::enable_shared_from_this<AppRatingPopupAndroid> {
public:
    static constexpr const char* StorePageAddress = "https://play.google.com/store/apps/details?id=";

    /// Main thread (queued there from elsewhere).
    void ShowRatingPopup() override;
    Engine::Event<>& OnRated() override { return _onRated; }
    Engine::Event<>& OnNeverRemind() override { return _onNeverRemind; }
    Engine::Event<>& OnRemindMeLater() override { return _onRemindMeLater; }

    /// The star dialog's positive answer. Main thread.
    void PopupOnStarsRateNow(int stars);
    /// "Feedback {product} Android v{version} ({stars} stars)", localized.
    static std::string GetEmailSubject(int stars);
    /// The web store page of the Android configuration's bundle id; empty without one or
    /// when it is not a package name (logged).
    static std::string GetStorePageUrl();

private:
    void ShowStarDialog();

    Engine::Event<> _onRated;
    Engine::Event<> _onNeverRemind;
    Engine::Event<> _onRemindMeLater;
};

} // namespace Plinth::Modules::AppRating
