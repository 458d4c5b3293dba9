/*
 * Relays the client's callbacks to AppsFlyerManager. Each override gives Forward its text and the
 * manager method to call, and Forward has that call made on the main thread. The receiver holds a
 * handle, not ownership, so it does not keep the manager alive.
 */
#include "Plinth/Modules/AppsFlyer/Internal/AppsFlyerReceiver.h"

#include "Plinth/ActionExtensions.h"
#include "Plinth/Modules/AppsFlyer/AppsFlyerManager.h"

namespace Plinth::Modules::AppsFlyer::Internal {
namespace {

// The handle is resolved on the main thread only, when the call runs.
void Forward(Engine::Handle<AppsFlyerManager> manager, void (AppsFlyerManager::*callback)(const std::string&),
             const std::string& text) {
    // The lambda captures the handle and the method pointer but not the receiver, so a waiting
    // call does not need the receiver to exist any more.
    ActionExtensions::InvokeOnMainThread(
        [manager, callback](const std::string& value) {
            if (AppsFlyerManager* target = manager.Get()) {
                (target->*callback)(value);
            }
        },
        text);
}

} // namespace

// All manager callbacks share one signature, so the compiler would not notice a wrong method
// pointer in these overrides; names must be matched by eye.
void AppsFlyerReceiver::onConversionDataSuccess(const std::string& conversionData) {
    Forward(_manager, &AppsFlyerManager::onConversionDataSuccess, conversionData);
}
void AppsFlyerReceiver::onConversionDataFail(const std::string& error) {
    Forward(_manager, &AppsFlyerManager::onConversionDataFail, error);
}
void AppsFlyerReceiver::onAppOpenAttribution(const std::string& attributionData) {
    Forward(_manager, &AppsFlyerManager::onAppOpenAttribution, attributionData);
}
void AppsFlyerReceiver::onAppOpenAttributionFailure(const std::string& error) {
    Forward(_manager, &AppsFlyerManager::onAppOpenAttributionFailure, error);
}
void AppsFlyerReceiver::onInviteLinkGenerated(const std::string& link) {
    Forward(_manager, &AppsFlyerManager::onInviteLinkGenerated, link);
}
void AppsFlyerReceiver::onInviteLinkGeneratedFailure(const std::string& error) {
    Forward(_manager, &AppsFlyerManager::onInviteLinkGeneratedFailure, error);
}
void AppsFlyerReceiver::onOpenStoreLinkGenerated(const std::string& link) {
    Forward(_manager, &AppsFlyerManager::onOpenStoreLinkGenerated, link);
}

} // namespace Plinth::Modules::AppsFlyer::Internal
