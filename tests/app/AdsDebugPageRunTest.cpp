// The ads page in the real app on a debug device, offscreen: once the ads are up over the
// mediation stand-in, a tester opens the menu on the "Ads" tab and reads the mediation's
// state, switches to the footer view and shows the banner from there, and turns the timer
// overlay on to see the units' timers over the game. With BP_DEBUGMENU_PNG set to a
// folder, the frames are written there to look at.
#include "DebugMenuRunSupport.h"

#include "Plinth/ModuleStatus.h"
#include "Plinth/Modules/Advertisement/Ads.h"
#include "Plinth/Modules/Advertisement/Mediation/TimerDebugger.h"
#include "debug/DebugMenuControls.h"
#include "debug/DebugMenuPage.h"
#include "debug/DebugMenuSystem.h"
#include "debug/DebugMenuTab.h"
#include "debug/Pages/Ads/AdsDebugPage.h"
#include "debug/Pages/Ads/GeneralAdsDebugPageData.h"
#include "platform/engine/Log.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"
#include "platform/sdk/mediation/MediationStandIn.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace Ads = Plinth::Modules::Advertisement;
using Mediation::MediationStandIn;
using Plinth::Debugging::ButtonControl;
using Plinth::Debugging::DebugMenuSystem;
using Plinth::Debugging::TextControl;

bool RunUntil(App::StartedGame& game, const std::function<bool()>& done, int maxFrames = 900) {
    for (int frame = 0; frame < maxFrames; ++frame) {
        if (done()) {
            return true;
        }
        MediationStandIn::WaitIdle(std::chrono::milliseconds(500));
        game.GetContext().RunFrames(1);
    }
    return done();
}

TEST(AdsDebugPageRunTest, ATesterReadsTheAdsStateShowsTheFooterAndTurnsTheTimersOn) {
    Engine::ScopedLogMute mute;
    BpTest::TempFolder folder("bp-ads-page");
    std::ofstream(folder.Path() / "ads_mediation.json") << R"({"load_latency_ms":0,"init_latency_ms":0})";
    AppTest::AcceptTermsInAnEarlierLaunch(folder);
    std::vector<std::string> args = AppTest::OffscreenArgs(folder, 1);
    args.insert(args.end(), {"--debug-device", "--window", "540x960"});
    App::StartedGame game(AppTest::ParseOptions(folder, args));
    ASSERT_TRUE(RunUntil(game, [] {
        const Ads::Ads* ads = Ads::Ads::UnsafeInstance();
        return ads != nullptr && ads->GetStatus() == Plinth::ModuleStatus::Ready && Ads::Ads::Footer()->IsAvailable();
    })) << "the ads never got ready";

    DebugMenuSystem& menu = DebugMenuSystem::Instance();
    ASSERT_TRUE(menu.IsCreated()) << "a debug device has the menu";
    menu.OpenMenu();
    Plinth::Debugging::DebugMenuTab* adsTab = DebugMenuTest::FindTab("Ads");
    ASSERT_NE(adsTab, nullptr) << "no Ads tab";
    adsTab->Toggle.Get()->SetIsOn(true); // the tester's tap on the tab
    game.GetContext().RunFrames(3);
    auto* page = dynamic_cast<Ads::DebugPages::AdsDebugPage*>(menu.GetSelectedPage());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(menu.Title.Get()->GetText(), "Ads");
    AppTest::SaveMenuFrame(game, "debugmenu-ads-general");

    // The general view's mediation text names the stand-in's library and SDK.
    bool namesTheMediation = false;
    for (Plinth::Debugging::Control* control : page->GetControls()) {
        auto* text = dynamic_cast<TextControl*>(control);
        if (text != nullptr && text->ValueText.Get()->GetText().find("ImplementationVersion ") != std::string::npos) {
            namesTheMediation = true;
        }
    }
    EXPECT_TRUE(namesTheMediation);

    DebugMenuTest::Find<ButtonControl>(*page, "Show Footer Data")->Button.Get()->OnClick.Raise();
    game.GetContext().RunFrames(1);
    DebugMenuTest::Find<ButtonControl>(*page, "Show Footer")->Button.Get()->OnClick.Raise();
    ASSERT_TRUE(RunUntil(game, [] { return MediationStandIn::IsBannerShown(Mediation::AdFormat::Footer); }, 300));
    game.GetContext().RunFrames(2);
    AppTest::SaveMenuFrame(game, "debugmenu-ads-footer");
    EXPECT_NE(DebugMenuTest::Find<TextControl>(*page, "Current Ad Unit Ids")->ValueText.Get()->GetText().find("<b>ID of Footer</b> "),
              std::string::npos);

    DebugMenuTest::Find<ButtonControl>(*page, "Show General Ads Data")->Button.Get()->OnClick.Raise();
    game.GetContext().RunFrames(1);
    DebugMenuTest::Find<Plinth::Debugging::ToggleControl>(*page, "Show Ad Timers")->Toggle.Get()->SetIsOn(true);
    menu.CloseMenu();
    game.GetContext().RunFrames(3);
    Ads::Mediation::TimerDebugger* overlay = page->GetGeneralView()->GetTimerDebugger();
    ASSERT_NE(overlay, nullptr);
    const std::string timers = overlay->GetText()->GetText();
    EXPECT_NE(timers.find("<b>AdmobFooter</b>"), std::string::npos) << timers;
    EXPECT_NE(timers.find("<b>AdmobInterstitial</b>"), std::string::npos) << timers;
    AppTest::SaveMenuFrame(game, "debugmenu-ads-timers");
    MediationStandIn::WaitIdle();
    AppTest::WaitForWorkers();
}

} // namespace
