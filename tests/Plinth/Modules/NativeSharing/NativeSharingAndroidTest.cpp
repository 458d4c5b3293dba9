/*
 * Checks which Java calls the Android sharing classes make and how Facebook's answers come back.
 * Calls are recorded by the Android side, and a test takes the record and compares it as lines of
 * text. Facebook answers travel further: they are reported on another thread, queued, and handed
 * to the caller's actions by the next engine step, so a test waits for the reports before it
 * steps. The record and the chosen Facebook answer are shared by all tests here, so the fixture
 * empties the one when it starts and resets the other when it ends.
 */
#include "Plinth/Modules/NativeSharing/NativeSharingAndroid.h"

#include "Plinth/Modules/NativeSharing/NativeSharing.h"
#include "Plinth/Modules/NativeSharing/NativeSharingFactory.h"
#include "Plinth/ThreadManager.h"
#include "platform/sdk/android/SocialSharing.h"
#include "support/EngineTestContext.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;
using namespace Plinth::Modules::NativeSharing;

// Turns each call into one line, such as "TwitterSharing.shareImage a.png hi", so a mismatch is
// easy to read. An empty argument would leave a trailing space, so it cannot pass for a missing
// one.
std::vector<std::string> Describe(const std::vector<Android::SocialShareCall>& calls) {
    std::vector<std::string> lines;
    for (const auto& call : calls) {
        std::string line = call.ClassName + "." + call.Method;
        for (const auto& argument : call.Arguments) {
            line += " " + argument;
        }
        lines.push_back(line);
    }
    return lines;
}

class NativeSharingAndroidTest : public ::testing::Test {
protected:
    NativeSharingAndroidTest() {
        Plinth::ThreadManager::Create();
        // Taking the calls empties the record, so calls left by an earlier test are not counted in
        // this one.
        Android::SocialSharing::TakeCallsForTesting();
    }
    ~NativeSharingAndroidTest() override {
        // Waits first, while the engine and the sharing object still exist: members are destroyed
        // only after this body. Error is the answer the next test then starts with.
        EXPECT_TRUE(Android::SocialSharing::WaitForReports(5s));
        Android::SocialSharing::SetFacebookAnswerForTesting(Android::FacebookAnswer::Error);
        NativeSharing::SetInstance(nullptr);
    }

    BpTest::EngineTestContext _engine;
    NativeSharingAndroid _sharing;
};

TEST_F(NativeSharingAndroidTest, EachNetworkCallsItsJavaMethodWithTheArgumentsItKeeps) {
    bool called = false;
    const auto mark = [&] { called = true; };
    _sharing.Twitter()->ShareImage("a.png");
    // An empty text is dropped and gives the same line as the form with no text, while "hi" adds
    // an argument.
    _sharing.Twitter()->ShareImage("a.png", "");
    _sharing.Twitter()->ShareImage("a.png", "hi");
    _sharing.Twitter()->ShareMessage("tweet", mark, mark, mark);
    // Instagram takes a text but does not pass it on, so the expected line ends at "b.png".
    _sharing.Instagram()->ShareImage("b.png", "dropped");
    _sharing.Instagram()->ShareVideo("v.mp4");
    _sharing.WhatsApp()->ShareMessage("wa", mark, mark, mark);
    _sharing.Messenger()->ShareImage("c.png", "msg");
    EXPECT_EQ(Describe(Android::SocialSharing::TakeCallsForTesting()),
              (std::vector<std::string>{"TwitterSharing.shareImage a.png", "TwitterSharing.shareImage a.png",
                                        "TwitterSharing.shareImage a.png hi", "TwitterSharing.shareMessage tweet",
                                        "InstagramSharing.shareImage b.png", "InstagramSharing.shareVideo v.mp4",
                                        "WhatsAppSharing.shareMessage wa", "MessengerSharing.shareImage c.png msg"}));
    EXPECT_THROW(_sharing.WhatsApp()->ShareImage("d.png"), NotImplementedException);
    // A queued action would run in this step, so the flag is read only after it.
    _engine.Step();
    EXPECT_FALSE(called); // these networks report nothing on Android
    EXPECT_EQ(_sharing.Twitter(), _sharing.Twitter()); // made once, kept
}

TEST_F(NativeSharingAndroidTest, EachFacebookShareHearsItsOwnAnswerOnTheMainThread) {
    Android::SocialSharing::SetFacebookAnswerForTesting(Android::FacebookAnswer::Success);
    std::vector<std::string> heard;
    std::thread::id heardOn;
    _sharing.Facebook()->ShareLink(
        "https://example.com/1",
        [&](const std::string& id) {
            heard.push_back("first " + id);
            heardOn = std::this_thread::get_id();
        },
        {}, {});
    // Changed before the first share's report has been waited for. The first share must still hear
    // Success, so its answer has to be fixed when the share is made.
    Android::SocialSharing::SetFacebookAnswerForTesting(Android::FacebookAnswer::Error);
    _sharing.Facebook()->ShareLink(
        "https://example.com/2", [&](const std::string&) { heard.push_back("second success"); }, {},
        [&](const std::string& error) { heard.push_back("second " + error); });
    ASSERT_TRUE(Android::SocialSharing::WaitForReports(5s));
    EXPECT_TRUE(heard.empty()); // queued for the main thread
    _engine.Step();
    // Both actions run in one step, in the order of the shares. The second share's success action
    // stays silent, as its answer was the error.
    EXPECT_EQ(heard, (std::vector<std::string>{"first desktop-post-1",
                                               std::string("second ") + Android::SocialSharing::NotInstalledMessage}));
    EXPECT_EQ(heardOn, std::this_thread::get_id());
}

TEST_F(NativeSharingAndroidTest, TheFactoryGivesAndroidItsNetworks) {
    // The fixture leaves the platform at the engine context's default, and Facebook being present
    // shows that the factory took the Android networks.
    NativeSharing::SetInstance(NativeSharingFactory::CreateImplementation());
    EXPECT_NE(NativeSharing::Facebook(), nullptr);
    EXPECT_NE(NativeSharing::Messenger(), nullptr);
}

} // namespace
