// A share through the real module, the Android share platform and the desktop's share
// stand-in: the files in the data folder, the clipboard, and the answer on the main thread.
#include "Plinth/Modules/Sharing/ShareManager.h"

#include "Plinth/Modules/DeviceApps/DeviceApps.h"
#include "platform/engine/Application.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/sdl/SdlImage.h"
#include "platform/sdk/android/NativeShare.h"
#include "platform/sdk/android/PackageManager.h"
#include "platform/sdk/ios/ShareSheet.h"
#include "support/ShareModuleTest.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;
using namespace Plinth::Modules::Sharing;

// Starts each test with the module already running and no fake of the installed apps in place, so
// which app gets a share is decided by the packages a test lists through the package manager.
class AndroidShareTest : public BpTest::ShareModuleTest {
protected:
    AndroidShareTest() {
        Plinth::Modules::DeviceApps::DeviceApps::SetImplForTesting(nullptr);
        StartShareModule();
    }
    ~AndroidShareTest() override {
        EXPECT_TRUE(Android::NativeShare::WaitForReports(5s));
        EXPECT_TRUE(Ios::WaitForShareSheetReports(5s));
        ShareManager::Instance().Reset();
        Android::PackageManager::SetInstalledPackagesForTesting({});
        Android::NativeShare::SetResultForTesting(Android::ShareResult::Shared);
    }

    /// Lets the stand-in answer and the main thread hear it.
    void Deliver() {
        // A failed ASSERT leaves this helper and not the calling test, which then goes on to its
        // own checks.
        ASSERT_TRUE(Android::NativeShare::WaitForReports(5s));
        _engine.Step();
    }
};

TEST_F(AndroidShareTest, WithNothingInstalledTheChooserGetsTheTextThePictureAndTheClipboard) {
    ShareManager::Instance().Share(_image);
    EXPECT_EQ(BpTest::ReadFile(Shared() / "Message.txt"), _message);
    ASSERT_TRUE(std::filesystem::exists(Shared() / "Image.png"));
    const auto read = Engine::LoadPng(Shared() / "Image.png");
    ASSERT_TRUE(read);
    // PNG is lossless, so the picture read back must equal the source pixel for pixel.
    EXPECT_EQ(read->Width, 2);
    EXPECT_EQ(read->Pixels, _image->Pixels);
    EXPECT_EQ(_device->Texts, std::vector<std::string>{_message});
    const Android::ShareRecord last = Android::NativeShare::GetLastShare();
    EXPECT_EQ(last.Title, "Share Via");
    EXPECT_TRUE(last.TargetPackage.empty());
}

// Follows one share through its whole list: WhatsApp, then Messenger, then the chooser. The result
// stays NotShared throughout, so each direct attempt is refused in turn.
TEST_F(AndroidShareTest, ANotMadeWhatsAppShareFallsToMessengerOnTheMainThreadWithoutThePicture) {
    Android::PackageManager::SetInstalledPackagesForTesting({"com.whatsapp", "com.facebook.orca"});
    Android::NativeShare::SetResultForTesting(Android::ShareResult::NotShared);
    ShareManager::Instance().Share(_image);
    EXPECT_EQ(Android::NativeShare::GetLastShare().TargetPackage, "com.whatsapp");
    EXPECT_TRUE(std::filesystem::exists(Shared() / "Image.png"));

    // The answer comes on the stand-in's thread and waits for the main thread's queue.
    ASSERT_TRUE(Android::NativeShare::WaitForReports(5s));
    // The refusal has already been reported here, yet WhatsApp is still the last target: the next
    // attempt must start from the engine step and not from the reporting thread.
    EXPECT_EQ(Android::NativeShare::GetLastShare().TargetPackage, "com.whatsapp");
    _engine.Step();
    const Android::ShareRecord last = Android::NativeShare::GetLastShare();
    EXPECT_EQ(last.TargetPackage, "com.facebook.orca");
    EXPECT_EQ(last.FileNames, std::vector<std::string>{"Message.txt"});
    EXPECT_FALSE(std::filesystem::exists(Shared() / "Image.png")); // Messenger gets the text alone

    Deliver(); // Messenger not made either: the chooser
    EXPECT_TRUE(Android::NativeShare::GetLastShare().TargetPackage.empty());
    EXPECT_TRUE(std::filesystem::exists(Shared() / "Image.png"));
    // The clipboard is written once per attempt: WhatsApp, Messenger and the chooser make three.
    EXPECT_EQ(_device->Texts.size(), 3u);
}

TEST_F(AndroidShareTest, UnderIosTheShareSheetGetsTheMessageAndThePicture) {
    // The fixture started the module before this switch, so the manager is reset and initialised
    // again for the new platform to take effect.
    Engine::Application::SetPlatform(Engine::RuntimePlatform::IPhonePlayer);
    Android::PackageManager::SetInstalledPackagesForTesting({"com.whatsapp"}); // not iOS's concern
    ShareManager::Instance().Reset();
    ShareManager::Instance().Initialize(&_remote);
    ShareManager::Instance().Share(_image);
    EXPECT_EQ(BpTest::ReadFile(Shared() / "Message.txt"), _message);
    EXPECT_TRUE(std::filesystem::exists(Shared() / "Image.png"));
    EXPECT_EQ(_device->Texts, std::vector<std::string>{_message});
}

} // namespace
