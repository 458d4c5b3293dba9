/*
 * Checks the DeviceApps facade and the per-platform implementations behind it. The fixture seeds
 * the package manager with two installed packages and swaps in a device that records opened links;
 * a test then drives an implementation and reads back what happened. Launches and opened links are
 * separate records, so a test can tell running an app from showing its store page. The package
 * list, launch record and chosen implementation are static, so they are reset before and after
 * each test.
 */
#include "Plinth/Modules/DeviceApps/DeviceApps.h"

#include "Plinth/Modules/DeviceApps/DeviceAppsPlatforms.h"
#include "platform/engine/Log.h"
#include "platform/sdk/android/PackageManager.h"
#include "support/EngineTestContext.h"
#include "support/LinkRecordingDevice.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Plinth::Modules::DeviceApps;

class DeviceAppsTest : public ::testing::Test {
protected:
    DeviceAppsTest()
        : _engine([this](Engine::EngineContextDef& def) { _links = BpTest::UseLinkRecordingDevice(def); }) {
        Android::PackageManager::SetInstalledPackagesForTesting({"com.whatsapp", "com.zelk.other"});
        // The result is dropped on purpose: taking the record empties it, so launches from earlier
        // tests cannot show up here.
        Android::PackageManager::TakeLaunchedForTesting();
        DeviceApps::SetImplForTesting(nullptr);
    }
    ~DeviceAppsTest() override {
        Android::PackageManager::SetInstalledPackagesForTesting({});
        Android::PackageManager::TakeLaunchedForTesting();
        DeviceApps::SetImplForTesting(nullptr);
    }

    // Declared before _engine because the callback passed to _engine fills it. In the other order,
    // the nullptr initializer would run later and wipe a pointer stored during _engine's
    // construction.
    BpTest::LinkRecordingDevice* _links = nullptr;
    BpTest::EngineTestContext _engine;
};

TEST_F(DeviceAppsTest, AndroidAsksThePackageManagerAndLaunchesOnlyWhatIsInstalled) {
    // The test context runs the Android platform, so the facade picks AndroidApps.
    ASSERT_NE(dynamic_cast<AndroidApps*>(&DeviceApps::GetImpl()), nullptr);
    EXPECT_TRUE(DeviceApps::IsWhatsappInstalled());
    EXPECT_FALSE(DeviceApps::IsFacebookMessengerInstalled());
    EXPECT_TRUE(DeviceApps::IsInstalled("com.zelk.other"));
    EXPECT_FALSE(DeviceApps::IsInstalled(""));

    EXPECT_FALSE(DeviceApps::Run(""));
    EXPECT_FALSE(DeviceApps::Run("com.facebook.orca"));
    EXPECT_TRUE(DeviceApps::Run("com.zelk.other"));
    EXPECT_EQ(Android::PackageManager::TakeLaunchedForTesting(), std::vector<std::string>{"com.zelk.other"});
}

TEST_F(DeviceAppsTest, TheStorePageOpensAsAWebLinkOnlyForAPackageName) {
    AndroidApps apps;
    apps.OpenInNativeStore("com.zelk.other");
    apps.OpenInNativeStore("");
    {
        Engine::ScopedLogMute mute;
        // Each name breaks the package-name shape differently: shell characters, an empty segment,
        // a leading dot, a query separator, no dot, a whole store address. If "com.a&b=c" got
        // through, it would add a parameter to the link.
        for (const char* bad : {"x; rm -rf /", "com..a", ".com.a", "com.a&b=c", "noDot", "market://details?id=a.b"}) {
            apps.OpenInNativeStore(bad);
        }
    }
    EXPECT_EQ(_links->Opened, std::vector<std::string>{"https://play.google.com/store/apps/details?id=com.zelk.other"});
}

TEST_F(DeviceAppsTest, HelperLaunchesAnInstalledAppElseOpensItsStorePage) {
    AndroidApps apps;
    DeviceAppsHelper::OpenInStoreOrRun(apps, "com.zelk.other");
    DeviceAppsHelper::OpenInStoreOrRun(apps, "com.zelk.missing");
    EXPECT_EQ(Android::PackageManager::TakeLaunchedForTesting(), std::vector<std::string>{"com.zelk.other"});
    EXPECT_EQ(_links->Opened, std::vector<std::string>{"https://play.google.com/store/apps/details?id=com.zelk.missing"});
}

TEST_F(DeviceAppsTest, OtherPlatformsHaveNothingInstalled) {
    std::vector<std::unique_ptr<IDeviceApps>> platforms;
    platforms.push_back(std::make_unique<DummyDeviceApps>());
    platforms.push_back(std::make_unique<IosApps>());
    for (auto& apps : platforms) {
        EXPECT_FALSE(apps->IsInstalled("com.whatsapp"));
        EXPECT_FALSE(apps->IsWhatsappInstalled());
        EXPECT_FALSE(apps->IsFacebookMessengerInstalled());
        EXPECT_FALSE(apps->Run("whatsapp"));
        apps->OpenInNativeStore("com.zelk.other");
    }
    EXPECT_TRUE(_links->Opened.empty());
}

TEST_F(DeviceAppsTest, TheEditorPretendsItsOwnListIsInstalled) {
    EditorDeviceApps apps;
    EXPECT_FALSE(apps.Run("com.zelk.missing"));
    const auto entries = Engine::GetRecentLogEntries();
    ASSERT_FALSE(entries.empty());
    EXPECT_NE(entries.back().Message.find("com.zelk.missing is not installed"), std::string::npos);
    // False although the fixture lists com.whatsapp as installed: the editor answers from its own
    // list, not from the package manager.
    EXPECT_FALSE(apps.IsWhatsappInstalled());
}

} // namespace
