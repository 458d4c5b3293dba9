// A tester's run on a debug device (--debug-device), offscreen: the framework starts as a
// launch does, the menu opens from the settings screen's hidden way in, and each of the
// framework's own pages shows the live state of the run's modules. With BP_DEBUGMENU_PNG set
// to a folder, each page's frame is written there to look at.
#include "DebugMenuRunSupport.h"

#include "Plinth/PlinthInitializer.h"
#include "debug/DebugMenuControls.h"
#include "debug/DebugMenuPage.h"
#include "debug/DebugMenuSystem.h"
#include "platform/engine/Log.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using Plinth::Debugging::Control;
using Plinth::Debugging::DebugMenuSystem;
using Plinth::Debugging::StateControl;
using Plinth::Debugging::TextControl;

// Every text the page shows now: labels and values, one after the other.
std::string PageText(Plinth::Debugging::DebugMenuPage* page) {
    // Controls that aren't TextControl, such as buttons and lamps, are passed over and add
    // nothing. A row labelled "A" with the value "B" becomes "A | B" and a line break, so a search
    // that spans label and value has to include the separator.
    std::string all;
    for (Control* control : page->GetControls()) {
        if (auto* text = dynamic_cast<TextControl*>(control)) {
            all += text->LabelText.Get()->GetText() + " | " + text->ValueText.Get()->GetText() + "\n";
        }
    }
    return all;
}

// Name ends up in the gtest case name and in the PNG file names, so it must be unique in the suite
// and keep to letters, digits and underscores.
struct RunCase {
    const char* Name;
    bool Tablet;
};

class BuiltInDebugPagesRunTest : public ::testing::TestWithParam<RunCase> {
protected:
    // gtest calls this once the test body has returned, so the local game is already destroyed,
    // while _folder lives until the fixture goes. Workers are therefore waited for before their
    // folder disappears.
    void TearDown() override { AppTest::WaitForWorkers(); }
    BpTest::TempFolder _folder{"bp-debugpages"};
};

TEST_P(BuiltInDebugPagesRunTest, EveryFrameworkPageShowsTheRunsLiveState) {
    Engine::ScopedLogMute mute;
    // The folder is prepared before StartedGame is built, because the launch takes its options
    // from that same folder.
    AppTest::AcceptTermsInAnEarlierLaunch(_folder);
    AppTest::NoAds(_folder);
    std::vector<std::string> args = AppTest::OffscreenArgs(_folder, 1);
    args.emplace_back("--debug-device");
    if (GetParam().Tablet) {
        args.emplace_back("--tablet");
    }
    App::StartedGame game(AppTest::ParseOptions(_folder, args));
    // Waits for the asynchronous half of the start-up too, since the lamps checked on the Info
    // page must be green by then. The instance may still be null in the first frames, hence the
    // null check.
    ASSERT_TRUE(AppTest::RunUntil(game, [] {
        auto* initializer = Plinth::PlinthInitializer::Instance();
        return initializer != nullptr && initializer->IsAsyncInitialized();
    }));
    DebugMenuSystem& menu = DebugMenuSystem::Instance();
    ASSERT_TRUE(menu.IsCreated()) << "a debug device has the menu from the load on";
    menu.OpenMenuWithProductionSecurity();
    game.GetContext().RunFrames(2);
    ASSERT_TRUE(menu.IsOpened()) << "the first tap opens it on a debug device";

    std::map<std::string, std::string> shown;
    for (int index = 0; index < static_cast<int>(menu.GetPages().size()); ++index) {
        Plinth::Debugging::DebugMenuPage* page = menu.GetPage(index);
        const std::string title = page->GetPageTitle();
        // The page is selected and given three frames before its text is read, so what lands in
        // the map is what the page shows while it is open.
        menu.OnTabSelected(index);
        game.GetContext().RunFrames(3);
        // Keyed by title, so the checks after the loop don't depend on the order of the pages.
        shown[title] = PageText(page);
        AppTest::SaveMenuFrame(game, "page-" + std::string(GetParam().Name) + "-" + page->GetPageTypeName());
        if (title == "Info") {
            for (Control* control : page->GetControls()) {
                // Other kinds of control give null here and are skipped; each StateControl that is
                // found must be green.
                if (auto* lamp = dynamic_cast<StateControl*>(control)) {
                    EXPECT_EQ(lamp->state.Get()->GetColor(), Engine::Color::Green()) << "start-up done";
                }
            }
        }
    }
    // The map's operator[] gives an empty string for a title that no page had, so a search that
    // must find something fails with a message and doesn't crash.
    EXPECT_NE(shown["Main"].find("Status: "), std::string::npos);
    EXPECT_NE(shown["Main"].find("Firebase - "), std::string::npos) << shown["Main"];
    EXPECT_EQ(shown["Main"].find("Modules haven't been"), std::string::npos) << shown["Main"];
    EXPECT_NE(shown["Info"].find("Firebase Token ID"), std::string::npos) << "a debug device sees its token";
    EXPECT_NE(shown["Info"].find("Company Name "), std::string::npos);
    // The expected id is asked of the engine at run time, so the check holds on whichever machine
    // runs the test.
    EXPECT_NE(shown["QA Device"].find(Engine::Application::GetDeviceUniqueIdentifier()), std::string::npos);
    EXPECT_NE(shown["Localization"].find("Controller language: English"), std::string::npos) << shown["Localization"];
    EXPECT_EQ(shown["File Cache"].find("FileCache is NULL"), std::string::npos) << shown["File Cache"];
    EXPECT_NE(shown["Dependency Manager"].find("SDL2"), std::string::npos);
    EXPECT_NE(shown["Safe Area"].find("Notch Data"), std::string::npos);
    Engine::Application::NotifyQuitting();
}

// The cases run as Devices/BuiltInDebugPagesRunTest with the suffixes /phone and /tablet, each
// with its own fixture and temporary folder.
INSTANTIATE_TEST_SUITE_P(Devices, BuiltInDebugPagesRunTest,
                         ::testing::Values(RunCase{"phone", false}, RunCase{"tablet", true}),
                         [](const ::testing::TestParamInfo<RunCase>& info) { return std::string(info.param.Name); });

} // namespace
