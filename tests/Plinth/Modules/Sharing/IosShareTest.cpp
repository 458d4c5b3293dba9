// A direct share on iOS through the real module, the iOS share platform, native sharing's
// iOS networks and the desktop's stand-ins of the iOS functions: the files left in the
// data folder, and the answer reaching the share module on the main thread.
#include "Plinth/Modules/Sharing/ShareManager.h"

#include "Plinth/Modules/DeviceApps/DeviceApps.h"
#include "Plinth/Modules/NativeSharing/NativeSharing.h"
#include "Plinth/Modules/NativeSharing/NativeSharingFactory.h"
#include "platform/engine/Log.h"
#include "platform/engine/SystemLocale.h"
#include "platform/sdk/ios/ShareSheet.h"
#include "platform/sdk/ios/SocialSharingFunctions.h"
#include "support/FakeDeviceApps.h"
#include "support/ShareModuleTest.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;
using namespace Plinth::Modules::Sharing;
using Plinth::Modules::NativeSharing::NativeSharing;

std::vector<std::string> Functions(const std::vector<Ios::SocialShareRecord>& records) {
    std::vector<std::string> functions;
    for (const auto& record : records) {
        functions.push_back(record.Function);
    }
    return functions;
}

class IosShareTest : public BpTest::ShareModuleTest {
protected:
    IosShareTest() : ShareModuleTest(Engine::RuntimePlatform::IPhonePlayer) {
        Plinth::Modules::DeviceApps::DeviceApps::SetImplForTesting(_apps);
        NativeSharing::SetInstance(Plinth::Modules::NativeSharing::NativeSharingFactory::CreateImplementation());
        Ios::TakeSocialSharesForTesting();
        StartShareModule();
    }
    ~IosShareTest() override {
        EXPECT_TRUE(Ios::WaitForSocialSharingReports(5s));
        EXPECT_TRUE(Ios::WaitForShareSheetReports(5s));
        ShareManager::Instance().Reset();
        NativeSharing::SetInstance(nullptr);
        Plinth::Modules::DeviceApps::DeviceApps::SetImplForTesting(nullptr);
    }

    std::shared_ptr<BpTest::FakeDeviceApps> _apps = std::make_shared<BpTest::FakeDeviceApps>();
};

TEST_F(IosShareTest, AMadeWhatsAppShareLeavesTheTextAloneAndEndsTheSearchOnTheMainThread) {
    _apps->WhatsApp = true;
    _apps->Messenger = true;
    int started = 0;
    ShareManager::Instance().Share(_image, [&] { ++started; });
    EXPECT_EQ(started, 1);
    EXPECT_EQ(Functions(Ios::TakeSocialSharesForTesting()), std::vector<std::string>{"WhatsApp.ShareMessage"});
    EXPECT_EQ(BpTest::ReadFile(Shared() / "Message.txt"), _message);
    EXPECT_FALSE(std::filesystem::exists(Shared() / "Image.png")); // the picture is not sent
    EXPECT_EQ(_device->Texts, std::vector<std::string>{_message});

    // The answer comes on the iOS side's thread and waits for the main thread's queue.
    ASSERT_TRUE(Ios::WaitForSocialSharingReports(5s));
    EXPECT_EQ(Plinth::ThreadManager::GetQueuedCount(), 1u);
    _engine.Step();
    EXPECT_EQ(Plinth::ThreadManager::GetQueuedCount(), 0u);
    EXPECT_TRUE(Ios::TakeSocialSharesForTesting().empty()); // made: neither Messenger
    EXPECT_FALSE(std::filesystem::exists(Shared() / "Image.png")); // nor the share sheet
    EXPECT_EQ(_device->Texts.size(), 1u);
}

TEST_F(IosShareTest, AFailedWhatsAppShareGoesOnToTheShareSheet) {
    _apps->WhatsApp = true;
    std::ofstream(Shared()) << "a file where the folder should be"; // nothing can be left there
    Engine::ScopedLogMute mute;
    ShareManager::Instance().Share(_image);
    EXPECT_EQ(Functions(Ios::TakeSocialSharesForTesting()), std::vector<std::string>{"WhatsApp.ShareMessage"});
    EXPECT_TRUE(_device->Texts.empty());

    ASSERT_TRUE(Ios::WaitForSocialSharingReports(5s));
    _engine.Step();
    EXPECT_EQ(_device->Texts, std::vector<std::string>{_message}); // the share sheet's
}

TEST_F(IosShareTest, AMessengerShareIsNeverAnsweredSoTheSearchStopsThere) {
    Engine::SystemLocale::SetRegionOverride("US");
    _remote.NotifyInitializationFinish(); // the country is read when the configuration is applied
    _apps->WhatsApp = true;
    _apps->Messenger = true;
    ShareManager::Instance().Share(_image);
    EXPECT_EQ(Functions(Ios::TakeSocialSharesForTesting()), std::vector<std::string>{"Messenger.ShareMessage"});
    EXPECT_EQ(BpTest::ReadFile(Shared() / "Message.txt"), _message);
    ASSERT_TRUE(Ios::WaitForSocialSharingReports(5s));
    _engine.Step(3);
    EXPECT_TRUE(Ios::TakeSocialSharesForTesting().empty());
    EXPECT_FALSE(std::filesystem::exists(Shared() / "Image.png"));
}

TEST_F(IosShareTest, WithoutNativeSharingADirectShareIsNotMadeAndTheShareSheetOpens) {
    NativeSharing::SetInstance(nullptr);
    _apps->WhatsApp = true;
    Engine::ScopedLogMute mute;
    ShareManager::Instance().Share(_image);
    EXPECT_TRUE(Ios::TakeSocialSharesForTesting().empty());
    EXPECT_EQ(BpTest::ReadFile(Shared() / "Message.txt"), _message);
    EXPECT_TRUE(std::filesystem::exists(Shared() / "Image.png"));
}

} // namespace
