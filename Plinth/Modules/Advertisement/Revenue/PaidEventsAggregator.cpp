/*
 * Ad revenue comes in through AggregateEvent, which adds it to the record of its currency and then
 * either sends what is due or stores the new sums. Sending, whether set off by an event or forced
 * by the app's lifecycle, goes through EvaluateAndSendEvent, which drops the sent records from
 * _data and saves the rest. Initialize has to come first, because it replaces _data with the
 * stored sums and would discard revenue added earlier. A remote threshold may arrive later; until
 * then the current one applies.
 */
#include "Plinth/Modules/Advertisement/Revenue/PaidEventsAggregator.h"

#include "Plinth/DataCache.h"
#include "Plinth/Debug.h"
#include "Plinth/Modules/AnalyticsSystem/Analytics.h"
#include "Plinth/Modules/Native/Native.h"
#include "Plinth/Modules/RemoteConfig/IRemoteConfigSystem.h"
#include "platform/sdk/facebook/FB.h"
#include "platform/sdk/firebase/Analytics.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <exception>
#include <set>
#include <vector>

namespace Plinth::Modules::Advertisement::Common {

void PaidEventsAggregator::PaidData::Clear() {
    TotalMicros = 0;
    PerType.clear();
    PerNetwork.clear();
}

void PaidEventsAggregator::Initialize(RemoteConfig::IRemoteConfigSystem* remoteConfigSystem) {
    _remoteConfigSystem = remoteConfigSystem;
    _data = LoadOrNew();
    // A repeated call must not leave the earlier subscription active next to a new one.
    _configReady.Reset();
    if (_remoteConfigSystem == nullptr) {
        return;
    }
    if (_remoteConfigSystem->IsInitialFetchDone()) {
        UpdateThreshold();
    } else {
        _configReady = _remoteConfigSystem->OnConfigReady().Subscribe([this] { UpdateThreshold(); });
    }
}

// Reached only after Initialize has found a non-null config system. A read error, a missing value
// and an unusable number each leave the threshold as it was.
void PaidEventsAggregator::UpdateThreshold() {
    std::optional<RemoteConfigData> remote;
    try {
        remote = _remoteConfigSystem->GetValue<RemoteConfigData>(RemoteConfigData::KeyName);
    } catch (const std::exception& error) {
        Debug::LogErrorFormat("[BraskAds]: remote \"{0}\" could not be read ({1}); the threshold stays {2} micros",
                              RemoteConfigData::KeyName, error.what(), _threshold);
        return;
    }
    if (!remote) {
        return;
    }
    // A NaN threshold would make every comparison with a total false and so end unforced sending.
    // Zero is accepted and makes any positive total due at once.
    if (!std::isfinite(remote->Threshold) || remote->Threshold < 0.0f) {
        Debug::LogErrorFormat("[BraskAds]: remote \"{0}\" has an unusable threshold; it stays {1} micros",
                              RemoteConfigData::KeyName, _threshold);
        return;
    }
    // Widened before the product, so the conversion is done in double: 0.25 units become 250000
    // micros.
    _threshold = static_cast<double>(remote->Threshold) * DollarsToMicroDollars;
    char units[32];
    std::snprintf(units, sizeof units, "%.2f", static_cast<double>(remote->Threshold));
    char micros[32];
    std::snprintf(micros, sizeof micros, "%.0f", _threshold);
    Debug::LogFormat("{0} updated threshold to ${1} or micro${2}", "PaidEventsAggregator", units, micros);
}

void PaidEventsAggregator::AggregateEvent(std::int64_t valueMicros, const std::string& currency,
                                          const std::string& adType, const std::string& mediationAdapterClassName) {
    // A currency seen for the first time gets a new record with zero sums here.
    PaidData& data = _data[currency];
    data.TotalMicros += valueMicros;
    data.PerNetwork[EnsureClassNameOnly(mediationAdapterClassName)] += valueMicros;
    data.PerType[adType] += valueMicros;
    // EvaluateAndSendEvent saves by itself when it sends something, so the sums are written once
    // per event either way.
    if (!EvaluateAndSendEvent(false)) {
        Save();
    }
}

// The unforced condition of EvaluateAndSendEvent without the sending; a change to the rule has to
// be made in both places.
bool PaidEventsAggregator::ShouldSendEvent() const {
    for (const auto& [currency, data] : _data) {
        if (data.TotalMicros > 0 && _threshold <= static_cast<double>(data.TotalMicros)) {
            return true;
        }
    }
    return false;
}

bool PaidEventsAggregator::EvaluateAndSendEvent(bool force) {
    bool sent = false;
    // No increment in the loop header: erase returns the next entry, and advancing an erased
    // iterator would be undefined.
    for (auto it = _data.begin(); it != _data.end();) {
        const PaidData& data = it->second;
        const bool due = data.TotalMicros > 0 && (force || _threshold <= static_cast<double>(data.TotalMicros));
        if (!due) {
            // A currency summed to nothing (zero-value events) is kept until it has revenue.
            ++it;
            continue;
        }
        // Both reports read the record by reference, so the entry may be erased only after them.
        SendEventToFirebase(it->first, data);
        SendEventToFacebookAsPurchase(it->first, data);
        it = _data.erase(it);
        sent = true;
    }
    if (sent) {
        Save();
    }
    return sent;
}

void PaidEventsAggregator::Save() const {
    // With nothing left the key is removed instead of storing an empty map, and LoadOrNew then
    // starts empty.
    if (_data.empty()) {
        DataCache::RemoveData(PrefsKey);
        return;
    }
    DataCache::SaveData(PrefsKey, _data, true);
}

PaidEventsAggregator::PaidDataByCurrency PaidEventsAggregator::LoadOrNew() {
    try {
        if (auto stored = DataCache::LoadData<PaidDataByCurrency>(PrefsKey)) {
            return std::move(*stored);
        }
    } catch (const std::exception& error) {
        Debug::LogErrorFormat("[BraskAds]: the stored ad revenue sums \"{0}\" could not be read ({1}); summing starts "
                              "from zero",
                              PrefsKey, error.what());
    }
    return {};
}

// "a.b.FooAdapter" gives "FooAdapter", and a name ending in a dot gives an empty text. Adapters
// that share a short name also share one sum.
std::string PaidEventsAggregator::EnsureClassNameOnly(std::string_view name) {
    const auto dot = name.rfind('.');
    return std::string(dot == std::string_view::npos ? name : name.substr(dot + 1));
}

// The limit counts the characters kept, not those read: "my-Net.2" becomes "myNet2". Different
// names can therefore come out equal, which SendEventToFirebase has to handle.
std::string PaidEventsAggregator::CleanParameterName(std::string_view name) {
    std::string cleaned;
    for (const char c : name) {
        if (cleaned.size() >= AnalyticsSystem::Analytics::MaxAdRevenueParameterName) {
            break;
        }
        // isalnum is undefined for the negative values a plain char may hold, hence the cast. The
        // range test keeps the result to ASCII whatever the locale.
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x80 && (std::isalnum(u) != 0 || c == '_')) {
            cleaned.push_back(c);
        }
    }
    return cleaned;
}

void PaidEventsAggregator::SendEventToFirebase(const std::string& currency, const PaidData& data) {
    using ::Firebase::Analytics::Parameter;
    std::vector<Parameter> parameters;
    parameters.emplace_back(TotalParameterKey, data.TotalMicros);
    parameters.emplace_back(CurrencyParameterKey, currency);
    // Seeded with the two fixed keys, so that an ad type or adapter named "currency" cannot add a
    // second parameter of that name.
    std::set<std::string> used = {TotalParameterKey, CurrencyParameterKey};
    // Adapter names come from outside: cleaned, and a name that cleans to nothing or to one
    // already used is left out of the event (its revenue is still in the total).
    const auto append = [&](const std::map<std::string, std::int64_t>& entries) {
        for (const auto& [name, micros] : entries) {
            std::string cleaned = CleanParameterName(name);
            if (cleaned.empty() || parameters.size() >= AnalyticsSystem::Analytics::MaxAdRevenueParameters ||
                !used.insert(cleaned).second) {
                continue;
            }
            parameters.emplace_back(std::move(cleaned), micros);
        }
    };
    // Formats go before networks, so they take precedence when a format and a network share a name
    // or the parameter limit is near.
    append(data.PerType);
    append(data.PerNetwork);
    ::Firebase::Analytics::FirebaseAnalytics::LogEvent(EventName, parameters);
}

void PaidEventsAggregator::SendEventToFacebookAsPurchase(const std::string& currency, const PaidData& data) {
    const FacebookSdk::Parameters parameters = {{"source", std::string("aggregated_ad_revenue")}};
    // Facebook gets currency units, not micros: 250000 micros are logged as 0.25.
    FacebookSdk::FB::LogPurchase(static_cast<double>(data.TotalMicros) * MicroDollarsToDollars, currency, &parameters);
}

// Returning to the foreground sends nothing. On platforms where neither this nor the quit handler
// sends, the sums wait in the data cache for the next launch.
void PaidEventsAggregator::OnApplicationPause(bool paused) {
    if (paused && Native::Native::IsIos()) {
        EvaluateAndSendEvent(true);
    }
}

void PaidEventsAggregator::OnApplicationQuit() {
    if (Native::Native::IsAndroid()) {
        EvaluateAndSendEvent(true);
    }
}

} // namespace Plinth::Modules::Advertisement::Common
