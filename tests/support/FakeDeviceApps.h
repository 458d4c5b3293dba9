#pragma once
// Other apps as a test says: only the two messengers can count as installed, and nothing
// is ever launched or opened.
#include "Plinth/Modules/DeviceApps/IDeviceApps.h"

#include <string>

namespace BpTest {

class FakeDeviceApps final : public Plinth::Modules::DeviceApps::IDeviceApps {
public:
    bool IsInstalled(const std::string&) override { return false; }
    void OpenInNativeStore(const std::string&) override {}
    bool Run(const std::string&) override { return false; }
    bool IsFacebookMessengerInstalled() override { return Messenger; }
    bool IsWhatsappInstalled() override { return WhatsApp; }
    bool Messenger = false;
    bool WhatsApp = false;
};

} // namespace BpTest
