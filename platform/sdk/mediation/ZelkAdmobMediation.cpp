/*
 * Answers the library's static calls from state kept in the current data folder: the callbacks,
 * the started flag and the test mode, all guarded by the folder's mutex. Initialize stores the
 * callbacks and posts the start; openAdInspector later uses the stored ones, so it reports nothing
 * if none were given. The remaining calls write a log line or return a fixed text.
 */
#include "platform/sdk/mediation/ZelkAdmobMediation.h"

#include "platform/sdk/mediation/Internal/MediationCore.h"

#include <utility>

namespace Mediation {

using Internal::MediationCore;

namespace {

void LogLine(const std::string& event, nlohmann::json extra = nlohmann::json::object()) {
    nlohmann::json line = {{"event", event}};
    for (auto& [key, value] : extra.items()) {
        // Extra fields are merged at the top level beside "event", so an extra of that name would
        // overwrite it.
        line[key] = value;
    }
    MediationCore::Get().Folder()->Log.Append(std::move(line));
}

} // namespace

void ZelkAdmobMediation::Initialize(bool isInOptInCountry, bool isConsentGiven,
                                    std::shared_ptr<IZelkMediationCallbacks> callbacks) {
    auto folder = MediationCore::Get().Folder();
    int latency = 0;
    {
        std::lock_guard lock(folder->Mutex);
        // A second Initialize replaces the callbacks kept for the inspector, while a start already
        // posted still answers the ones it captured.
        folder->MediationCallbacks = callbacks;
        latency = folder->Settings.InitLatencyMs;
    }
    LogLine("initialize", {{"opt_in_country", isInOptInCountry}, {"consent_given", isConsentGiven}});
    // Capturing the folder means the start is recorded where Initialize was called, even if the
    // data folder changes during the latency.
    MediationCore::Get().PostAfter(latency, [folder, callbacks] {
        {
            std::lock_guard lock(folder->Mutex);
            // Set before the callback and with the lock released again, so OnMediationInitialized
            // can call AdaptersStatus, which takes the same mutex, and get a filled text.
            folder->Started = true;
        }
        if (callbacks) {
            callbacks->OnMediationInitialized();
        }
    });
}

void ZelkAdmobMediation::InitializeAmazonAPS(const std::string& appId, const std::string& bannerSlot,
                                             const std::string& interstitialSlot, bool isPhone,
                                             const std::string& contentURL, bool isTestMode) {
    LogLine("initialize_amazon", {{"app_id", appId}, {"banner_slot", bannerSlot}, {"interstitial_slot", interstitialSlot},
                                  {"is_phone", isPhone}, {"content_url", contentURL}, {"test_mode", isTestMode}});
}

void ZelkAdmobMediation::EnableTestMode(bool enabled) {
    auto folder = MediationCore::Get().Folder();
    {
        std::lock_guard lock(folder->Mutex);
        folder->TestMode = enabled;
    }
    LogLine("test_mode", {{"enabled", enabled}});
}

void ZelkAdmobMediation::openAdInspector() {
    auto folder = MediationCore::Get().Folder();
    std::shared_ptr<IZelkMediationCallbacks> callbacks;
    {
        std::lock_guard lock(folder->Mutex);
        callbacks = folder->MediationCallbacks;
    }
    if (callbacks) {
        // The captured reference keeps the callbacks alive until the posted call has run, even if
        // Initialize replaces them meanwhile.
        MediationCore::Get().Post([callbacks] { callbacks->onAdInspectorFailedToOpen(InspectorFailure); });
    }
}

std::string ZelkAdmobMediation::AdmobSDKVersion() { return "23.0.0-desktop"; }

std::string ZelkAdmobMediation::ImplementationVersion() { return "1.0.0-desktop"; }

std::string ZelkAdmobMediation::AdaptersStatus() {
    auto folder = MediationCore::Get().Folder();
    std::lock_guard lock(folder->Mutex);
    if (!folder->Started) {
        return "";
    }
    // With test mode on, the text is "StandInAdapter: ready (test mode)".
    return std::string("StandInAdapter: ready") + (folder->TestMode ? " (test mode)" : "");
}

void AdmobMediationConsentUtil::updateConsent(bool isInOptInCountry, bool isConsentGiven) {
    LogLine("consent", {{"opt_in_country", isInOptInCountry}, {"consent_given", isConsentGiven}});
}

} // namespace Mediation
