/*
 * Passes the manager's calls on to the static Facebook SDK functions and turns the framework's
 * event parameters into the SDK's own type.
 */
#include "Plinth/ActionExtensions.h"
#include "Plinth/Modules/Facebook/IFacebookAPI.h"
#include "platform/sdk/facebook/FB.h"

namespace Plinth::Modules::Facebook {

bool FacebookAPI::IsInitialized() { return FacebookSdk::FB::IsInitialized(); }

// The callback carries no result: it says only that the attempt ended, and the caller has to ask
// IsInitialized() whether it worked.
void FacebookAPI::Init(std::function<void()> onInitComplete) {
    FacebookSdk::InitDef def;
    def.Cookie = true;
    def.Status = true;
    def.Xfbml = false;
    def.FrictionlessRequests = true;
    def.Logging = false;
    def.JavascriptSdkLocale = "en_US";
    // Whichever thread the client ends on, the manager hears of it on the main one.
    FacebookSdk::FB::Init(def, [callback = std::move(onInitComplete)] {
        ActionExtensions::InvokeOnMainThread(callback);
    });
}

void FacebookAPI::ActivateApp() { FacebookSdk::FB::ActivateApp(); }

void FacebookAPI::SetAutoLogAppEventsEnabled(bool enabled) { FacebookSdk::FB::Mobile::SetAutoLogAppEventsEnabled(enabled); }

void FacebookAPI::SetAdvertiserTrackingEnabled(bool enabled) {
    FacebookSdk::FB::Mobile::SetAdvertiserTrackingEnabled(enabled);
}

void FacebookAPI::SetAdvertiserIDCollectionEnabled(bool enabled) {
    FacebookSdk::FB::Mobile::SetAdvertiserIDCollectionEnabled(enabled);
}

void FacebookAPI::LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                              const std::optional<AppEventParameters>& parameters) {
    // Absent parameters reach the SDK as a null pointer, while a present but empty set arrives as
    // a pointer to an empty map.
    if (!parameters) {
        FacebookSdk::FB::LogAppEvent(name, valueToSum, nullptr);
        return;
    }
    FacebookSdk::Parameters converted;
    for (const auto& [key, value] : *parameters) {
        // Hands over the alternative that is held: 5 goes in as a 64-bit integer, 5.0 as a double
        // and "5" as text.
        converted.emplace(key, std::visit([](const auto& v) { return FacebookSdk::ParameterValue(v); }, value.Get()));
    }
    // The map is a local, so the pointer is valid only during this call.
    FacebookSdk::FB::LogAppEvent(name, valueToSum, &converted);
}

} // namespace Plinth::Modules::Facebook
