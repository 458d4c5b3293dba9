#pragma once
// Fakes of the ad clients for the unit and mediation tests: each records the calls it gets
// into a log the test keeps (it outlives the client, which the unit owns and destroys);
// the test raises the client's events itself, on the main thread, as the real clients do.
#include "Plinth/Modules/Advertisement/Clients/IAdmobClients.h"
#include "Plinth/Modules/Advertisement/Clients/IZelkPlatformClients.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace AdsTest {

struct CallLog {
    std::vector<std::string> Calls;
    int Count(const std::string& call) const {
        return static_cast<int>(std::count(Calls.begin(), Calls.end(), call));
    }
};

/// A banner client (footer or MREC) with a settable ad size and adapter name.
class FakeBannerClient final : public Plinth::Modules::Advertisement::Mediation::Api::Clients::IAdmobMrecClient {
public:
    FakeBannerClient(std::string adUnitId, std::shared_ptr<CallLog> log)
        : _adUnitId(std::move(adUnitId)), _log(std::move(log)) {}

    const std::string& GetAdUnitId() const override { return _adUnitId; }
    void LoadAd() override { _log->Calls.push_back("LoadAd"); }
    void Show() override { _log->Calls.push_back("Show"); }
    void Show(int x, int y) override { _log->Calls.push_back("Show(" + Pair(x, y) + ")"); }
    void SetPosition(int x, int y) override { _log->Calls.push_back("SetPosition(" + Pair(x, y) + ")"); }
    void PutOnTop() override { _log->Calls.push_back("PutOnTop"); }
    void PutOnBottom() override { _log->Calls.push_back("PutOnBottom"); }
    void Hide() override { _log->Calls.push_back("Hide"); }
    void Destroy() override { _log->Calls.push_back("Destroy"); }
    float GetHeightInPixels() override { return Height; }
    float GetWidthInPixels() override { return Width; }
    std::string GetMediationAdapterClassName() override { return "com.example.FakeAdapter"; }

    float Width = 600.0f;
    float Height = 500.0f;

private:
    static std::string Pair(int x, int y) { return std::to_string(x) + "," + std::to_string(y); }
    std::string _adUnitId;
    std::shared_ptr<CallLog> _log;
};

/// The library's static side, recording what the mediation asks of it.
class FakeMediationPlatform final : public Plinth::Modules::Advertisement::Mediation::Platforms::Common::IZelkAdmobClient {
public:
    bool IsInitialized() override { return false; }
    std::string GetAdmobSDKVersion() override { return "22.1.0"; }
    std::string GetImplementationVersion() override { return "3.4.5"; }
    float GetDeviceDensity() override { return 2.0f; }
    std::string GetAdaptersStatus() override { return {}; }
    void Initialize(bool optIn, bool consent, std::function<void()> onInitialized) override {
        Calls.push_back("Initialize(" + Flags(optIn, consent) + ")");
        OnInitialized = std::move(onInitialized);
    }
    void InitializeAmazonAPS(const std::string& appId, const std::string& bannerSlot,
                             const std::string& interstitialSlot, bool isPhone, const std::string&,
                             bool isTestMode) override {
        Calls.push_back("InitializeAmazonAPS(" + appId + "," + bannerSlot + "," + interstitialSlot + "," +
                        Flags(isPhone, isTestMode) + ")");
    }
    void UpdateConsentStatus(bool optIn, bool consent) override {
        Calls.push_back("UpdateConsentStatus(" + Flags(optIn, consent) + ")");
    }
    void EnableTestMode(bool enabled) override { Calls.push_back(std::string("EnableTestMode(") + (enabled ? "1" : "0") + ")"); }
    void OpenAdInspector(std::function<void(std::string)> onFailed) override {
        Calls.push_back("OpenAdInspector");
        OnInspectorFailed = std::move(onFailed);
    }

    int Count(const std::string& prefix) const {
        return static_cast<int>(std::count_if(Calls.begin(), Calls.end(),
                                              [&](const std::string& c) { return c.rfind(prefix, 0) == 0; }));
    }

    std::vector<std::string> Calls;
    std::function<void()> OnInitialized;
    std::function<void(std::string)> OnInspectorFailed;

private:
    static std::string Flags(bool a, bool b) { return std::string(a ? "1" : "0") + "," + (b ? "1" : "0"); }
};

} // namespace AdsTest
