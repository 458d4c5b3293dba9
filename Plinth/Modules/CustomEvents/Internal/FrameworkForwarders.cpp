#include "Plinth/Modules/CustomEvents/Internal/FrameworkForwarders.h"

#include "Plinth/Debug.h"
#include "Plinth/Modules/Facebook/FacebookManager.h"
#include "platform/sdk/appsflyer/AppsFlyer.h"

#include <atomic>

namespace Plinth::Modules::CustomEvents::Internal {

namespace {

bool NotAvailable(std::atomic<bool>& logged, const char* service, const std::string& name) {
    if (!logged.exchange(true)) {
        Debug::LogWarning(std::string("[CEL] ") + service +
                          " has no event call yet: custom events wait for it (first: " + name + ")");
    }
    return false;
}

} // namespace

// The analytics stand-in has no log-event call yet.
bool ForwardToFirebase(const std::string& name) {
    static std::atomic<bool> logged{false};
    return NotAvailable(logged, "Firebase Analytics", name);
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
