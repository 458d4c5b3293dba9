/*
 * Adapts three differently shaped service calls to one form, name in and taken or not out, which
 * DefaultFrameworks uses when no replacement sender is set.
 */
#include "Plinth/Modules/CustomEvents/Internal/FrameworkForwarders.h"

#include "Plinth/Modules/Facebook/FacebookManager.h"
#include "platform/sdk/appsflyer/AppsFlyer.h"
#include "platform/sdk/firebase/Analytics.h"


namespace Plinth::Modules::CustomEvents::Internal {


bool ForwardToFirebase(const std::string& name) {
    // True means the call returned without throwing; it does not confirm delivery.
    Firebase::Analytics::FirebaseAnalytics::LogEvent(name);
    return true;
}

bool ForwardToFacebook(Facebook::FacebookManager* facebook, const std::string& name) {
    if (facebook == nullptr) {
        return false;
    }
    facebook->LogAppEvent(name); // queued; the manager sends it on its next frame
    return true;
}

bool ForwardToAppsFlyer(const std::string& name) {
    AppsFlyerSdk::AppsFlyer::sendEvent(name, {});
    return true;
}

} // namespace Plinth::Modules::CustomEvents::Internal
