#pragma once
// The implementations of IDeviceApps: Android over the Java package manager, iOS over the
// native functions, a dummy where nothing is installed, and the editor's, which pretends
// that a fixed list of the publisher's apps is installed (no factory picks it).
#include "Plinth/Modules/DeviceApps/IDeviceApps.h"

#include <vector>

namespace Plinth::Modules::DeviceApps {

class AndroidApps final : public IDeviceApps {
public:
    static constexpr const char* MessengerPackage = "com.facebook.orca";
    static constexpr const char* WhatsAppPackage = "com.whatsapp";

    /// Asks the package manager with the id unchanged, even when empty.
    bool IsInstalled(const std::string& appId) override;
    /// Nothing for an empty id.
    void OpenInNativeStore(const std::string& appId) override;
    /// False for an empty id, without asking Java.
    bool Run(const std::string& appId) override;
    bool IsFacebookMessengerInstalled() override;
    bool IsWhatsappInstalled() override;
};

class IosApps final : public IDeviceApps {
public:
    static constexpr const char* MessengerScheme = "fb-messenger";
    static constexpr const char* WhatsAppScheme = "whatsapp";

    bool IsInstalled(const std::string& appId) override;
    void OpenInNativeStore(const std::string& appId) override;
    bool Run(const std::string& appId) override;
    bool IsFacebookMessengerInstalled() override;
    bool IsWhatsappInstalled() override;
    bool IsExternalAppInstalled(const std::string& appId) { return IsInstalled(appId); }
};

class DummyDeviceApps final : public IDeviceApps {
public:
    bool IsInstalled(const std::string&) override { return false; }
    void OpenInNativeStore(const std::string&) override {}
    bool Run(const std::string&) override { return false; }
    bool IsFacebookMessengerInstalled() override { return false; }
    bool IsWhatsappInstalled() override { return false; }
    bool IsExternalAppInstalled(const std::string&) { return false; }
};

class EditorDeviceApps final : public IDeviceApps {
public:
    EditorDeviceApps();
    bool IsInstalled(const std::string& appId) override;
    void OpenInNativeStore(const std::string& appId) override;
    bool Run(const std::string& appId) override;
    bool IsFacebookMessengerInstalled() override { return false; }
    bool IsWhatsappInstalled() override { return false; }
    bool IsExternalAppInstalled(const std::string&) { return false; }

private:
    std::vector<std::string> installedApps;
};

} // namespace Plinth::Modules::DeviceApps
