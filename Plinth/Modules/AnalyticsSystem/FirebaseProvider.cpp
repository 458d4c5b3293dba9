/*
 * Hands events and user properties to the Firebase SDK. Initialize stores the configuration, sets
 * the user id and session timeout, and records the outcome in an atomic status that other threads
 * may read. Later calls check the configuration's switch first, whereas Initialize talks to the
 * SDK whatever the switch says.
 */
#include "Plinth/Modules/AnalyticsSystem/FirebaseProvider.h"

#include "Plinth/Debug.h"
#include "platform/sdk/firebase/Analytics.h"

#include <stdexcept>

namespace Plinth::Modules::AnalyticsSystem {

using ::Firebase::Analytics::FirebaseAnalytics;

void FirebaseProvider::Initialize(const std::string& userId, const AnalyticsConfig& givenConfig) {
    config = givenConfig;
    status = ModuleStatus::Initializing;
    try {
        Debug::Log("[Analytics] Enabling data collection.");
        Debug::Log("[Analytics] Set user properties.");
        FirebaseAnalytics::SetUserProperty(FirebaseAnalytics::UserPropertySignUpMethod, "Google");
        FirebaseAnalytics::SetUserId(userId);
        FirebaseAnalytics::SetSessionTimeoutDuration(
            std::chrono::duration_cast<std::chrono::milliseconds>(Config::SessionTimeoutDuration));
        status = ModuleStatus::Ready;
    } catch (...) {
        // The status is set before rethrowing because the manager does not wait for a provider
        // that threw; it finds the failure by reading Error in its completion step.
        status = ModuleStatus::Error;
        throw;
    }
}

void FirebaseProvider::SetUserProperty(const std::string& id, const std::string& value) {
    if (config.UseFirebaseProvider) {
        FirebaseAnalytics::SetUserProperty(id, value);
    }
}

void FirebaseProvider::SendEvent(const std::string& /*group*/, const std::string& eventName,
                                 const Parameters* parameters) {
    if (!config.UseFirebaseProvider) {
        return;
    }
    if (parameters != nullptr && !parameters->empty()) {
        // All parameters are converted before the SDK is called, so a parameter without a value
        // throws while nothing has been logged yet. The manager catches that exception and goes on
        // to the next provider.
        std::vector<::Firebase::Analytics::Parameter> converted;
        converted.reserve(parameters->size());
        for (const auto& parameter : *parameters) {
            // The order of these tests decides the type sent when several values are set: double
            // before integer before string.
            if (parameter.DoubleValue) {
                converted.emplace_back(parameter.Id, *parameter.DoubleValue);
            } else if (parameter.LongValue) {
                converted.emplace_back(parameter.Id, *parameter.LongValue);
            } else if (parameter.StringValue) {
                converted.emplace_back(parameter.Id, *parameter.StringValue);
            } else {
                throw std::invalid_argument("Can't convert param " + parameter.Id);
            }
        }
        FirebaseAnalytics::LogEvent(eventName, converted);
    } else {
        FirebaseAnalytics::LogEvent(eventName);
    }
    // Counts events whose SDK call returned; a refused event or a disabled provider leaves the
    // number unchanged.
    eventsSentCount.fetch_add(1);
}

} // namespace Plinth::Modules::AnalyticsSystem
