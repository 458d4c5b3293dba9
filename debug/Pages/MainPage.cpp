/*
 * Builds the "Main" tab and carries out its actions. The version row is fixed text, while the
 * module report is a function that looks up the initializer again on each call. The start-up
 * button subscribes one shared consent handler before it starts the framework, and that handler
 * passes the current targeted-ads answer on to four SDKs.
 */
#include "debug/Pages/MainPage.h"

#include "Plinth/AppDeclinations/Version.h"
#include "Plinth/Debug.h"
#include "Plinth/Modules/Consent/ConsentManager.h"
#include "Plinth/Modules/Consent/IWithdrawableConsentProvider.h"
#include "Plinth/PlinthInitializer.h"
#include "debug/Pages/BuiltIn/StartupReport.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/sdk/appsflyer/AppsFlyer.h"
#include "platform/sdk/facebook/FB.h"
#include "platform/sdk/firebase/Analytics.h"
#include "platform/sdk/firebase/Crashlytics.h"

namespace Plinth::Debugging {

void MainPage::BuildPage() {
    AddText("Zelk Version:", AppDeclinations::Version::Get());
    AddButton("Clear PlayerPrefs", DebugAction("ClearPlayerPrefs", [] { ClearPlayerPrefs(); }));
    AddButton("Initialize Plinth", DebugAction("InitializePlinth", [this] { InitializePlinth(); }));
    AddLongText("Plinth", [] { return Pages::ModulesReport(PlinthInitializer::Instance()); });
}

void MainPage::ClearPlayerPrefs() {
    Engine::PlayerPrefs::DeleteAll();
    Engine::PlayerPrefs::Save();
}

void MainPage::InitializePlinth() {
    PlinthInitializer* initializer = PlinthInitializer::Instance();
    if (initializer == nullptr) {
        Debug::LogWarning("MainPage: there is no Plinth initializer in this run");
        return;
    }
    if (initializer->IsInitializing() || initializer->IsInitialized()) {
        Debug::LogWarning("MainPage: Plinth is already initialized or initializing; it is not started twice");
        return;
    }
    // A held subscription marks an earlier start from this page, so a later press cannot attach
    // the handler twice. Subscribing comes before Initialize() so that a consent change raised
    // during start-up already reaches the handler.
    if (!_consentGiven) {
        auto& targetedAds = Modules::Consent::ConsentManager::TargetedAds();
        _consentGiven = targetedAds.OnConsentGiven().Subscribe([] { OnTargetedAdsConsentChanged(); });
        _consentWithdrawn = targetedAds.OnConsentWithdrawn().Subscribe([] { OnTargetedAdsConsentChanged(); });
    }
    initializer->Initialize();
}

void MainPage::OnTargetedAdsConsentChanged() {
    // The answer is read afresh, not inferred from which event fired, so both events can share
    // this method. AppsFlyer takes the inverse flag: consent given means collection true and
    // anonymizeUser(false).
    const bool enabled = Modules::Consent::ConsentManager::TargetedAds().IsConsentGiven();
    ::Firebase::Crashlytics::SetCrashlyticsCollectionEnabled(enabled);
    ::AppsFlyerSdk::AppsFlyer::anonymizeUser(!enabled);
    ::Firebase::Analytics::FirebaseAnalytics::SetAnalyticsCollectionEnabled(enabled);
    ::FacebookSdk::FB::Mobile::SetAutoLogAppEventsEnabled(enabled);
}

} // namespace Plinth::Debugging
