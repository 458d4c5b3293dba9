#pragma once
// The one place where a custom event meets each analytics service's own call. Each takes
// the bare event name and answers whether the service took it; a name a service did not
// take keeps waiting. Main thread.
#include <string>

namespace Plinth::Modules::Facebook {
class FacebookManager;
}

namespace Plinth::Modules::CustomEvents::Internal {

/// Firebase Analytics' log-event call with the name alone.
bool ForwardToFirebase(const std::string& name);
/// The Facebook manager's app event, queued for its client; false without a manager.
bool ForwardToFacebook(Facebook::FacebookManager* facebook, const std::string& name);
/// AppsFlyer's send-event call with the name and no values.
bool ForwardToAppsFlyer(const std::string& name);

} // namespace Plinth::Modules::CustomEvents::Internal
