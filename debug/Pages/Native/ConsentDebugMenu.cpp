/*
 * Shows the consent answers and lets a tester change them through the consent manager. The rows
 * that read an answer are wrapped in a guard that first checks whether consent has started, while
 * the buttons call the manager directly. A press therefore acts even while those rows still say
 * "Not initialized".
 */
#include "debug/Pages/Native/ConsentDebugMenu.h"

#include "Plinth/Modules/Consent/ConsentManager.h"
#include "Plinth/Modules/Consent/IWithdrawableConsentProvider.h"
#include "Plinth/Modules/Native/Native.h"
#include "Plinth/TypeName.h"
#include "debug/DebugColorHelper.h"

#include <functional>

namespace Plinth::Debugging::NativePages {

using Modules::Consent::ConsentManager;

namespace {

const char* BoolText(bool value) { return value ? "True" : "False"; }

// Polled texts read the answers only once the app has started consent: reading them earlier
// would start it from the page.
std::function<std::string()> OnceStarted(std::function<std::string()> read) {
    // The reader is moved into the closure because the returned function outlives this call. The
    // check runs on every read, so a row changes from the notice to the real answer without a
    // rebuild of the page.
    return [read = std::move(read)]() -> std::string {
        return ConsentManager::IsInitialized() ? read() : DebugColorHelper::Yellow("Not initialized");
    };
}

} // namespace

void ConsentDebugMenu::BuildPage() {
    AddText("Terms Accepted", OnceStarted([] { return std::string(BoolText(ConsentManager::AreTermsAccepted())); }));
    AddButton("Accept Terms And Targeted Ads",
              {"AcceptTermsAndTargetedAds", [] { ConsentManager::AcceptTermsAndTargetedAds(); }});
    AddButton("Accept Terms", {"AcceptTermsOnly", [] { ConsentManager::AcceptTermsOnly(); }});
    AddText("Targeted Ads Enabled",
            OnceStarted([] { return std::string(BoolText(ConsentManager::TargetedAds().IsConsentGiven())); }));
    AddButton("Enable Targeted Ads", {"GiveConsent", [] { ConsentManager::TargetedAds().GiveConsent(); }});
    AddButton("Disable Targeted Ads", {"WithdrawConsent", [] { ConsentManager::TargetedAds().WithdrawConsent(); }});
    // The country code and the opt-in row below are read without the guard, so they give a value
    // before consent has started.
    AddText("Country Code", [] { return Modules::Native::Native::CountryCode(); });
    AddText("Is in OptIn country", [] { return std::string(BoolText(ConsentManager::IsOptInUser())); });
    // Carries its own check because it shows an empty text, not the yellow notice, before the
    // start.
    AddText("Current provider", []() -> std::string {
        return ConsentManager::IsInitialized() ? SimpleTypeNameOf(ConsentManager::TargetedAds()) : "";
    });
}

} // namespace Plinth::Debugging::NativePages
