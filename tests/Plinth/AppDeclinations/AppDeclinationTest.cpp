/*
 * Checks the app configuration for Android and iOS: the defaults in the code, the icon lists, and
 * the values that the manager takes from JSON assets and from an environment setting. The manager
 * tests prepare the assets folder or the environment first, then create the component and read its
 * two configurations. A platform without a usable asset must end up with the plain defaults. The
 * assets folder and the environment are shared by the whole process, so the fixture puts them back
 * after each test.
 */
#include "Plinth/AppDeclinations/AppDeclinationManager.h"

#include "Plinth/PlinthTestSupport.h"
#include "support/EngineTestContext.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

namespace {

using Plinth::AppDeclinations::AppDeclination;
using Plinth::AppDeclinations::AppDeclinationAndroid;
using Plinth::AppDeclinations::AppDeclinationIOS;
using Plinth::AppDeclinations::AppDeclinationManager;

// The values a configuration has before an asset is applied. The broken and missing asset cases
// use it as well, so a changed default has to be changed here too.
void ExpectBaseDefaults(const AppDeclination& d) {
    EXPECT_EQ(d.RoundsPlayedBeforePermissionRequest, 7);
    EXPECT_TRUE(d.ShowFooterOnAdModuleReady);
    EXPECT_TRUE(d.RequestAmazonFooter);
    EXPECT_FALSE(d.EnableAsynchronousInitialization); // one start-up table
    EXPECT_TRUE(d.LocalizationUseFallbackLang);
    EXPECT_EQ(d.LocalizationFallbackLang, Engine::SystemLanguage::English);
    EXPECT_FALSE(d.RequestAmazonInterstitial);
    EXPECT_FALSE(d.SharingEnabled);
    EXPECT_TRUE(d.AppName.empty());
}

TEST(AppDeclinationTest, AConfigurationWithoutValuesHasTheDefaults) {
    const AppDeclinationAndroid android;
    ExpectBaseDefaults(android);
    EXPECT_TRUE(android.OptimizeAdInitialization);
    EXPECT_TRUE(android.OptimizeAdLoading);
    ExpectBaseDefaults(AppDeclinationIOS{});
}

TEST(AppDeclinationTest, IconListsForBuildTools) {
    AppDeclinationIOS ios;
    // All nine sized icons get a Guid first, then the largest and the smallest get their own.
    // Checking the two ends of the list then shows that it runs from 180 down to 57.
    for (auto* icon : {&ios.Icon57, &ios.Icon72, &ios.Icon76, &ios.Icon114, &ios.Icon120, &ios.Icon144, &ios.Icon152,
                       &ios.Icon167, &ios.Icon180}) {
        icon->Guid = "icon";
    }
    ios.Icon180.Guid = "180";
    ios.Icon57.Guid = "57";
    ios.IconDefault.Guid = "default";
    const auto icons = ios.GetIcons();
    // Nine and not ten: IconDefault is kept out of the list and is reached through
    // GetDefaultIcon().
    ASSERT_EQ(icons.size(), 9u);
    EXPECT_EQ(icons.front().Guid, "180");
    EXPECT_EQ(icons.back().Guid, "57");
    EXPECT_EQ(ios.GetDefaultIcon().Guid, "default");

    AppDeclinationAndroid android;
    android.Icon192.Guid = "192";
    ASSERT_EQ(android.GetIcons().size(), 1u);
    EXPECT_EQ(android.GetIcons()[0].Guid, "192");
}

class AppDeclinationManagerTest : public ::testing::Test {
protected:
    void TearDown() override {
        // Done here and not left to the members, because the temporary folder is removed after
        // TearDown() and the engine would still point to it.
        Engine::Resources::SetAssetsFolder({});
        ::unsetenv("BP_APPSFLYER_DEV_KEY");
    }

    // Assets and environment settings must be in place before this call, as the tests read the
    // manager's fields straight after it.
    static AppDeclinationManager* CreateManager() {
        return Engine::GameObject::Create("AppDeclinationManager")->AddComponent<AppDeclinationManager>();
    }
    void WriteAsset(const std::string& name, const std::string& text) {
        // An output stream does not create missing folders, so the folder has to exist before the
        // file is opened.
        std::filesystem::create_directories(_assets.Path() / "AppDeclination");
        std::ofstream(_assets.Path() / "AppDeclination" / name) << text;
        // From here on resources come from the temporary folder, so an asset that the test has not
        // written counts as missing, even if the shipped resources have it.
        Engine::Resources::SetAssetsFolder(_assets.Path());
    }

    BpTest::EngineTestContext _engine;
    BpTest::TempFolder _assets{"bp-assets"};
};

TEST_F(AppDeclinationManagerTest, ShippedConfigurationForEachPlatform) {
    // No assets folder is set, so this test reads the shipped configuration.
    const AppDeclinationManager* manager = CreateManager();
    ASSERT_EQ(AppDeclinationManager::Instance(), manager);
    EXPECT_EQ(manager->CompanyName, "Default");

    const AppDeclination& android = manager->GetDeclinationForCurrentPlatform();
    EXPECT_EQ(&android, &manager->Android); // the desktop build runs the Android paths
    EXPECT_EQ(android.AppName, "Block Puzzle");
    EXPECT_EQ(android.UserAgreementLink.rfind("https://", 0), 0u);
    EXPECT_EQ(android.PrivacyAndPolicyLink.rfind("https://", 0), 0u);
    EXPECT_FALSE(android.ContactUsEmail.empty());
    EXPECT_EQ(android.RoundsPlayedBeforePermissionRequest, 7);
    EXPECT_NE(manager->Android.AndroidBannerAdUnit.find("0000000000000000"), std::string::npos); // a fake id
    EXPECT_TRUE(android.AppsFlyerTracker.empty()); // keys come from settings only
    EXPECT_TRUE(android.FacebookClientToken.empty());

    // The platform changes after the manager was created, and the same manager then returns its
    // other configuration. The choice is made at each call, and both configurations are filled
    // whatever the platform.
    Engine::Application::SetPlatform(Engine::RuntimePlatform::IPhonePlayer);
    EXPECT_EQ(&manager->GetDeclinationForCurrentPlatform(), &manager->IOS);
    EXPECT_FALSE(manager->IOS.IPadBannerAdUnit.empty());
}

TEST_F(AppDeclinationManagerTest, KeysComeFromSettings) {
    ::setenv("BP_APPSFLYER_DEV_KEY", "dev-key-from-setting", 1);
    const AppDeclinationManager* manager = CreateManager();
    EXPECT_EQ(manager->Android.AppsFlyerTracker, "dev-key-from-setting");
    EXPECT_EQ(manager->IOS.AppsFlyerTracker, "dev-key-from-setting");
}

TEST_F(AppDeclinationManagerTest, PartialAssetKeepsTheOtherDefaults) {
    // Leaves out most fields and adds an unknown one: the absent fields keep their defaults, and
    // the unknown one does not make the asset fail.
    WriteAsset("Android.json", R"({"AppName":"Other","SharingEnabled":true,"Unknown":1})");
    const AppDeclinationManager* manager = CreateManager();
    EXPECT_EQ(manager->Android.AppName, "Other");
    EXPECT_TRUE(manager->Android.SharingEnabled);
    EXPECT_EQ(manager->Android.RoundsPlayedBeforePermissionRequest, 7);
}

TEST_F(AppDeclinationManagerTest, BrokenOrMissingAssetIsLoggedAndLeavesTheDefaults) {
    // AppName is valid and only the round count has the wrong type. A loader that assigned fields
    // as it went would leave "Half" behind, which the check of the defaults would catch.
    WriteAsset("Android.json", R"({"AppName":"Half","RoundsPlayedBeforePermissionRequest":"x"})");
    PlinthTest::LogCapture log;
    const AppDeclinationManager* manager = CreateManager();
    ExpectBaseDefaults(manager->Android); // nothing of a broken asset is taken
    // No IOS.json was written, so this is the missing case, next to the broken one for Android.
    ExpectBaseDefaults(manager->IOS);
    bool sawError = false;
    bool sawMissing = false;
    for (const auto& entry : log.Entries()) {
        sawError |= entry.Type == Engine::LogType::Error && entry.Message.find("AppDeclination/Android") != std::string::npos;
        sawMissing |= entry.Message.find("App configuration \"AppDeclination/IOS\" not found") != std::string::npos;
    }
    EXPECT_TRUE(sawError);
    EXPECT_TRUE(sawMissing);
}

} // namespace
