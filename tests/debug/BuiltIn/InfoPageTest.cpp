// The Info page through the real menu: the start-up lamp, the device and build report, the
// token and its buttons on a debug device and hidden elsewhere, and the profiler switch.
#include "BuiltInPagesTestSupport.h"

#include "Plinth/PlinthInitializer.h"
#include "debug/Pages/BuiltIn/StartupReport.h"
#include "debug/Pages/InfoPage.h"
#include "platform/engine/DesktopServices.h"
#include "platform/engine/ObjectTemplates.h"
#include "platform/engine/ui/Image.h"

#include "debug/Console/TestersAddress.h"

#include <gtest/gtest.h>

namespace {

using namespace BuiltInPagesTest;
using Plinth::PlinthInitializer;
using Plinth::Debugging::InfoPage;

Engine::Color LampOf(InfoPage* page) {
    auto* lamp = Find<StateControl>(*page, "Modules State:");
    return lamp != nullptr ? lamp->state.Get()->GetColor() : Engine::Color::Clear();
}

TEST(InfoPageTest, TheLampFollowsTheStartUp) {
    PagesFixture pages;
    InfoPage* page = pages.Show<InfoPage>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(LampOf(page), Plinth::Debugging::Pages::StartupWarningColour) << "no initializer";

    Plinth::PlinthInitializerDef def;
    def.InitializeOnAwake = false;
    def.RegisterModules = [](PlinthInitializer& initializer) { initializer.AddModule("One", [] {}); };
    auto* initializer = Engine::GameObject::Create("initializer")->AddComponent<PlinthInitializer>(std::move(def));
    pages.Step();
    EXPECT_EQ(LampOf(page), Plinth::Debugging::Pages::StartupWarningColour) << "not started";
    initializer->Initialize();
    for (int frame = 0; frame < 100 && !initializer->IsAsyncInitialized(); ++frame) {
        pages.Step();
    }
    pages.Step();
    EXPECT_EQ(LampOf(page), Engine::Color::Green());
}

TEST(InfoPageTest, TheReportNamesTheAppTheBuildAndTheDevice) {
    PagesFixture pages(true, [](Engine::EngineContextDef& def) {
        def.Application.CompanyName = "Acme";
        def.Application.DeviceModel = "Pixel Test";
    });
    const std::string report = InfoPage::GetDeviceReport();
    for (const char* part : {"Company Name : ", "Acme", "BuildGUID: ", "Build Number: ", "Device Model: ",
                             "Pixel Test", "Engine Version: ", "Os version : "}) {
        EXPECT_NE(report.find(part), std::string::npos) << part << " in " << report;
    }
    EXPECT_EQ(report.rfind("<color=#C3C3C3FF>", 0), 0u) << "the whole report is grey";
}

TEST(InfoPageTest, OnADebugDeviceTheTokenShowsAndItsButtonsMailAndLogIt) {
    Lines lines;
    PagesFixture pages;
    InfoPage* page = pages.Show<InfoPage>();
    pages.Step();
    std::string tokenLine;
    for (Control* control : page->GetControls()) {
        if (ValueOf(control).find("Firebase Token ID") != std::string::npos) {
            tokenLine = ValueOf(control);
            EXPECT_TRUE(control->GetGameObject()->IsActiveSelf());
        }
    }
    EXPECT_NE(tokenLine.find("None"), std::string::npos) << "no Firebase module: " << tokenLine;

    ASSERT_TRUE(Press(*page, "Email Token"));
    ASSERT_EQ(pages.Device().Links.size(), 1u);
    EXPECT_EQ(pages.Device().Links[0].rfind("mailto:" + Engine::ExternalUrl::EscapeForMailLink(Plinth::Modules::InGameConsole::TestersEmail), 0), 0u)
        << pages.Device().Links[0];
    EXPECT_NE(pages.Device().Links[0].find("subject=Token"), std::string::npos);
    ASSERT_TRUE(Press(*page, "Log Token"));
    EXPECT_EQ(lines.CountWith("Firebase Token Id: None"), 1);
}

TEST(InfoPageTest, ElsewhereOnlyTheInfoTabOpensAndItKeepsTheTokenToItself) {
    Lines lines;
    PagesFixture pages(false);
    pages.CreateMenu(true);
    pages.Step();
    pages.Menu().OpenMenu();
    pages.Step();
    ASSERT_TRUE(pages.Menu().IsOpened());
    auto* page = dynamic_cast<InfoPage*>(pages.Menu().GetSelectedPage());
    ASSERT_NE(page, nullptr) << "the Info page is the one a release device sees";
    int visibleTabs = 0;
    for (const auto& tab : pages.Menu().GetTabs()) {
        visibleTabs += tab.Get()->GetGameObject()->IsActiveSelf() ? 1 : 0;
    }
    EXPECT_EQ(visibleTabs, 1);
    for (const char* hidden : {"Email Token", "Log Token"}) {
        auto* button = Find<ButtonControl>(*page, hidden);
        ASSERT_NE(button, nullptr);
        EXPECT_FALSE(button->GetGameObject()->IsActiveSelf()) << hidden;
    }
    for (Control* control : page->GetControls()) {
        EXPECT_EQ(ValueOf(control).find("Firebase Token ID"), std::string::npos);
    }
    page->LogToken();
    page->EmailToken();
    EXPECT_EQ(lines.CountWith("Firebase Token Id"), 0);
    EXPECT_TRUE(pages.Device().Links.empty());
}

TEST(InfoPageTest, TheProfilerSwitchMakesAndDestroysTheMonitorFromItsTemplate) {
    Lines lines;
    PagesFixture pages;
    InfoPage* page = pages.Show<InfoPage>();
    auto* profiler = Find<ToggleControl>(*page, "Profiler");
    ASSERT_NE(profiler, nullptr);
    EXPECT_FALSE(profiler->Toggle.Get()->IsOn());

    Engine::ObjectTemplates::Register(InfoPage::MonitorTemplatePath, {}); // the framework's own monitor taken away
    profiler->Toggle.Get()->SetIsOn(true);
    EXPECT_EQ(page->GetMonitorObject(), nullptr) << "no monitor registered";
    EXPECT_EQ(lines.CountWith("no frame-rate monitor"), 1);
    profiler->Toggle.Get()->SetIsOn(false);

    int built = 0;
    Engine::ObjectTemplates::Register(InfoPage::MonitorTemplatePath, [&built](Engine::GameObject* parent) {
        ++built;
        return Engine::GameObject::Create("Monitor", parent);
    });
    profiler->Toggle.Get()->SetIsOn(true);
    Engine::GameObject* monitor = page->GetMonitorObject();
    ASSERT_NE(monitor, nullptr);
    const Engine::Handle<Engine::GameObject> held(monitor);
    profiler->Toggle.Get()->SetIsOn(false);
    pages.Step();
    EXPECT_FALSE(held.IsValid()) << "switched off, the monitor is gone";
    profiler->Toggle.Get()->SetIsOn(true);
    EXPECT_EQ(built, 2);
    Engine::ObjectTemplates::Register(InfoPage::MonitorTemplatePath, {});
}

} // namespace
