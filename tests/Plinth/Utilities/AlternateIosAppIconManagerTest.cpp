/*
 * Covers the checks on an alternate app icon, the switching of icons on two platforms, and the
 * engine's window icon. Validation is tested without an engine context, since it works on a name
 * and a picture passed in. The manager is reached through static calls that depend on the platform
 * of the current context, so each of those tests creates its own context first.
 */
#include "Plinth/Utilities/AlternateIosAppIcons/AlternateIosAppIconManager.h"

#include "Plinth/AppDeclinations/AppDeclinationRecords.h"
#include "platform/engine/DesktopServices.h"
#include "platform/engine/Sprite.h"
#include "support/EngineTestContext.h"

#include <gtest/gtest.h>

#include <string>

namespace AlternateIosAppIconManagerTest {

using Plinth::AppDeclinations::AlternateIosAppIcon;
using Plinth::Utilities::AlternateIosAppIcons::AlternateIosAppIconManager;

struct IconCase {
    const char* Name;
    int Width;  ///< 0: no picture
    int Height;
    bool Valid;
    const char* Error;
};

TEST(AlternateIosAppIconTest, IsValidChecksNameThenPictureThenSize) {
    const IconCase cases[] = {
        {"Dark", 1024, 1024, true, ""},
        {"", 0, 0, false, "Name is null or empty"}, // the name first, even without a picture
        {"Dark", 0, 0, false, "Image is null"},
        {"Dark", 1024, 512, false, "Wrong image size, current: 512x1024,expected: 1024x1024"},
    };
    // A width of 0 in the table stands for a null picture, not for a picture of size zero.
    for (const IconCase& c : cases) {
        Engine::TextureData picture{c.Width, c.Height, {}};
        // The error starts with old text so that the valid case proves that success clears it. For
        // the picture 1024 wide and 512 high the message puts the height first, hence 512x1024.
        std::string error = "stale";
        EXPECT_EQ(AlternateIosAppIcon::IsValid(c.Name, c.Width > 0 ? &picture : nullptr, error), c.Valid);
        EXPECT_EQ(error, c.Error);
    }
    AlternateIosAppIcon configured{"Dark", {}};
    std::string error;
    EXPECT_FALSE(configured.IsValid(error)) << "the configuration's picture is not in a running app";
    EXPECT_EQ(error, "Image is null");
}

TEST(AlternateIosAppIconManagerTest, AndroidSupportsNothing) {
    BpTest::EngineTestContext engine;
    EXPECT_FALSE(AlternateIosAppIconManager::SupportsAlternateIcons());
    // Without support the request is dropped without failing, and both names stay empty.
    AlternateIosAppIconManager::SetAlternateIconName("Dark");
    EXPECT_EQ(AlternateIosAppIconManager::AlternateIconName(), "");
    EXPECT_EQ(AlternateIosAppIconManager::AppIconName(), "");
}

TEST(AlternateIosAppIconManagerTest, IosSwitchesAndResets) {
    BpTest::EngineTestContext engine(
        [](Engine::EngineContextDef& def) { def.Platform = Engine::RuntimePlatform::IPhonePlayer; });
    // The platform was set in the context definition, before the engine started, and that alone
    // makes icons supported here.
    EXPECT_TRUE(AlternateIosAppIconManager::SupportsAlternateIcons());
    AlternateIosAppIconManager::SetAlternateIconName("Dark"); // not configured: logged, the name still switches
    EXPECT_EQ(AlternateIosAppIconManager::AlternateIconName(), "Dark");
    EXPECT_EQ(AlternateIosAppIconManager::AppIconName(), "Dark");
    AlternateIosAppIconManager::ResetToDefaultIcon();
    // After a reset the alternate name is empty, while AppIconName falls back to the name of the
    // default icon.
    EXPECT_EQ(AlternateIosAppIconManager::AlternateIconName(), "");
    EXPECT_EQ(AlternateIosAppIconManager::AppIconName(), "AppIcon");
}

TEST(WindowIconTest, APictureWithoutItsPixelsIsRefusedAndTheNullDeviceHasNoWindow) {
    BpTest::EngineTestContext engine;
    // A 2 by 2 picture needs four pixels and gets three. The answer is Refused even though this
    // device has no window, so the picture is checked before the device; the complete 1 by 1
    // picture gets as far as NotAvailable.
    EXPECT_EQ(Engine::WindowIcon::Set(Engine::TextureData{2, 2, {0u, 0u, 0u}}), Engine::ServiceStatus::Refused);
    EXPECT_EQ(Engine::WindowIcon::Set(Engine::TextureData{1, 1, {0xFF0000FFu}}), Engine::ServiceStatus::NotAvailable);
}

} // namespace AlternateIosAppIconManagerTest
