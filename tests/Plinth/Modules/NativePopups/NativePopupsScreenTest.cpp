// The Android question on the SDL device offscreen: its buttons are drawn where their
// rectangles are, and a click there answers on the main thread after the Java thread's report.
#include "Plinth/Modules/NativePopups/NativePopups.h"
#include "Plinth/Modules/NativePopups/NativePopupsAndroid.h"
#include "Plinth/ThreadManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/sdl/SdlDevice.h"
#include "platform/engine/sdl/SdlEventInjector.h"
#include "platform/engine/ui/ModalDialogView.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/sdk/android/NativeAlert.h"
#include "support/EngineTestContext.h"
#include "support/FramePixels.h"
#include "platform/engine/DrawingTestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace {

using Plinth::Modules::NativePopups::NativePopups;
using namespace std::chrono_literals;
using BpTest::Rgb;

class NativePopupsScreenTest : public ::testing::Test {
protected:
    NativePopupsScreenTest()
        : _engine([](Engine::EngineContextDef& def) {
              def.DeviceName = "sdl";
              def.DeviceSettings.Offscreen = true;
              def.DeviceSettings.Width = 540;
              def.DeviceSettings.Height = 960;
          }) {
        BpTest::AddCamera(5.0f, {0.0f, 0.0f, 128.0f / 255.0f, 1.0f}); // navy behind the dialog
        Plinth::ThreadManager::Create();
        NativePopups::SetInstance(std::make_shared<Plinth::Modules::NativePopups::NativePopupsAndroid>());
    }
    ~NativePopupsScreenTest() override {
        NativePopups::SetInstance(nullptr);
        EXPECT_TRUE(Android::NativeAlert::WaitForReports(5s));
    }

    std::shared_ptr<Engine::TextureData> Frame() {
        _engine.Step();
        return static_cast<Engine::SdlDevice&>(_engine.Context().GetDevice()).CaptureFrame();
    }

    BpTest::EngineTestContext _engine;
    std::vector<std::string> _ran;
};

TEST_F(NativePopupsScreenTest, TheQuestionsButtonIsDrawnAtItsRectangleAndAClickThereAnswersOnTheMainThread) {
    std::thread::id ranOn;
    NativePopups::Question("Exit", "Leave the game?", "Yes", [&] { _ran.push_back("yes"); },
                           "No", [&] {
                               _ran.push_back("no");
                               ranOn = std::this_thread::get_id();
                           });
    auto* view = Engine::FindObjectOfType<Engine::UI::ModalDialogView>();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->GetButton(1), nullptr);
    const std::shared_ptr<Engine::TextureData> frame = Frame();
    ASSERT_TRUE(frame);
    const Engine::Rect no = Engine::UI::GetRectTransform(view->GetButton(1))->GetWorldRect();
    const Engine::Rect yes = Engine::UI::GetRectTransform(view->GetButton(0))->GetWorldRect();
    ASSERT_LT(no.x + no.width, yes.x); // the negative button on the left

    const std::uint32_t button = Rgb(230, 240, 242);
    const std::uint32_t panel = Rgb(250, 250, 247);
    const float middle = no.y + no.height / 2;
    EXPECT_LE(BpTest::ChannelDistance(BpTest::PixelAt(*frame, {no.x + 3, middle}), button), 3);
    EXPECT_LE(BpTest::ChannelDistance(BpTest::PixelAt(*frame, {no.x + no.width - 3, no.y + 3}), button), 3);
    EXPECT_LE(BpTest::ChannelDistance(BpTest::PixelAt(*frame, {no.x - 3, middle}), panel), 3);
    EXPECT_LE(BpTest::ChannelDistance(BpTest::PixelAt(*frame, {no.x + 3, no.y + no.height + 3}), panel), 3);
    // The label in upper case sits in the middle: some pixels there are the label's colour, not the fill.
    bool labelDrawn = false;
    for (float x = no.x + no.width * 0.3f; x < no.x + no.width * 0.7f; x += 1.0f) {
        labelDrawn = labelDrawn || BpTest::ChannelDistance(BpTest::PixelAt(*frame, {x, middle}), button) > 60;
    }
    EXPECT_TRUE(labelDrawn);
    // The dim background over the navy camera: a quarter black.
    EXPECT_LE(BpTest::ChannelDistance(BpTest::PixelAt(*frame, {4, 4}), Rgb(0, 0, 96)), 3);

    const Engine::Vector2 centre{no.x + no.width / 2, middle};
    ASSERT_TRUE(Engine::SdlEventInjector::PushPointer(Engine::PointerPhase::Down, centre));
    _engine.Step();
    ASSERT_TRUE(Engine::SdlEventInjector::PushPointer(Engine::PointerPhase::Up, centre));
    _engine.Step();
    ASSERT_TRUE(Android::NativeAlert::WaitForReports(5s));
    EXPECT_TRUE(_ran.empty()); // reported on the Java thread: waits for the main thread's drain
    _engine.Step();
    EXPECT_EQ(_ran, (std::vector<std::string>{"no"}));
    EXPECT_EQ(ranOn, std::this_thread::get_id());

    // Closed: the frame shows the navy camera where the dialog was.
    EXPECT_LE(BpTest::ChannelDistance(BpTest::PixelAt(*Frame(), centre), Rgb(0, 0, 128)), 3);
}

} // namespace
