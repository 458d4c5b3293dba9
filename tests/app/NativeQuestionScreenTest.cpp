// A native question over the running game, as the legal screen asks it before withdrawing
// the targeted-ads consent, with the English dictionary's texts, on the SDL device
// offscreen: the game behind is dimmed by a quarter, each button is drawn where its
// rectangle says, and a tap on one answers it and takes the dialog away.
#include "app/AppLaunchSupport.h"

#include "Plinth/Modules/Consent/ConsentManager.h"
#include "Plinth/Modules/Consent/ConsentUiUtility.h"
#include "Plinth/Modules/Consent/IWithdrawableConsentProvider.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/sdl/SdlEventInjector.h"
#include "platform/engine/ui/ModalDialogView.h"
#include "platform/sdk/android/NativeAlert.h"
#include "support/FramePixels.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;

// The dialog's own colours: its buttons and its panel.
const std::uint32_t ButtonFill = BpTest::Rgb(230, 240, 242);
const std::uint32_t PanelFill = BpTest::Rgb(250, 250, 247);

/// `colour` under the dialog's background: black at a quarter over it.
std::uint32_t Dimmed(std::uint32_t colour) {
    auto channel = [colour](int shift) {
        return static_cast<int>(std::lround(static_cast<double>((colour >> shift) & 0xFFu) * 0.75));
    };
    return BpTest::Rgb(channel(24), channel(16), channel(8));
}

TEST(NativeQuestionScreenTest, TheQuestionDimsTheGameHasItsButtonsAtTheirRectanglesAndATapAnswersIt) {
    Engine::ScopedLogMute mute;
    BpTest::TempFolder folder("bp-question-screen");
    AppTest::AcceptTermsInAnEarlierLaunch(folder);
    std::vector<std::string> args = AppTest::OffscreenArgs(folder, 120);
    args.insert(args.end(), {"--country", "US"});
    const App::AppOptions options = AppTest::ParseOptions(folder, args);
    {
        App::StartedGame game(options);
        game.GetContext().RunFrames(options.Frames);
        ASSERT_EQ(Engine::SceneManager::GetActiveScene().Name, "Main");
        using Plinth::Modules::Consent::ConsentManager;
        ASSERT_TRUE(ConsentManager::TargetedAds().IsConsentGiven()) << "the opt-out country's first launch";
        const auto before = AppTest::CaptureFrame(game);
        ASSERT_TRUE(before);

        int kept = 0;
        Plinth::Modules::Consent::ConsentUiUtility::PromptForConsentChange(false, [&] { ++kept; });
        game.GetContext().RunFrames(2);
        auto* dialog = Engine::FindObjectOfType<Engine::UI::ModalDialogView>();
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(dialog->IsShown());
        // Held by handle: once answered, the alert's dialog goes with its object.
        const Engine::Handle<Engine::UI::ModalDialogView> shown(dialog);
        const Engine::UI::ModalDialogContent& content = dialog->GetContent();
        EXPECT_EQ(content.Title, "Withdraw consent?");
        EXPECT_EQ(content.Message,
                  "Without your consent you will still see ads, but they will not be personalised for you.");
        ASSERT_EQ(content.Buttons.size(), 2u);
        const auto after = AppTest::CaptureFrame(game);
        ASSERT_TRUE(after);

        // The game behind, everywhere outside the panel, is a quarter darker than it was.
        // (The top corners are taken under the header, whose palm leaves sway there.)
        const Engine::Rect panel = AppTest::ScreenRect(dialog->GetPanel());
        const float w = static_cast<float>(after->Width);
        const float h = static_cast<float>(after->Height);
        const float top = h * 0.8f;
        for (Engine::Vector2 point : {Engine::Vector2{8, 8}, Engine::Vector2{w - 8, 8}, Engine::Vector2{8, top},
                                      Engine::Vector2{w - 8, top}, Engine::Vector2{w / 2, panel.y - 6},
                                      Engine::Vector2{w / 2, panel.y + panel.height + 6}}) {
            EXPECT_LE(BpTest::ChannelDistance(BpTest::PixelAt(*after, point), Dimmed(BpTest::PixelAt(*before, point))), 3)
                << "at " << point.x << ", " << point.y;
        }

        // Each button's fill from edge to edge of its rectangle, the panel around it, its
        // caption in the middle.
        int keep = -1;
        for (int i = 0; i < 2; ++i) {
            const std::string& label = content.Buttons[static_cast<std::size_t>(i)];
            keep = label == "Keep" ? i : keep;
            EXPECT_TRUE(label == "Keep" || label == "Withdraw") << label;
            Engine::GameObject* button = dialog->GetButton(i);
            ASSERT_NE(button, nullptr);
            const Engine::Rect r = AppTest::ScreenRect(button);
            constexpr float Margin = 8.0f;
            const float rowY = r.y + r.height * 0.2f;
            const auto row = BpTest::SpanNear(*after, {r.x - Margin, rowY}, {r.x + r.width + Margin, rowY}, ButtonFill, 3);
            ASSERT_TRUE(row) << label;
            EXPECT_NEAR(row->first, Margin, 2.0f) << label << ": left edge";
            EXPECT_NEAR(row->second, Margin + r.width, 2.0f) << label << ": right edge";
            const float columnX = r.x + 3.0f;
            const auto column =
                BpTest::SpanNear(*after, {columnX, r.y - Margin}, {columnX, r.y + r.height + Margin}, ButtonFill, 3);
            ASSERT_TRUE(column) << label;
            EXPECT_NEAR(column->first, Margin, 2.0f) << label << ": bottom edge";
            EXPECT_NEAR(column->second, Margin + r.height, 2.0f) << label << ": top edge";
            EXPECT_LE(BpTest::ChannelDistance(BpTest::PixelAt(*after, {r.x + r.width / 2, r.y - 3}), PanelFill), 3)
                << label << ": the panel below it";
            const float middle = r.y + r.height / 2;
            EXPECT_LT(BpTest::ShareNear(*after, {r.x + r.width * 0.25f, middle}, {r.x + r.width * 0.75f, middle},
                                        ButtonFill, 60),
                      0.98)
                << label << ": its caption is drawn";
        }
        ASSERT_GE(keep, 0);

        // The player keeps the consent: a tap on Keep.
        const Engine::Vector2 centre = AppTest::Centre(AppTest::ScreenRect(dialog->GetButton(keep)));
        ASSERT_TRUE(Engine::SdlEventInjector::PushPointer(Engine::PointerPhase::Down, centre));
        game.GetContext().RunFrames(1);
        ASSERT_TRUE(Engine::SdlEventInjector::PushPointer(Engine::PointerPhase::Up, centre));
        game.GetContext().RunFrames(1);
        ASSERT_TRUE(Android::NativeAlert::WaitForReports(5s));
        game.GetContext().RunFrames(2); // the Java thread's report is taken on the main thread
        EXPECT_EQ(kept, 1);
        EXPECT_TRUE(ConsentManager::TargetedAds().IsConsentGiven());
        EXPECT_TRUE(!shown.IsValid() || !shown->IsShown());
        const auto closed = AppTest::CaptureFrame(game);
        EXPECT_LE(BpTest::ChannelDistance(BpTest::PixelAt(*closed, {8, 8}), BpTest::PixelAt(*before, {8, 8})), 3)
            << "the dim is gone";
        Engine::Application::NotifyQuitting();
    }
    AppTest::WaitForWorkers();
}

} // namespace
