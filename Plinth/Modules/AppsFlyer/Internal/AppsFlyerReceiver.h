#pragma once
// What the AppsFlyer client reports to: every callback, which comes on the client's thread,
// is moved to the main thread and handed to the manager, if it still exists then. Any thread.
#include "platform/engine/Handle.h"
#include "platform/sdk/appsflyer/AppsFlyer.h"

namespace Plinth::Modules::AppsFlyer {

class AppsFlyerManager;

namespace Internal {

class AppsFlyerReceiver final : public AppsFlyerSdk::IAppsFlyerReceiver {
public:
    explicit AppsFlyerReceiver(Engine::Handle<AppsFlyerManager> manager) : _manager(manager) {}

    void onConversionDataSuccess(const std::string& conversionData) override;
    void onConversionDataFail(const std::string& error) override;
    void onAppOpenAttribution(const std::string& attributionData) override;
    void onAppOpenAttributionFailure(const std::string& error) override;
    void onInviteLinkGenerated(const std::string& link) override;
    void onInviteLinkGeneratedFailure(const std::string& error) override;
    void onOpenStoreLinkGenerated(const std::string& link) override;

private:
    const Engine::Handle<AppsFlyerManager> _manager;
};

} // namespace Internal
} // namespace Plinth::Modules::AppsFlyer
