// Native sharing on iOS over the stand-ins of the iOS functions: what each network hands
// the iOS side, what it leaves in the shared folder, and how results come back.
#include "Plinth/Modules/NativeSharing/NativeSharingIos.h"

#include "Plinth/Modules/NativeSharing/NativeSharing.h"
#include "Plinth/Modules/NativeSharing/NativeSharingFactory.h"
#include "Plinth/Modules/NativeSharing/iOS/SocialSharing.h"
#include "Plinth/Serialization/Base64.h"
#include "Plinth/ThreadManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/ImageConversion.h"
#include "platform/engine/Log.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/sdl/SdlImage.h"
#include "platform/sdk/ios/SocialSharingFunctions.h"
#include "support/ClipboardRecordingDevice.h"
#include "support/EngineTestContext.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;
using namespace Plinth::Modules::NativeSharing;

// A 3 by 2 picture with every channel, transparency included, in play.
Engine::TextureData SmallPicture() {
    Engine::TextureData picture;
    picture.Width = 3;
    picture.Height = 2;
    // Six values for 3 times 2 pixels: a change of either side needs a change of this list.
    picture.Pixels = {0xFF0000FFu, 0x00FF00FFu, 0x0000FFFFu, 0x12345678u, 0xFFFFFF00u, 0x80808080u};
    return picture;
}

class NativeSharingIosTest : public ::testing::Test {
protected:
    NativeSharingIosTest() {
        Plinth::ThreadManager::Create();
        // Empties the record of shares, so OnlyShare counts those of this test alone.
        Ios::TakeSocialSharesForTesting();
    }
    ~NativeSharingIosTest() override {
        // Reports come from another thread, so they are waited for while the engine and the
        // sharing object still exist.
        EXPECT_TRUE(Ios::WaitForSocialSharingReports(5s));
        NativeSharing::SetInstance(nullptr);
    }

    /// Writes the small picture as a PNG in the data folder; its path.
    std::string WritePicture(const std::string& name = "picture.png") {
        const auto path = _engine.Folder().Path() / name;
        EXPECT_TRUE(Engine::SavePng(SmallPicture(), path));
        // The path lies in this engine's own folder, and a second call with the same name writes
        // to the same file.
        return path.string();
    }
    std::filesystem::path Shared() const { return _engine.Folder().Path() / "shared"; }
    /// The one share call the stand-in saw since the last take.
    Ios::SocialShareRecord OnlyShare() {
        // Taking also clears the record, so a second call sees only shares made since the first.
        // With no record the count check fails and an empty one is returned, as front() on an
        // empty vector is undefined.
        auto records = Ios::TakeSocialSharesForTesting();
        EXPECT_EQ(records.size(), 1u);
        return records.empty() ? Ios::SocialShareRecord{} : records.front();
    }

    // Has to stay above _engine: members are initialised in the order they are declared, and the
    // lambda given to _engine writes this pointer. Declared below it, the nullptr here would
    // overwrite the device.
    BpTest::ClipboardRecordingDevice* _device = nullptr;
    BpTest::EngineTestContext _engine{[this](Engine::EngineContextDef& def) {
        _device = BpTest::UseClipboardRecordingDevice(def);
        def.Platform = Engine::RuntimePlatform::IPhonePlayer;
    }};
    NativeSharingIos _sharing;
};

// --- the implementation per platform ------------------------------------------------------

struct PlatformCase {
    const char* Name;
    Engine::RuntimePlatform Platform;
    bool HasNetworks; ///< Twitter, WhatsApp, Instagram and Messenger; Facebook never off Android
};

class NativeSharingPlatformTest : public NativeSharingIosTest, public ::testing::WithParamInterface<PlatformCase> {};

TEST_P(NativeSharingPlatformTest, FacebookIsNullOffAndroidAndTheOtherNetworksOnlyOnIos) {
    const PlatformCase& c = GetParam();
    // The fixture starts as an iPhone, so the platform is changed before the factory is asked.
    // _sharing plays no part here: the networks are reached through the facade.
    Engine::Application::SetPlatform(c.Platform);
    NativeSharing::SetInstance(NativeSharingFactory::CreateImplementation());
    EXPECT_EQ(NativeSharing::Facebook(), nullptr);
    // One flag covers four networks, so they have to be present together or absent together.
    EXPECT_EQ(NativeSharing::Twitter() != nullptr, c.HasNetworks);
    EXPECT_EQ(NativeSharing::WhatsApp() != nullptr, c.HasNetworks);
    EXPECT_EQ(NativeSharing::Instagram() != nullptr, c.HasNetworks);
    EXPECT_EQ(NativeSharing::Messenger() != nullptr, c.HasNetworks);
    EXPECT_EQ(NativeSharing::WhatsApp(), NativeSharing::WhatsApp()); // made once, kept
}

// The last argument names each case in the test list. Names must be unique and made of letters and
// digits, or GoogleTest refuses them.
INSTANTIATE_TEST_SUITE_P(Platforms, NativeSharingPlatformTest,
                         ::testing::Values(PlatformCase{"Ios", Engine::RuntimePlatform::IPhonePlayer, true},
                                           PlatformCase{"LinuxDesktop", Engine::RuntimePlatform::LinuxPlayer, false},
                                           PlatformCase{"WindowsEditor", Engine::RuntimePlatform::WindowsEditor, false}),
                         [](const auto& info) { return std::string(info.param.Name); });

// --- Twitter's picture --------------------------------------------------------------------

TEST_F(NativeSharingIosTest, EncodeImageGivesBase64OfAPngWithTheFilesPixels) {
    const std::string text = NativeSharingIos::EncodeImage(WritePicture());
    ASSERT_FALSE(text.empty());
    // Nothing outside the Base64 alphabet may appear, which also rules out line breaks and a
    // "data:" prefix.
    EXPECT_EQ(text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
              std::string::npos);
    const std::string png = Plinth::Serialization::Base64::Decode(text);
    // The eight bytes every PNG starts with. The length is given so that the comparison covers
    // exactly those.
    EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    const auto decoded = Engine::ImageConversion::LoadImage(png);
    ASSERT_NE(decoded, nullptr);
    EXPECT_EQ(decoded->Width, 3);
    EXPECT_EQ(decoded->Height, 2);
    // Compares pixels and not file bytes, since two PNG files of the same picture can differ in
    // their bytes.
    EXPECT_EQ(decoded->Pixels, SmallPicture().Pixels);
}

TEST_F(NativeSharingIosTest, EncodeImageOfWhatIsNoPictureIsEmpty) {
    // The temporary stream is destroyed at the end of this statement, so the text is on disk
    // before EncodeImage opens the file.
    std::ofstream(_engine.Folder().Path() / "notes.txt") << "not a picture";
    // A folder with a picture's name: the path exists and the ending fits, but there is no file to
    // read.
    std::filesystem::create_directory(_engine.Folder().Path() / "folder.png");
    Engine::ScopedLogMute mute;
    for (const std::string name : {"missing.png", "notes.txt", "folder.png"}) {
        EXPECT_EQ(NativeSharingIos::EncodeImage((_engine.Folder().Path() / name).string()), "") << name;
    }
    EXPECT_EQ(NativeSharingIos::EncodeImage(""), "");
}

struct TwitterImageCase {
    const char* Name;
    // Picks the form of ShareImage that takes only a path. Message must then be empty, because the
    // test expects it among the arguments in either form.
    bool OneArgument;
    std::string Message;
};

class TwitterImageTest : public NativeSharingIosTest, public ::testing::WithParamInterface<TwitterImageCase> {};

TEST_P(TwitterImageTest, BothFormsPassThePngAsBase64AndTheMessageWithoutCallbacks) {
    const TwitterImageCase& c = GetParam();
    const std::string path = WritePicture();
    // Atomic because the event can be raised on the reporting thread while this one goes on.
    std::atomic<int> posted{0};
    const auto token = iOS::TwitterSharing::OnPostSuccessful.Subscribe([&] { ++posted; });
    if (c.OneArgument) {
        _sharing.Twitter()->ShareImage(path);
    } else {
        _sharing.Twitter()->ShareImage(path, c.Message);
    }
    const Ios::SocialShareRecord share = OnlyShare();
    EXPECT_EQ(share.Function, "Twitter.ShareImage");
    // Encodes the same file again for the expected value, so this shows that the text was passed
    // on unchanged. That the text is a correct picture is the job of the encoding test above.
    EXPECT_EQ(share.Arguments, (std::vector<std::string>{NativeSharingIos::EncodeImage(path), c.Message}));
    EXPECT_EQ(share.Files, (std::vector<std::string>{"Message.txt", "Image.png"}));
    EXPECT_EQ(BpTest::ReadFile(Shared() / "Message.txt"), c.Message);
    const auto left = Engine::LoadPng(Shared() / "Image.png");
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(left->Pixels, SmallPicture().Pixels);

    ASSERT_TRUE(Ios::WaitForSocialSharingReports(5s));
    // Read after the wait: one share raises the event exactly once.
    EXPECT_EQ(posted.load(), 1); // reported through the event alone
}

INSTANTIATE_TEST_SUITE_P(Forms, TwitterImageTest,
                         ::testing::Values(TwitterImageCase{"PathAlone", true, ""},
                                           TwitterImageCase{"PathAndEmptyMessage", false, ""},
                                           TwitterImageCase{"PathAndMessage", false, "Beat my score"}),
                         [](const auto& info) { return std::string(info.param.Name); });

// Twitter's picture is encoded before the iOS function is called, so an unreadable file stops the
// share early: no call is recorded and the shared folder is not even made. WhatsApp and Instagram
// differ, as they still make the call and report a failure.
TEST_F(NativeSharingIosTest, TwitterDoesNotShareAPictureItCannotRead) {
    Engine::ScopedLogMute mute;
    _sharing.Twitter()->ShareImage((_engine.Folder().Path() / "missing.png").string(), "text");
    EXPECT_TRUE(Ios::TakeSocialSharesForTesting().empty());
    EXPECT_FALSE(std::filesystem::exists(Shared()));
}

// --- what iOS does not offer --------------------------------------------------------------

std::string ThrownMessage(const std::function<void()>& call) {
    try {
        call();
    } catch (const NotImplementedException& error) {
        return error.what();
    }
    // Matches none of the expected messages, so a call that returns normally fails the comparison
    // with a readable text. Any other type of exception passes through and fails the test by
    // itself.
    return "nothing thrown";
}

TEST_F(NativeSharingIosTest, MessengerPicturesAndInstagramVideosAreNotImplemented) {
    const std::string path = WritePicture();
    const std::string messenger = "Sharing images to Messenger is not available on iOS";
    EXPECT_EQ(ThrownMessage([&] { _sharing.Messenger()->ShareImage(path); }), messenger);
    EXPECT_EQ(ThrownMessage([&] { _sharing.Messenger()->ShareImage(path, "with text"); }), messenger);
    EXPECT_EQ(ThrownMessage([&] { _sharing.Instagram()->ShareVideo("clip.mp4"); }),
              "Sharing a video to Instagram is not implemented on iOS");
    // The three calls threw before anything reached the iOS side.
    EXPECT_TRUE(Ios::TakeSocialSharesForTesting().empty());
}

// --- results ------------------------------------------------------------------------------

TEST_F(NativeSharingIosTest, MessengerLeavesTheMessageAndNeverReports) {
    int reports = 0;
    // One counter serves all three actions, so a report of any kind would show.
    const auto count = [&] { ++reports; };
    _sharing.Messenger()->ShareMessage("Play with me", count, count, count);
    const Ios::SocialShareRecord share = OnlyShare();
    EXPECT_EQ(share.Function, "Messenger.ShareMessage");
    EXPECT_EQ(share.Arguments, std::vector<std::string>{"Play with me"});
    EXPECT_EQ(BpTest::ReadFile(Shared() / "Message.txt"), "Play with me");
    // The message also goes to the clipboard, once.
    EXPECT_EQ(_device->Texts, std::vector<std::string>{"Play with me"});
    ASSERT_TRUE(Ios::WaitForSocialSharingReports(5s));
    // Waiting covers a report made on another thread, and the steps cover one queued for the main
    // thread. Only after both does a count of 0 mean that none came.
    _engine.Step(3);
    EXPECT_EQ(reports, 0);
}

TEST_F(NativeSharingIosTest, AMessageShareReportsOnceFromTheIosThreadAndDropsTheOtherActions) {
    // Filled without a lock on the reporting thread, so it may be read only after the wait for
    // reports has returned.
    std::vector<std::string> heard;
    std::thread::id heardOn;
    _sharing.WhatsApp()->ShareMessage(
        "Come play",
        [&] {
            heard.push_back("success");
            heardOn = std::this_thread::get_id();
        },
        [&] { heard.push_back("cancel"); }, [&] { heard.push_back("failure"); });
    EXPECT_EQ(OnlyShare().Function, "WhatsApp.ShareMessage");
    EXPECT_EQ(BpTest::ReadFile(Shared() / "Message.txt"), "Come play");
    // A share of text alone leaves no picture beside the message.
    EXPECT_FALSE(std::filesystem::exists(Shared() / "Image.png"));
    ASSERT_TRUE(Ios::WaitForSocialSharingReports(5s));
    EXPECT_EQ(heard, std::vector<std::string>{"success"});
    EXPECT_NE(heardOn, std::this_thread::get_id()); // nothing here moves it to the main thread

    // Called directly on this thread. The first report used up the whole set of actions, so the
    // failure action given above is not run and the list keeps its one entry.
    iOS::WhatsAppSharing::PostFailedImpl(); // a stray report finds no actions left
    EXPECT_EQ(heard, std::vector<std::string>{"success"});
}

struct PictureShareCase {
    const char* Name;
    // Makes the share on the fixture's object with the path the test gives, so one test body can
    // serve both networks.
    std::function<void(NativeSharingIos&, const std::string& path)> Share;
    std::string Function;
    std::string Message; ///< what Message.txt holds
};

class PictureShareTest : public NativeSharingIosTest, public ::testing::WithParamInterface<PictureShareCase> {
protected:
    // Returns a copy made under the lock, so the caller can compare it while the reporting thread
    // adds more.
    std::vector<std::string> Heard() {
        std::lock_guard lock(_mutex);
        return _heard;
    }
    void Hear(const char* what) {
        std::lock_guard lock(_mutex);
        _heard.emplace_back(what);
    }
    std::mutex _mutex;
    std::vector<std::string> _heard;
    // Declared last and so destroyed first: the subscriptions go before the list and the mutex
    // their handlers use.
    std::vector<Engine::Subscription> _tokens;
};

TEST_P(PictureShareTest, ThePictureOfTheFileIsLeftAndAnUnreadableOneIsReportedAsFailed) {
    const PictureShareCase& c = GetParam();
    // Success and failure of both networks are listened to in every case, so an event raised on
    // the wrong network would add an entry and fail the comparison.
    _tokens.push_back(iOS::WhatsAppSharing::OnPostSuccessful.Subscribe([this] { Hear("whatsapp success"); }));
    _tokens.push_back(iOS::WhatsAppSharing::OnPostFailed.Subscribe([this] { Hear("whatsapp failure"); }));
    _tokens.push_back(iOS::InstagramSharing::OnPostSuccessful.Subscribe([this] { Hear("instagram success"); }));
    _tokens.push_back(iOS::InstagramSharing::OnPostFailed.Subscribe([this] { Hear("instagram failure"); }));
    // "WhatsApp.ShareImage" has its dot at index 8, so the first 8 characters give "WhatsApp" and
    // the prefix becomes "whatsapp".
    const std::string network = c.Function.substr(0, c.Function.find('.'));
    const std::string prefix = network == "WhatsApp" ? "whatsapp" : "instagram";

    c.Share(_sharing, WritePicture());
    const Ios::SocialShareRecord share = OnlyShare();
    EXPECT_EQ(share.Function, c.Function);
    // Message.txt is listed even for WhatsApp, whose message is empty.
    EXPECT_EQ(share.Files, (std::vector<std::string>{"Message.txt", "Image.png"}));
    EXPECT_EQ(BpTest::ReadFile(Shared() / "Message.txt"), c.Message);
    ASSERT_TRUE(Ios::WaitForSocialSharingReports(5s));
    EXPECT_EQ(Heard(), std::vector<std::string>{prefix + " success"});

    // A path that is no picture: reported, and what the last share left stays.
    std::ofstream(_engine.Folder().Path() / "script.sh") << "#!/bin/sh\necho run\n";
    {
        Engine::ScopedLogMute mute;
        c.Share(_sharing, (_engine.Folder().Path() / "script.sh").string());
    }
    // The call is still recorded, but with no files: this is how an unreadable picture becomes a
    // failure report instead of silence.
    EXPECT_TRUE(OnlyShare().Files.empty());
    EXPECT_TRUE(std::filesystem::exists(Shared() / "Image.png"));
    ASSERT_TRUE(Ios::WaitForSocialSharingReports(5s));
    // The list is not cleared between the two shares, so it holds exactly one success and then one
    // failure.
    EXPECT_EQ(Heard(), (std::vector<std::string>{prefix + " success", prefix + " failure"}));
}

INSTANTIATE_TEST_SUITE_P(
    Networks, PictureShareTest,
    ::testing::Values(PictureShareCase{"WhatsApp",
                                       [](NativeSharingIos& s, const std::string& path) { s.WhatsApp()->ShareImage(path); },
                                       "WhatsApp.ShareImage", ""},
                      PictureShareCase{"InstagramKeepsTheMessage",
                                       [](NativeSharingIos& s, const std::string& path) {
                                           s.Instagram()->ShareImage(path, "My board");
                                       },
                                       "Instagram.ShareImage", "My board"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(IosPostResultsTest, EachEntryPointRaisesOnlyItsOwnNetworksEventAndOnlyForSubscribers) {
    // Nobody listening and no share in flight: harmless.
    iOS::TwitterSharing::PostSuccessfulImpl();
    // These calls pass if they simply return: no subscriber has to exist and no share has to be
    // waiting.
    iOS::InstagramSharing::PostCanceledImpl();

    std::vector<std::string> heard;
    // The tags give network and result: "+" for success, "~" for canceled and "-" for failed.
    Engine::Subscription success = iOS::TwitterSharing::OnPostSuccessful.Subscribe([&] { heard.push_back("tw+"); });
    Engine::Subscription cancel = iOS::TwitterSharing::OnPostCanceled.Subscribe([&] { heard.push_back("tw~"); });
    Engine::Subscription failed = iOS::InstagramSharing::OnPostFailed.Subscribe([&] { heard.push_back("ig-"); });
    iOS::TwitterSharing::PostCanceledImpl();
    iOS::TwitterSharing::PostFailedImpl();   // no subscriber on Twitter's failure
    iOS::WhatsAppSharing::PostFailedImpl();  // nor on WhatsApp's
    iOS::InstagramSharing::PostFailedImpl();
    iOS::TwitterSharing::PostSuccessfulImpl();
    // Five calls give three entries, as two of the failures have no subscriber. The order is that
    // of the calls, and there is no wait or step, so the handlers run inside the calls themselves.
    EXPECT_EQ(heard, (std::vector<std::string>{"tw~", "ig-", "tw+"}));

    // Ends this subscription alone. The same call that added "tw+" now adds nothing, and the size
    // stays at 3.
    success.Reset();
    iOS::TwitterSharing::PostSuccessfulImpl();
    EXPECT_EQ(heard.size(), 3u);
}

} // namespace
