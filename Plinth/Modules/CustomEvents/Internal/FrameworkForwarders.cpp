#include "Plinth/Modules/CustomEvents/Internal/FrameworkForwarders.h"

#include "Plinth/Debug.h"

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

// The Facebook manager has no app-event queue yet.
bool ForwardToFacebook(Facebook::FacebookManager* facebook, const std::string& name) {
    static std::atomic<bool> logged{false};
    if (facebook == nullptr) {
        return false;
    }
    return NotAvailable(logged, "The Facebook manager", name);
}

// The AppsFlyer manager has no send-event call yet.
bool ForwardToAppsFlyer(const std::string& name) {
    static std::atomic<bool> logged{false};
    return NotAvailable(logged, "AppsFlyer", name);
}

} // namespace Plinth::Modules::CustomEvents::Internal
