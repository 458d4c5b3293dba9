/*
 * Forwards banner operations to one native object and turns its callbacks into events on the
 * object the subclass handed to the constructor. The native object appears in CreateBanner, so
 * creation has to come before loading, positioning or showing. Callbacks travel the other way:
 * each is logged, then raised synchronously on the thread that delivered it, so handlers must not
 * assume the main thread.
 */
#include "Plinth/Modules/Advertisement/Android/AZelkAdmobBannerClient.h"

#include "Plinth/Debug.h"
#include "Plinth/StringFormat.h"
#include "platform/sdk/mediation/ZelkAdmobAds.h"

#include <string_view>

namespace Plinth::Modules::Advertisement::Mediation::Platforms::Android {

// The events sit in a base that both subclasses list ahead of this one, so they are constructed
// before this part and destroyed after it.
AZelkAdmobBannerClient::AZelkAdmobBannerClient(Common::IZelkAdEvents& events) : _events(events) {}

AZelkAdmobBannerClient::~AZelkAdmobBannerClient() = default;

void AZelkAdmobBannerClient::CreateBanner(const std::string& adUnitId) {
    if (adUnitId.empty()) {
        Debug::LogWarning("Could not create Banner: null adUnitId");
        return;
    }
    // Compares the characters, not the pointers. Any class name other than the footer's gets a
    // medium rectangle. GetClassName is pure virtual here, so this choice cannot move into the
    // constructor.
    if (std::string_view(GetClassName()) == ZelkAdmobFooterClient::ClassName) {
        _nativeBanner = std::make_unique<::Mediation::ZelkAdmobFooter>();
    } else {
        _nativeBanner = std::make_unique<::Mediation::ZelkAdmobMrec>();
    }
    // shared_from_this requires a shared_ptr that already owns this object; on a stack object or
    // inside a constructor it would throw.
    _nativeBanner->Initialize(adUnitId, shared_from_this(), GetRegisterAsActivityLifecycleCallbacks());
}

void AZelkAdmobBannerClient::DoPutOnBottom() {
    if (_nativeBanner) {
        _nativeBanner->SetPositionBottom();
    }
}
void AZelkAdmobBannerClient::DoPutOnTop() {
    if (_nativeBanner) {
        _nativeBanner->SetPositionTop();
    }
}
void AZelkAdmobBannerClient::DoSetPosition(int x, int y) {
    if (_nativeBanner) {
        _nativeBanner->SetPosition(x, y);
    }
}
void AZelkAdmobBannerClient::DoLoad() {
    if (_nativeBanner) {
        _nativeBanner->Load();
    }
}
void AZelkAdmobBannerClient::DoShow() {
    if (_nativeBanner) {
        _nativeBanner->Show();
    }
}
void AZelkAdmobBannerClient::DoShow(int x, int y) {
    if (_nativeBanner) {
        _nativeBanner->Show(x, y);
    }
}
void AZelkAdmobBannerClient::DoHide() {
    if (_nativeBanner) {
        _nativeBanner->Hide();
    }
}

// Listeners are dropped before the native banner is destroyed, so a callback arriving during the
// teardown finds none of the earlier subscribers.
void AZelkAdmobBannerClient::DoDestroy() {
    _events.OnAdLoaded.Clear();
    _events.OnAdFailedToLoad.Clear();
    _events.OnPaidEvent.Clear();
    _events.OnAdClosed.Clear();
    _events.OnAdOpening.Clear();
    _events.OnAdClicked.Clear();
    _events.OnAdImpressionRecorded.Clear();
    if (_nativeBanner) {
        _nativeBanner->Destroy(); // the library lets go of this proxy
    }
}

// Zero means there is no native banner, so callers should not take it for a measured size.
float AZelkAdmobBannerClient::DoGetHeightInPixels() { return _nativeBanner ? _nativeBanner->GetHeightInPixels() : 0.0f; }
float AZelkAdmobBannerClient::DoGetWidthInPixels() { return _nativeBanner ? _nativeBanner->GetWidthInPixels() : 0.0f; }
std::string AZelkAdmobBannerClient::DoGetMediationAdapterClassName() {
    return _nativeBanner ? _nativeBanner->GetMediationAdapterClassName() : std::string();
}

void AZelkAdmobBannerClient::onAdLoaded() {
    Debug::Log("AZelkAdmobBannerClient: onLoaded Callback");
    _events.OnAdLoaded.Raise();
}

void AZelkAdmobBannerClient::onAdFailedToLoad(const std::string& reason) {
    Debug::Log("AZelkAdmobBannerClient: onFailed Callback: " + reason);
    _events.OnAdFailedToLoad.Raise(reason);
}

void AZelkAdmobBannerClient::onAdOpened() {
    Debug::Log("AZelkAdmobBannerClient: onAdOpened Callback");
    _events.OnAdOpening.Raise();
}

void AZelkAdmobBannerClient::onAdClosed() {
    Debug::Log("AZelkAdmobBannerClient: onAdClosed Callback");
    _events.OnAdClosed.Raise();
}

// Precision is only logged; listeners get the amount and the currency. The amount stays in
// millionths of the currency unit: 2500 with USD is raised as 2500 and means 0.0025 dollars.
void AZelkAdmobBannerClient::onPaidEvent(int precision, std::int64_t valueInMicros, const std::string& currencyCode) {
    Debug::Log(Format("{0}: onPaid Callback. Precision: {1}, valueInMicro: {2}, currencyCode: {3}", LogTag, precision,
                      valueInMicros, currencyCode));
    _events.OnPaidEvent.Raise(valueInMicros, currencyCode);
}

void AZelkAdmobBannerClient::onAdClicked() {
    Debug::Log("AZelkAdmobBannerClient: onClicked Callback.");
    _events.OnAdClicked.Raise();
}

void AZelkAdmobBannerClient::onAdImpressionRecorded() {
    Debug::Log("AZelkAdmobBannerClient: onImpressionRecorded Callback.");
    _events.OnAdImpressionRecorded.Raise();
}

} // namespace Plinth::Modules::Advertisement::Mediation::Platforms::Android
