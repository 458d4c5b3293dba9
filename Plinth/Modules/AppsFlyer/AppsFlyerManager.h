#pragma once
// The attribution module. It starts the AppsFlyer client and its ad-revenue part, asks the
// client to wait for the tracking-permission answer whenever the prompt shows, and turns
// the install attribution of the first launch into the analytics event "brask_attribution"
// (through the campaign event sender) and the hub's attribution event; the conversion data
// of every launch goes to the hub's OnConversionDataReceived. It is the object the client
// reports to: its receiver moves each callback to the main thread. Identifiers in the
// conversion data are written to the log only on a debug device. Its status is set from
// outside (by the start-up). Main thread.
#include "Plinth/Module.h"
#include "Plinth/Modules/AppsFlyer/AppsFlyerConversionData.h"
#include "platform/engine/Event.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace AppsFlyerSdk {
class IAppsFlyerReceiver;
}

namespace Plinth::Modules::AppsFlyer {

class AppsFlyerManager : public Module<AppsFlyerManager> {
public:
    static constexpr const char* NonOrganicString = "Non-organic";
    static constexpr const char* OrganicString = "Organic";
    /// How long the client waits for the tracking-permission answer.
    static constexpr int AttWaitTimeoutSeconds = 60;

    /// The attribution event's parameters, in the order they were added.
    using CampaignParameters = std::vector<std::pair<std::string, std::string>>;
    using CampaignEventSender = std::function<void(const CampaignParameters&)>;

    /// `trackerId`: the attribution app key; `appleId`: the Apple app id, on iOS only.
    void Initialize(std::string trackerId, std::optional<std::string> appleId);

    const std::string& GetTrackerId() const { return _trackerId; }
    const std::optional<std::string>& GetAppleId() const { return _appleId; }

    // The client's callbacks, by the client's names; on the main thread.
    void onConversionDataSuccess(const std::string& conversionData);
    void onConversionDataFail(const std::string& error);
    void onAppOpenAttribution(const std::string& attributionData);
    void onAppOpenAttributionFailure(const std::string& error);
    void onInviteLinkGenerated(const std::string& link);
    void onInviteLinkGeneratedFailure(const std::string& error);
    /// Opens the link through the native facade, only for http, https, mailto and market links.
    void onOpenStoreLinkGenerated(const std::string& link);

    /// The receiver to hand the client (the store click's attribute-and-open-store call). It
    /// lives as long as this component.
    std::weak_ptr<AppsFlyerSdk::IAppsFlyerReceiver> GetReceiver();

    /// Where the first launch's attribution goes as the analytics event "brask_attribution"
    /// (group "appsflyer"): the analytics facade unless a test puts its own here (empty: the
    /// facade again).
    static void SetCampaignEventSender(CampaignEventSender sender) { _campaignEventSender = std::move(sender); }

    /// The record of a conversion-data JSON object, member by member: text members as they
    /// are, numbers and booleans as their JSON text, is_first_launch from a boolean or
    /// "true". Throws std::invalid_argument (naming no content) for text that is not a JSON
    /// object, nests too deep or is larger than MaxConversionDataBytes.
    static AppsFlyerConversionData ParseConversionData(const std::string& json);
    static constexpr std::size_t MaxConversionDataBytes = 64 * 1024;
    /// The conversion data as the log may show it: advertising_id hidden unless `debugDevice`.
    static std::string LoggableConversionData(const std::string& json, bool debugDevice);
    /// The parameters of the last attribution sent.
    const CampaignParameters& GetConvertedData() const { return _convertedData; }

    /// The one store-link check: http, https, mailto or market, without blanks or control characters.
    static bool IsOpenableLink(const std::string& link);

protected:
    void OnDestroy() override;

private:
    void SendAttribution(const AppsFlyerConversionData& data);

    std::string _trackerId;
    std::optional<std::string> _appleId;
    CampaignParameters _convertedData;
    std::shared_ptr<AppsFlyerSdk::IAppsFlyerReceiver> _receiver;
    Engine::Subscription _onAttShown;
    static inline CampaignEventSender _campaignEventSender;
};

} // namespace Plinth::Modules::AppsFlyer
