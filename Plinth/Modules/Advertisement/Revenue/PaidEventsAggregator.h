#pragma once
// Sums the revenue of paid ad impressions - per currency, and in each currency in total, by
// ad format and by mediation adapter - and keeps the sums in the data cache across launches.
// Once a currency's total reaches the threshold (0.10 units until the remote
// "ad_revenue_params" sets it) its sums go out as one Firebase "ad_revenue_agg" event and one
// Facebook purchase, both in that currency, and start again from zero. Revenue in different
// currencies is never added up: there is no exchange rate here. What is left is sent
// regardless of the threshold when the app quits (Android) or pauses (iOS). Main thread.
#include "Plinth/Modules/Advertisement/Revenue/IPaidEventsAggregator.h"
#include "Plinth/Serialization/JsonRecord.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace Plinth::Modules::RemoteConfig {
class IRemoteConfigSystem;
}
namespace Plinth::Modules::Advertisement::DebugPages {
class PaidEventsAggregatorDebugMenu;
}

namespace Plinth::Modules::Advertisement::Common {

class PaidEventsAggregator final : public Engine::Component, public IPaidEventsAggregator {
public:
    static constexpr const char* EventName = "ad_revenue_agg";
    static constexpr const char* TotalParameterKey = "valuemicros";
    static constexpr const char* CurrencyParameterKey = "currency";
    static constexpr double DollarsToMicroDollars = 1'000'000.0;
    static constexpr double MicroDollarsToDollars = 0.000001;
    static constexpr double DefaultThreshold = 100'000.0;

    /// The sums of one currency since its last sending.
    struct PaidData {
        std::int64_t TotalMicros = 0;
        std::map<std::string, std::int64_t> PerType;    ///< by ad format ("banner", "interstitial"...)
        std::map<std::string, std::int64_t> PerNetwork; ///< by the adapter's short class name

        void Clear();
        PLINTH_JSON_FIELDS(TotalMicros, PerType, PerNetwork)
    };
    /// Every currency with sums, by currency code; stored under PrefsKey.
    using PaidDataByCurrency = std::map<std::string, PaidData>;
    static constexpr const char* PrefsKey = "ad_revenue_agg";

    /// The remote "ad_revenue_params" record: the threshold in currency units.
    struct RemoteConfigData {
        static constexpr const char* KeyName = "ad_revenue_params";
        float Threshold = 0.0f;
        PLINTH_JSON_FIELDS(Threshold)
    };

    /// Loads the stored sums and follows the remote threshold (now when the first fetch is
    /// done, else on every ready report). `remoteConfigSystem` may be null; it must outlive
    /// this component.
    void Initialize(RemoteConfig::IRemoteConfigSystem* remoteConfigSystem);

    void AggregateEvent(std::int64_t valueMicros, const std::string& currency, const std::string& adType,
                        const std::string& mediationAdapterClassName) override;
    /// Sends every currency whose total is above 0 and, unless `force`, at least the
    /// threshold; true when something was sent.
    bool EvaluateAndSendEvent(bool force);
    /// Some currency's total has reached the threshold.
    bool ShouldSendEvent() const;

    /// In micros.
    double GetThreshold() const { return _threshold; }
    void SetThreshold(double thresholdMicros) { _threshold = thresholdMicros; }
    const PaidDataByCurrency& GetData() const { return _data; }

    /// The text after the last "." of `name`, or all of it without a dot.
    static std::string EnsureClassNameOnly(std::string_view name);
    /// An event parameter name as the analytics providers take it: letters, digits and
    /// underscores only, cut to the facade's length limit; may come out empty.
    static std::string CleanParameterName(std::string_view name);

    static void SendEventToFirebase(const std::string& currency, const PaidData& data);
    static void SendEventToFacebookAsPurchase(const std::string& currency, const PaidData& data);

    /// The stored sums, or none stored: empty. An unreadable record is logged and read as empty.
    static PaidDataByCurrency LoadOrNew();

    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    /// Its "Clear Data" empties the sums in memory; the stored copy follows at the next event.
    friend class DebugPages::PaidEventsAggregatorDebugMenu;

    void UpdateThreshold();
    void Save() const;

    RemoteConfig::IRemoteConfigSystem* _remoteConfigSystem = nullptr; ///< may be null
    Engine::Subscription _configReady;
    double _threshold = DefaultThreshold;
    PaidDataByCurrency _data;
};

} // namespace Plinth::Modules::Advertisement::Common
