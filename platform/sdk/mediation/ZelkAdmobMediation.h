#pragma once
// Stand-in of the mediation library's static Java classes ZelkAdmobMediation and
// AdmobMediationConsentUtil. The desktop has one activity, so the calls take none. The
// SDK "starts" after the settings' start latency and says so on the stand-in's thread;
// there is no ad inspector on a desktop, so opening it always reports a failure. Consent
// and test mode are kept and written to the stand-in's log. Any thread.
#include <memory>
#include <string>

#include "platform/sdk/mediation/MediationCallbacks.h"

namespace Mediation {

class ZelkAdmobMediation {
public:
    static constexpr const char* JavaClassName = "duz.idezizaziz.edivado.vavarozeduzedo.zuv.ZelkAdmobMediation";
    static constexpr const char* InspectorFailure = "The ad inspector is not available on this device.";

    /// Answers OnMediationInitialized on the stand-in's thread once started; keeps
    /// `callbacks` for the ad inspector's failures.
    static void Initialize(bool isInOptInCountry, bool isConsentGiven, std::shared_ptr<IZelkMediationCallbacks> callbacks);
    static void InitializeAmazonAPS(const std::string& appId, const std::string& bannerSlot,
                                    const std::string& interstitialSlot, bool isPhone, const std::string& contentURL,
                                    bool isTestMode);
    static void EnableTestMode(bool enabled);
    static void openAdInspector();
    static std::string AdmobSDKVersion();
    static std::string ImplementationVersion();
    /// Empty until the SDK has started.
    static std::string AdaptersStatus();
};

class AdmobMediationConsentUtil {
public:
    static constexpr const char* JavaClassName = "duz.idezizaziz.edivado.vavarozeduzedo.zuv.AdmobMediationConsentUtil";
    static void updateConsent(bool isInOptInCountry, bool isConsentGiven);
};

} // namespace Mediation
