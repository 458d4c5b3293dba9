// The game's analytics adapter: the screen that ad events are reported against follows
// the screen changes made while analytics is ready, and only those.
#include "game/presentation/Adapters/BraskLibBlocksAnalytics.h"

#include "Plinth/Modules/AnalyticsSystem/Analytics.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "support/EngineTestContext.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

using BlockPuzzle::BraskLibBlocksAnalytics;
using Plinth::Modules::AnalyticsSystem::Analytics;
using Plinth::Modules::AnalyticsSystem::AppScreen;

TEST(BraskLibBlocksAnalyticsTest, ScreenChangesCountOnlyOnceAnalyticsIsReady) {
    BpTest::EngineTestContext engine;
    auto* analytics = Engine::GameObject::Create("Analytics")->AddComponent<BraskLibBlocksAnalytics>();
    engine.Step();

    // The manager lives for the rest of the process: the not-ready half needs a process
    // where nothing made it yet (ctest runs each case on its own).
    if (Analytics::GetManager() == nullptr) {
        analytics->EventScreenChangeSettings();
        analytics->EventScreenChangeGameResult();
        EXPECT_EQ(analytics->GetLastScreen(), AppScreen::Game) << "nothing changes before analytics is ready";
        Engine::ScopedLogMute mute;
        Analytics::Initialize(nullptr, nullptr, nullptr);
    }
    // The providers are waited for on a thread of the manager's own.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!Analytics::IsReady() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(Analytics::IsReady());

    analytics->EventScreenChangeSettings();
    EXPECT_EQ(analytics->GetLastScreen(), AppScreen::Settings);
    EXPECT_EQ(Analytics::GetCurrentScreen(), AppScreen::Settings);

    // The result screen reports the scoreboard, then the end of the game.
    analytics->EventScreenChangeGameResult();
    EXPECT_EQ(analytics->GetLastScreen(), AppScreen::EndGame);
    EXPECT_EQ(Analytics::GetCurrentScreen(), AppScreen::EndGame);

    analytics->EventScreenChangeGame();
    EXPECT_EQ(analytics->GetLastScreen(), AppScreen::Game);
    EXPECT_EQ(Analytics::GetCurrentScreen(), AppScreen::Game);
    Analytics::Dispose();
}

} // namespace
