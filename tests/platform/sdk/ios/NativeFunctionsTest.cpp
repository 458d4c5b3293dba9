/*
 * Checks the iOS native functions against an engine context set up as a phone, with a device that
 * records links instead of opening them.
 */
#include "platform/sdk/ios/NativeFunctions.h"

#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/Screen.h"
#include "support/EngineTestContext.h"
#include "support/LinkRecordingDevice.h"

#include <gtest/gtest.h>

namespace {

class NativeFunctionsTest : public ::testing::Test {
protected:
    BpTest::LinkRecordingDevice* _device = nullptr; // declared first: the context's set-up fills it
    // If _device were declared after this member, its nullptr initializer would run later and wipe
    // the pointer stored here.
    BpTest::EngineTestContext _engine{[this](Engine::EngineContextDef& def) {
        _device = BpTest::UseLinkRecordingDevice(def);
        def.Platform = Engine::RuntimePlatform::IPhonePlayer;
        def.DeviceSettings.Width = 540;
        def.DeviceSettings.Height = 960;
    }};
};

TEST_F(NativeFunctionsTest, ThePhoneOrTabletIsTheApplicationsDeviceClass) {
    EXPECT_TRUE(Ios::natIsiPhone());
    EXPECT_FALSE(Ios::natIsiPad());
    // Sizes come back divided by 1.5: 540 by 960 pixels give 360 by 640.
    EXPECT_EQ(Ios::natGetScreenWidth(), 360);
    EXPECT_EQ(Ios::natGetScreenHeight(), 640);
    Engine::Screen::Configure(Engine::Screen::TabletDef());
    EXPECT_FALSE(Ios::natIsiPhone());
    EXPECT_TRUE(Ios::natIsiPad());
    EXPECT_FALSE(Ios::natIsiPhone4());
}

TEST_F(NativeFunctionsTest, TheComposerOpensAnEscapedMailLinkAndSaysWhetherItOpened) {
    EXPECT_TRUE(Ios::natOpenEmailComposer("help+bp@example.com", "Hi there", "a&b=c\nline 2"));
    ASSERT_EQ(_device->Opened.size(), 1u);
    // The & and = inside the body are escaped, or they would start a new field of the link. A
    // space becomes %20, not a plus.
    EXPECT_EQ(_device->Opened[0], "mailto:help%2Bbp%40example.com?subject=Hi%20there&body=a%26b%3Dc%0Aline%202");

    Engine::ScopedLogMute mute;
    _device->Answer = Engine::ServiceStatus::NotAvailable;
    EXPECT_FALSE(Ios::natOpenEmailComposer("help@example.com", "s", "b"));
}

TEST_F(NativeFunctionsTest, OnlyAllowedLinksOpen) {
    Engine::ScopedLogMute mute;
    EXPECT_TRUE(Ios::natOpenUrl("https://example.com", ""));
    EXPECT_FALSE(Ios::natOpenUrl("file:///etc/passwd", ""));
    EXPECT_FALSE(Ios::natOpenUrl("javascript:alert(1)", ""));
    // Refused links never reach the device, so the count stays at one.
    EXPECT_EQ(_device->Opened.size(), 1u);
}

} // namespace
