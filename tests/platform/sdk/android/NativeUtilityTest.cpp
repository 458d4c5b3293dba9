/*
 * Checks the static NativeUtility calls on an engine whose device records links in a list. The
 * fixture sets that engine up with a screen of 540 by 960 and keeps a pointer to the device, so a
 * test can choose the device's Answer before a call and read its Opened list after it. The link
 * cases run through a parameterized fixture built on the same one. The region override is set by a
 * static call, so the fixture sets it again after each test.
 */
#include "platform/sdk/android/NativeUtility.h"
#include "platform/sdk/android/NotificationPermission.h"

#include "platform/engine/Log.h"
#include "platform/engine/Screen.h"
#include "platform/engine/SystemLocale.h"
#include "support/EngineTestContext.h"
#include "support/LinkRecordingDevice.h"

#include <gtest/gtest.h>

#include <string>

using Android::NativeUtility;

namespace {

class NativeUtilityTest : public ::testing::Test {
protected:
    // Replaces the "br" of the country test, which would otherwise carry over to the next test in
    // the process.
    void TearDown() override { Engine::SystemLocale::SetRegionOverride(""); }

    // Members are initialised in declaration order. Placed after _engine, this nullptr would be
    // assigned later and wipe out the pointer stored by the lambda.
    BpTest::LinkRecordingDevice* _device = nullptr; // declared first: the context's set-up fills it
    BpTest::EngineTestContext _engine{[this](Engine::EngineContextDef& def) {
        _device = BpTest::UseLinkRecordingDevice(def);
        def.DeviceSettings.Width = 540;
        def.DeviceSettings.Height = 960;
    }};
};

TEST_F(NativeUtilityTest, TheScreenInDpFollowsTheEnginesScreen) {
    // The fixture's 540 by 960 screen reads as 360 by 640, which is a factor of 1.5 on both sides.
    EXPECT_FLOAT_EQ(NativeUtility::GetScreenWidthInDP(), 360.0f);
    EXPECT_FLOAT_EQ(NativeUtility::GetScreenHeightInDP(), 640.0f);
    // The screen changes while the engine runs, so the getters have to read it anew on each call;
    // a size kept from the first call would still give 360 by 640.
    Engine::Screen::Configure(Engine::Screen::TabletDef());
    EXPECT_FLOAT_EQ(NativeUtility::GetScreenWidthInDP(), 768.0f);
    EXPECT_FLOAT_EQ(NativeUtility::GetScreenHeightInDP(), 1024.0f);
}

TEST_F(NativeUtilityTest, TheCountryIsTheSettingWhenOneIsGiven) {
    Engine::SystemLocale::SetRegionOverride("br");
    // The override is given in lower case and comes back in upper case.
    EXPECT_EQ(NativeUtility::GetCountryCode(), "BR");
    Engine::SystemLocale::SetRegionOverride("");
    // The expected code is worked out from the machine's own locales, since a fixed one would pass
    // only on some machines.
    EXPECT_EQ(NativeUtility::GetCountryCode(), Engine::SystemLocale::RegionOf(Engine::SystemLocale::GetPreferredLocales()));
}

struct LinkCase {
    std::string Url;
    // Serves as both the expected return value of OpenUrl and whether the device must have
    // received the link.
    bool Opens;
};

// Each link gets a new fixture, so Opened starts empty and a count of 1 can come only from that
// link.
class NativeUtilityLinkTest : public NativeUtilityTest, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(NativeUtilityLinkTest, OnlyWebAndMailLinksReachTheDesktop) {
    Engine::ScopedLogMute mute;
    EXPECT_EQ(NativeUtility::OpenUrl(GetParam().Url, "Title"), GetParam().Opens);
    if (GetParam().Opens) {
        ASSERT_EQ(_device->Opened.size(), 1u);
        // The link arrives unchanged: the %20 in the mail case is neither decoded nor encoded
        // again.
        EXPECT_EQ(_device->Opened[0], GetParam().Url);
    } else {
        // A false result alone is not enough, as it could also come from a device that was asked
        // and failed.
        EXPECT_TRUE(_device->Opened.empty());
    }
}

// The scheme decides first: https, http and mailto pass, while market, file and javascript do not.
// An accepted scheme is still refused when the link holds a raw space, a control character or a
// line break, so "a b" fails where "Hi%20there" passes.
INSTANTIATE_TEST_SUITE_P(Links, NativeUtilityLinkTest,
                         ::testing::Values(LinkCase{"https://example.com/terms", true},
                                           LinkCase{"http://example.com", true},
                                           LinkCase{"mailto:a@example.com?subject=Hi%20there", true},
                                           LinkCase{"market://details?id=com.example", false},
                                           LinkCase{"file:///etc/passwd", false},
                                           LinkCase{"javascript:alert(1)", false},
                                           LinkCase{"https://example.com/a b", false},
                                           LinkCase{"https://example.com/\x01", false},
                                           LinkCase{"https://example.com/\n--new-window", false},
                                           LinkCase{"; rm -rf ~", false}, LinkCase{"", false}));

TEST_F(NativeUtilityTest, TheOpenerReportsWhatTheDesktopAnswered) {
    Engine::ScopedLogMute mute;
    _device->Answer = Engine::ServiceStatus::Failed;
    EXPECT_FALSE(NativeUtility::OpenUrl("https://example.com", ""));
    // The link did reach the device, so the false result comes from the device's answer and not
    // from the check on the link.
    EXPECT_EQ(_device->Opened.size(), 1u);
}

TEST_F(NativeUtilityTest, TheStorePageCannotOpenOnADesktop) {
    Engine::ScopedLogMute mute;
    EXPECT_FALSE(NativeUtility::OpenStore());
    EXPECT_TRUE(_device->Opened.empty());
}

TEST_F(NativeUtilityTest, NoEarlierAppLeftPreferences) {
    // Nothing is saved under the key, and the getters return plain defaults such as 0 and false
    // without throwing.
    EXPECT_FALSE(NativeUtility::HasPreferenceSavedDataForKey("prefs", "key"));
    EXPECT_EQ(NativeUtility::GetPreferenceInt("prefs", "key"), 0);
    EXPECT_FALSE(NativeUtility::GetPreferenceBool("prefs", "key"));
    EXPECT_EQ(NativeUtility::GetPreferenceString("prefs", "key"), "");
}

TEST_F(NativeUtilityTest, TheDeviceIsDescribedByTheMachine) {
    // With a start position of 0, rfind can match only at the beginning, so a result of 0 means
    // the model starts with "Desktop".
    EXPECT_EQ(NativeUtility::GetDeviceModel().rfind("Desktop", 0), 0u);
    EXPECT_FALSE(NativeUtility::GetOperatingSystem().empty());
    // Ties the two classes together: a change to one version source without the other fails here.
    EXPECT_EQ(NativeUtility::GetDeviceOsVersion(), Android::NotificationPermission::GetApiLevel());
}

} // namespace
