// The app's first scene brings the framework up to both readiness events on the null device.
#include "app/FrameworkBootstrap.h"

#include "support/EngineTestContext.h"
#include "Plinth/PlinthInitializer.h"
#include "platform/engine/Log.h"
#include "platform/sdk/firebase/Internal/Worker.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace {

TEST(FrameworkBootstrapTest, StartUpReachesBothEventsAndLogsEveryModuleStatus) {
    BpTest::EngineTestContext engine;
    Engine::ClearRecentLogEntries();
    App::StartFramework();
    auto* initializer = Plinth::PlinthInitializer::Instance();
    ASSERT_NE(initializer, nullptr);

    // Firebase's stand-in ends its tasks on a worker thread; the deadline only bounds a fault.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!initializer->IsAsyncInitialized() && std::chrono::steady_clock::now() < deadline) {
        Firebase::Internal::Worker::WaitIdle(std::chrono::milliseconds(50));
        engine.Step(1);
    }
    ASSERT_TRUE(initializer->IsInitialized());
    ASSERT_TRUE(initializer->IsAsyncInitialized());

    int statusLines = 0;
    for (const auto& entry : Engine::GetRecentLogEntries()) {
        if (entry.Category == "app" && entry.Message.rfind("  ", 0) == 0) {
            ++statusLines;
        }
    }
    EXPECT_EQ(statusLines, static_cast<int>(initializer->GetAllModules().size()));
    Firebase::Internal::Worker::WaitIdle(std::chrono::seconds(5));
    engine.Step(2);
}

} // namespace
