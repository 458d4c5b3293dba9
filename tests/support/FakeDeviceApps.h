#pragma once
// Other apps as a test says: the ids in Installed (and the two messengers, by their flags)
// count as installed; a launch of an installed one and a store page are only recorded.
#include "Plinth/Modules/DeviceApps/IDeviceApps.h"

#include <set>
#include <string>
#include <vector>

namespace BpTest {

class FakeDeviceApps final : public Plinth::Modules::DeviceApps::IDeviceApps {
public:
    bool IsInstalled(const std::string& appId) override { return Installed.contains(appId); }
    void OpenInNativeStore(const std::string& appId) override { StorePages.push_back(appId); }
    bool Run(const std::string& appId) override {
        if (!Installed.contains(appId)) {
            return false;
        }
        Ran.push_back(appId);
        return true;
    }
    bool IsFacebookMessengerInstalled() override { return Messenger; }
    bool IsWhatsappInstalled() override { return WhatsApp; }
    bool Messenger = false;
    bool WhatsApp = false;
    std::set<std::string> Installed;
    std::vector<std::string> Ran;
    std::vector<std::string> StorePages;
};

} // namespace BpTest
