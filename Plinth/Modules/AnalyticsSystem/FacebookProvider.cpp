/*
 * Passes analytics events to the Facebook manager after converting their parameters to Facebook's
 * own value type. Initialize stores the configuration whose switch SendEvent checks, and starts
 * the manager. The status is read from that manager on demand, so nothing is cached here.
 */
#include "Plinth/Modules/AnalyticsSystem/FacebookProvider.h"

#include "Plinth/Modules/AnalyticsSystem/OutsideCalls.h"
#include "Plinth/Modules/Facebook/FacebookManager.h"
#include "platform/sdk/firebase/Crashlytics.h"

#include <algorithm>
#include <stdexcept>

namespace Plinth::Modules::AnalyticsSystem {

void FacebookProvider::Initialize(const std::string& /*userId*/, const AnalyticsConfig& givenConfig) {
    config = givenConfig;
    if (facebook != nullptr) {
        facebook->Initialize();
    }
}

ModuleStatus FacebookProvider::GetStatus() const {
    // With no Facebook manager the status is Error, so the analytics manager lists this provider
    // as not initialized instead of waiting for it.
    return facebook != nullptr ? facebook->GetStatus() : ModuleStatus::Error;
}

void FacebookProvider::SendEvent(const std::string& /*group*/, const std::string& eventName,
                                 const Parameters* parameters) {
    if (!config.UseFacebookProvider || facebook == nullptr) {
        return;
    }
    auto& calls = AnalyticsOutsideCalls::Get();
    if (parameters != nullptr && !parameters->empty()) {
        FacebookParameters map;
        map.reserve(parameters->size());
        for (const auto& parameter : *parameters) {
            FacebookValue value;
            // The first value present wins, in the order double, integer, string; a parameter
            // holding both a double and a string is sent as the double.
            if (parameter.DoubleValue) {
                value = *parameter.DoubleValue;
            } else if (parameter.LongValue) {
                value = *parameter.LongValue;
            } else if (parameter.StringValue) {
                value = *parameter.StringValue;
            } else {
                value = std::string("PARCE_FAIL");
                ::Firebase::Crashlytics::LogException(std::runtime_error(
                    "FacebookProvider: Can't convert parameter " + parameter.Id +
                    "No additional info Analytics.FacebookProvider.ConvertToPair"));
            }
            // A linear search over the entries already converted, which keeps the parameters in
            // their given order. For level=3 followed by level=5, only level=3 is sent and one
            // exception is logged.
            const bool known = std::any_of(map.begin(), map.end(), [&](const auto& entry) { return entry.first == parameter.Id; });
            if (known) {
                ::Firebase::Crashlytics::LogException(std::runtime_error(
                    "FacebookProvider: Already contains parameter " + parameter.Id +
                    "No additional info, Analytics.FacebookProvider.SendEvent"));
                continue;
            }
            map.emplace_back(parameter.Id, std::move(value));
        }
        calls.LogFacebookAppEvent(*facebook, eventName, &map);
    } else {
        // A null list and an empty one look the same to the receiver: both arrive as a null
        // pointer.
        calls.LogFacebookAppEvent(*facebook, eventName, nullptr);
    }
    // Reached only when the call above returned, so skipped or throwing events are not counted.
    eventsSentCount.fetch_add(1);
}

} // namespace Plinth::Modules::AnalyticsSystem
