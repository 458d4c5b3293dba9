#pragma once
// The one client of the mediation library's static side: initialization, consent, Amazon
// ads, test mode, the ad inspector, the versions, the display density and the adapters'
// status (kept once it is not empty). Made on first use, for the whole process, over the
// Android bridge. `onInitialized` runs on the library's thread; the ad inspector's failure
// is handed to the main thread. Main thread only.
#include "Plinth/Modules/Advertisement/Clients/IZelkPlatformClients.h"

#include <functional>
#include <memory>
#include <string>

namespace Plinth::Modules::Advertisement::Mediation::Implementation::Clients {

class ZelkAdmobMediation final : public Platforms::Common::IZelkAdmobClient {
public:
    static ZelkAdmobMediation& Instance();

    /// Over `client` (tests); Instance uses the Android bridge.
    explicit ZelkAdmobMediation(std::shared_ptr<Platforms::Common::IZelkAdmobClient> client);

    bool IsInitialized() override;
    std::string GetAdmobSDKVersion() override;
    std::string GetImplementationVersion() override;
    float GetDeviceDensity() override;
    std::string GetAdaptersStatus() override;
    void Initialize(bool isInOptInCountry, bool isConsentGiven, std::function<void()> onInitialized) override;
    void InitializeAmazonAPS(const std::string& appId, const std::string& bannerSlot,
                             const std::string& interstitialSlot, bool isPhone, const std::string& contentURL,
                             bool isTestMode) override;
    void UpdateConsentStatus(bool isInOptInCountry, bool isConsentGiven) override;
    void EnableTestMode(bool enabled) override;
    void OpenAdInspector(std::function<void(std::string)> onAdInspectorFailedToOpen) override;

private:
    std::shared_ptr<Platforms::Common::IZelkAdmobClient> _client;
    std::string _adaptersStatus;
};

} // namespace Plinth::Modules::Advertisement::Mediation::Implementation::Clients
