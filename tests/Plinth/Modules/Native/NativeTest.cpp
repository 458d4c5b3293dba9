/*
 * Checks the Native facade, whose static calls answer differently depending on the platform the
 * running engine reports. Each test that needs an engine starts one through the fixture with a
 * chosen platform, screen and device data, then compares the facade's answers or the links that
 * reached the recording device. The platform is consulted at call time, so some tests switch it
 * while the engine runs. Localization and the region setting are static state shared by the whole
 * test program, which is why the fixture resets them around the tests.
 */
#include "Plinth/Modules/Native/Native.h"
#include "Plinth/Modules/Native/NativeAndroid.h"
#include "Plinth/Modules/Native/NativeIos.h"

#include "Plinth/AppDeclinations/AppDeclinationManager.h"
#include "Plinth/Modules/Localization/LocalizationController.h"
#include "Plinth/Modules/Localization/LocalizationFixture.h"
#include "Plinth/Modules/Localization/LocalizationSettings.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Screen.h"
#include "platform/engine/SystemLocale.h"
#include "platform/sdk/android/NativeUtility.h"
#include "support/EngineTestContext.h"
#include "support/LinkRecordingDevice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

using Plinth::Modules::Native::Native;
using Plinth::Modules::Native::NativeAndroid;
using Plinth::Modules::Native::NativeIos;
using RevizIvuvo::Localization::Core::DeviceLanguage;
using RevizIvuvo::Localization::Core::LocalizationController;
using RevizIvuvo::Localization::Core::LocalizationSettings;

namespace {

// One engine on a device that records the links it is asked to open, with the
// localization controller and the region setting forgotten around each test.
class NativeFacadeTest : public ::testing::Test {
protected:
    // The engine goes first, then the static state that would otherwise carry over into the next
    // test.
    void TearDown() override {
        _engine.reset();
        LocalizationController::Reset();
        Engine::SystemLocale::SetRegionOverride("");
    }

    // Must be called before a test touches the facade or _device. Any language setup has to come
    // after it, because the localization controller is reset here.
    void Start(Engine::RuntimePlatform platform, bool tablet = false,
               const std::function<void(Engine::EngineContextDef&)>& configure = {}) {
        LocalizationController::Reset();
        _engine = std::make_unique<BpTest::EngineTestContext>([&](Engine::EngineContextDef& def) {
            // Assigned while the engine is being constructed, so the pointer is null until Start
            // has run. The fixture only observes the device and never deletes it.
            _device = BpTest::UseLinkRecordingDevice(def);
            def.Platform = platform;
            def.DeviceSettings.Width = tablet ? 768 : 540;
            def.DeviceSettings.Height = tablet ? 1024 : 960;
            def.Application.Device = tablet ? Engine::DeviceClass::Tablet : Engine::DeviceClass::Phone;
            // Runs last, so a test's own settings override the defaults above.
            if (configure) {
                configure(def);
            }
        });
    }

    // Adds the component from which the mails take the company name and the contact address. Tests
    // that leave it out get the failing path of OpenContactUs. The Android section is filled even
    // for the LinuxPlayer test, which expects the same values.
    static Plinth::AppDeclinations::AppDeclinationManager* AddAppConfiguration() {
        auto* manager = Engine::GameObject::Create("AppDeclinationManager")
                            ->AddComponent<Plinth::AppDeclinations::AppDeclinationManager>(false);
        manager->Android.CompanyName = "Zelk";
        manager->Android.ContactUsEmail = "help+bp@example.com";
        return manager;
    }

    std::unique_ptr<BpTest::EngineTestContext> _engine;
    BpTest::LinkRecordingDevice* _device = nullptr;
};

// One platform with the answers expected from it. Tablet chooses the simulated hardware, while
// IsTablet and IsPhone are what the facade should say: a desktop or editor platform answers false
// to both, whatever the screen. On phones 540 pixels count as 360 dp, a ratio of 1.5, so 100 dp
// are 150 pixels. The tablet and desktop rows have a ratio of 1.
struct PlatformCase {
    Engine::RuntimePlatform Platform;
    bool Tablet;
    std::string Name;
    bool IsTablet;
    bool IsPhone;
    float WidthInDp;
    float HeightInDp;
    float PixelsOf100Dp;
};

// googletest finds this overload by argument-dependent lookup and prints it for a failing case
// instead of the raw bytes of the struct.
void PrintTo(const PlatformCase& c, std::ostream* os) { *os << c.Name << (c.Tablet ? " tablet" : " phone"); }

// WithParamInterface adds the parameter to a fixture that already derives from testing::Test.
// TestWithParam would bring in a second Test base.
class NativePlatformTest : public NativeFacadeTest, public ::testing::WithParamInterface<PlatformCase> {};

TEST_P(NativePlatformTest, EachPlatformAnswersFromItsOwnSide) {
    const PlatformCase& c = GetParam();
    Start(c.Platform, c.Tablet);
    EXPECT_EQ(Native::IsRunOnAndroid(), c.Platform == Engine::RuntimePlatform::Android);
    EXPECT_EQ(Native::IsRunOnIos(), c.Platform == Engine::RuntimePlatform::IPhonePlayer);
    EXPECT_EQ(Native::PlatformName(), c.Name);
    EXPECT_EQ(Native::IsTablet(), c.IsTablet);
    EXPECT_EQ(Native::IsPhone(), c.IsPhone);
    EXPECT_FLOAT_EQ(Native::ScreenWidthInDP(), c.WidthInDp);
    EXPECT_FLOAT_EQ(Native::ScreenHeightInDP(), c.HeightInDp);
    // Both conversions use the horizontal ratio.
    EXPECT_FLOAT_EQ(Native::ConvertDPToPixels(100.0f), c.PixelsOf100Dp);
    // Converting back must undo the line above: 150 pixels on a phone return to 100 dp.
    EXPECT_FLOAT_EQ(Native::ConvertPixelsToDP(c.PixelsOf100Dp), 100.0f);
    EXPECT_TRUE(Native::IsNetworkAvailable());
    // Reachability is changed under the running engine, so the facade has to ask again on each
    // call and must not keep its first answer.
    Engine::Application::SetInternetReachability(Engine::NetworkReachability::NotReachable);
    EXPECT_FALSE(Native::IsNetworkAvailable());

    Engine::ScopedLogMute mute;
    // Of the three links only the https one may reach the device. The javascript and file schemes
    // are refused, and passing a title makes no difference to that.
    Native::OpenUrl("https://example.com/terms");
    Native::OpenUrl("javascript:alert(1)", "Title");
    Native::OpenUrl("file:///etc/passwd");
    EXPECT_EQ(_device->Opened, std::vector<std::string>{"https://example.com/terms"});
}

INSTANTIATE_TEST_SUITE_P(
    Platforms, NativePlatformTest,
    ::testing::Values(PlatformCase{Engine::RuntimePlatform::Android, false, "Android", false, true, 360, 640, 150},
                      PlatformCase{Engine::RuntimePlatform::Android, true, "Android", true, false, 768, 1024, 100},
                      PlatformCase{Engine::RuntimePlatform::IPhonePlayer, false, "iOS", false, true, 360, 640, 150},
                      PlatformCase{Engine::RuntimePlatform::IPhonePlayer, true, "iOS", true, false, 768, 1024, 100},
                      PlatformCase{Engine::RuntimePlatform::LinuxPlayer, false, "LinuxPlayer", false, false, 540,
                                   960, 100},
                      PlatformCase{Engine::RuntimePlatform::WindowsEditor, true, "WindowsEditor", false, false, 768,
                                   1024, 100}));

// A screen size in dp and whether Android counts it as a tablet.
struct TabletCase {
    float Width;
    float Height;
    bool IsTablet;
};

class NativeAndroidTabletTest : public ::testing::TestWithParam<TabletCase> {};

// The limit itself is still a phone: 600 x 1024 is not a tablet, 600.5 x 1024 is. The swapped rows
// show that orientation doesn't matter, since 1024 x 600 fails on its smaller side just as 600 x
// 1024 does.
TEST_P(NativeAndroidTabletTest, TheSmallerSideMustExceed600Dp) {
    EXPECT_EQ(NativeAndroid::IsTabletSize(GetParam().Width, GetParam().Height), GetParam().IsTablet);
}

INSTANTIATE_TEST_SUITE_P(Sides, NativeAndroidTabletTest,
                         ::testing::Values(TabletCase{600.0f, 1024.0f, false}, TabletCase{600.5f, 1024.0f, true},
                                           TabletCase{1024.0f, 600.0f, false}, TabletCase{1024.0f, 601.0f, true},
                                           TabletCase{360.0f, 640.0f, false}, TabletCase{768.0f, 1024.0f, true}));

TEST_F(NativeFacadeTest, AScreenOfExactly600DpIsAPhoneOnAndroid) {
    Start(Engine::RuntimePlatform::Android);
    Engine::ScreenDef screen;
    screen.Width = 600;
    screen.Height = 960;
    // At 160 dpi one dp equals one pixel on Android, so the pixel widths below can be read as dp
    // and 600 falls exactly on the limit.
    screen.Dpi = 160.0f;
    Engine::Screen::Configure(screen);
    EXPECT_FALSE(Native::IsTablet());
    EXPECT_TRUE(Native::IsPhone());
    // One more pixel gives 601 dp and turns the same running device into a tablet, so the answer
    // must not be cached.
    Engine::Screen::SetResolution(601, 960);
    EXPECT_TRUE(Native::IsTablet());
    EXPECT_FALSE(Native::IsPhone());
}

// Setting is the region override of the device, Language the engine's system language. Which of
// the two decides the Country depends on Platform.
struct CountryCase {
    Engine::RuntimePlatform Platform;
    Engine::SystemLanguage Language;
    std::string Setting;
    std::string Country;
};

class NativeCountryTest : public NativeFacadeTest, public ::testing::WithParamInterface<CountryCase> {};

// Android and iOS report the region in upper case, so the setting "de" becomes "DE". LinuxPlayer
// ignores the region and goes by the language: with the setting "DE" and an English system it
// answers "EN". ChineseTraditional has no code there and gives an empty string.
TEST_P(NativeCountryTest, DevicesReportTheRegionAndOtherPlatformsTheLanguage) {
    const CountryCase& c = GetParam();
    Start(c.Platform, false, [&](Engine::EngineContextDef& def) { def.Application.Language = c.Language; });
    Engine::SystemLocale::SetRegionOverride(c.Setting);
    Engine::ScopedLogMute mute; // a language without a code is logged
    EXPECT_EQ(Native::CountryCode(), c.Country);
}

INSTANTIATE_TEST_SUITE_P(
    Countries, NativeCountryTest,
    ::testing::Values(CountryCase{Engine::RuntimePlatform::Android, Engine::SystemLanguage::English, "de", "DE"},
                      CountryCase{Engine::RuntimePlatform::IPhonePlayer, Engine::SystemLanguage::English, "US", "US"},
                      CountryCase{Engine::RuntimePlatform::LinuxPlayer, Engine::SystemLanguage::English, "DE", "EN"},
                      CountryCase{Engine::RuntimePlatform::LinuxPlayer, Engine::SystemLanguage::German, "", "DE"},
                      CountryCase{Engine::RuntimePlatform::LinuxPlayer, Engine::SystemLanguage::ChineseTraditional,
                                  "", ""}));

TEST_F(NativeFacadeTest, WithoutASettingTheDevicesReportTheLocalesRegion) {
    Start(Engine::RuntimePlatform::Android);
    // The expected value is computed from the machine's own locales, so the test holds wherever it
    // runs.
    const std::string region = Engine::SystemLocale::RegionOf(Engine::SystemLocale::GetPreferredLocales());
    EXPECT_EQ(Native::CountryCode(), region);
    Engine::Application::SetPlatform(Engine::RuntimePlatform::IPhonePlayer);
    EXPECT_EQ(Native::CountryCode(), region);
}

// A hardware identifier as the engine reports it, and the name the facade should return for it.
struct ModelCase {
    std::string Identifier;
    std::string Name;
};

class NativeIosModelTest : public NativeFacadeTest, public ::testing::WithParamInterface<ModelCase> {};

// The lookup needs an exact match including case: "iPhone9,3" becomes "iPhone 7", while
// "iphone9,3" is unknown and comes back unchanged. An unknown model is never turned into an empty
// name.
TEST_P(NativeIosModelTest, TheHardwareIdentifierBecomesItsName) {
    Start(Engine::RuntimePlatform::IPhonePlayer, false,
          [&](Engine::EngineContextDef& def) { def.Application.DeviceModel = GetParam().Identifier; });
    EXPECT_EQ(Native::DeviceModel(), GetParam().Name);
}

INSTANTIATE_TEST_SUITE_P(Models, NativeIosModelTest,
                         ::testing::Values(ModelCase{"iPhone9,3", "iPhone 7"}, ModelCase{"iPhone9,4", "iPhone 7 Plus"},
                                           ModelCase{"iPhone7,2", "iPhone 6"}, ModelCase{"iPad2,4", "iPad 2 (WiFi)"},
                                           ModelCase{"iPad4,9", "iPad Mini 3 (China)"},
                                           ModelCase{"AppleTV3,2", "Apple TV 3 (2013)"},
                                           ModelCase{"x86_64", "Simulator"},
                                           // Newer or unknown devices keep their identifier.
                                           ModelCase{"iPhone15,2", "iPhone15,2"}, ModelCase{"Desktop", "Desktop"},
                                           ModelCase{"iphone9,3", "iphone9,3"}));

TEST_F(NativeFacadeTest, TheIosModelTableHasEveryKnownDevice) {
    // Pins the size of the table, so a row lost or merged by a duplicate key shows up. Adding a
    // device means raising this number too.
    EXPECT_EQ(NativeIos::DeviceModelsConvertor().size(), 56u);
}

// The engine's model is set to an iPhone identifier on purpose: Android must not return it, and
// LinuxPlayer must return it raw, since only the iOS side translates identifiers into names.
TEST_F(NativeFacadeTest, AndroidAsksTheJavaSideForTheModelAndOtherPlatformsTheEngine) {
    Start(Engine::RuntimePlatform::Android, false,
          [](Engine::EngineContextDef& def) { def.Application.DeviceModel = "iPhone9,3"; });
    EXPECT_EQ(Native::DeviceModel(), Android::NativeUtility::GetDeviceModel());
    Engine::Application::SetPlatform(Engine::RuntimePlatform::LinuxPlayer);
    EXPECT_EQ(Native::DeviceModel(), "iPhone9,3");
}

// DesktopAnswer is the status the recording device returns when asked to open the link, and Answer
// is what the composer should report to its caller.
struct MailCase {
    Engine::RuntimePlatform Platform;
    Engine::ServiceStatus DesktopAnswer;
    bool Answer;
};

class NativeMailTest : public NativeFacadeTest, public ::testing::WithParamInterface<MailCase> {};

// Address, subject and body are escaped separately, so the "&" and "?" inside the subject cannot
// end it early. A plus sign becomes %2B and a space %20, because a mail program need not read "+"
// as a space. The line break in the body becomes %0A.
TEST_P(NativeMailTest, TheMailLinkEscapesEveryPartWithSpacesAsPercent20) {
    Start(GetParam().Platform);
    _device->Answer = GetParam().DesktopAnswer;
    Engine::ScopedLogMute mute;
    EXPECT_EQ(Native::OpenNativeEmailComposer("help+bp@example.com", "Feedback 1+1 & more?", "Hi,\nline 2 = ok"),
              GetParam().Answer);
    // The link is handed over exactly once, even in the cases where the device then reports a
    // failure.
    ASSERT_EQ(_device->Opened.size(), 1u);
    EXPECT_EQ(_device->Opened[0], "mailto:help%2Bbp%40example.com?subject=Feedback%201%2B1%20%26%20more%3F"
                                  "&body=Hi%2C%0Aline%202%20%3D%20ok");
}

// Only the iOS composer can tell that no mail opened; elsewhere the answer is true.
INSTANTIATE_TEST_SUITE_P(
    Platforms, NativeMailTest,
    ::testing::Values(MailCase{Engine::RuntimePlatform::Android, Engine::ServiceStatus::Ok, true},
                      MailCase{Engine::RuntimePlatform::Android, Engine::ServiceStatus::NotAvailable, true},
                      MailCase{Engine::RuntimePlatform::LinuxPlayer, Engine::ServiceStatus::Failed, true},
                      MailCase{Engine::RuntimePlatform::IPhonePlayer, Engine::ServiceStatus::Ok, true},
                      MailCase{Engine::RuntimePlatform::IPhonePlayer, Engine::ServiceStatus::NotAvailable, false}));

// Without localized texts the built-in English ones are used. "Language" is the language of the
// app's texts and "Device Language" that of the system, so they differ here. The country is DE
// because LinuxPlayer derives it from the German system language.
TEST_F(NativeFacadeTest, TheSupportMailCarriesTheDeviceFacts) {
    Start(Engine::RuntimePlatform::LinuxPlayer, false, [](Engine::EngineContextDef& def) {
        def.Application.Version = "2.3.4";
        def.Application.DeviceModel = "Desktop";
        def.Application.OperatingSystem = "Linux 6.1";
        def.Application.Language = Engine::SystemLanguage::German;
    });
    AddAppConfiguration();
    EXPECT_EQ(Native::GetEmailSubject(), "Feedback Block Puzzle Zelk LinuxPlayer v2.3.4");
    EXPECT_EQ(Native::GetEmailBody(), "Writing a few suggestions to improve your game or just to say hi :)" +
                                          std::string(12, '\n') +
                                          "Contact Us Details:\n"
                                          "App Name: Block Puzzle\n"
                                          "Device Model: Desktop\n"
                                          "Operation System: Linux 6.1\n"
                                          "Language: English\n"
                                          "Device Language: German\n"
                                          "Country: DE\n"
                                          "App Version: 2.3.4\n"
                                          "Screen Dimension: 540 x 960 pixels");

    EXPECT_TRUE(Native::OpenContactUs());
    ASSERT_EQ(_device->Opened.size(), 1u);
    // Only the beginning of the link is compared: rfind with position 0 can match nowhere but at
    // the start, so a result of 0 means the link has this prefix.
    EXPECT_EQ(_device->Opened[0].rfind("mailto:help%2Bbp%40example.com?subject=Feedback%20Block%20Puzzle%20Zelk"
                                       "%20LinuxPlayer%20v2.3.4&body=Writing%20a%20few",
                                       0),
              0u);
}

// Both texts come from the dictionary, and their numbered placeholders may appear in any order or
// be left out. In the subject they stand for app name, company, platform and version. In the body
// {1} is the device model and {6} the screen size; these numbers don't follow the lines of the
// built-in body, where the screen size is the eighth entry.
TEST_F(NativeFacadeTest, LocalizedMailTextsTakeTheirPositionalParameters) {
    Start(Engine::RuntimePlatform::Android);
    AddAppConfiguration();
    Engine::SystemLocale::SetRegionOverride("FR");
    // Has to follow Start, which resets the localization controller.
    LocalizationSettings::Enable(
        [] {
            auto settings = std::make_shared<LocalizationSettings>();
            settings->EnglishLanguageDictionary = LocalizationTest::MakeDictionary(
                DeviceLanguage::English, {{"zelk_contact_us_email_subject", "{0} by {1} on {2} {3}"},
                                          {"zelk_contact_us_email_body", "{6} of {1}"}});
            return settings;
        }());
    EXPECT_EQ(Native::GetEmailSubject(), "Block Puzzle by Zelk on Android 1.0.0");
    EXPECT_EQ(Native::GetEmailBody(), "540 x 960 pixels of " + Android::NativeUtility::GetDeviceModel());
}

// An error while the mail is being put together must not escape from OpenContactUs. It is logged,
// the answer is false, and no link reaches the device.
TEST_F(NativeFacadeTest, AFailedContactMailIsLoggedAndAnsweredFalse) {
    Start(Engine::RuntimePlatform::Android);
    Engine::ScopedLogMute mute;
    // Empties the list of recent entries so that the search below can only find an error logged by
    // this call. Muting does not keep entries out of that list.
    Engine::ClearRecentLogEntries();
    EXPECT_FALSE(Native::OpenContactUs()); // no app configuration: the subject cannot name the company
    const auto lines = Engine::GetRecentLogEntries();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const Engine::LogEntry& e) {
        return e.Type == Engine::LogType::Error && e.Message.rfind("Contact Company Error: ", 0) == 0;
    }));
    EXPECT_TRUE(_device->Opened.empty());
}

} // namespace
