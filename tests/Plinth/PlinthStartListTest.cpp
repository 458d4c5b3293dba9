// The framework's own start list, run on the null device.
#include "Plinth/PlinthInitializer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <iostream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Plinth/AppDeclinations/AppDeclinationManager.h"
#include "Plinth/Modules/Advertisement/Ads.h"
#include "Plinth/Modules/AppRating/IAppRating.h"
#include "Plinth/Modules/CrossPromo/CrossPromo.h"
#include "Plinth/Modules/CrossPromo/CrossPromoAssetDatabase.h"
#include "Plinth/Modules/NativeLogger/INativeLogger.h"
#include "Plinth/Modules/NativePopups/INativePopups.h"
#include "Plinth/Modules/NativeSharing/INativeSharing.h"
#include "Plinth/Modules/RemoteConfig/RemoteConfigSystem.h"
#include "Plinth/PlinthConfig.h"
#include "Plinth/ServiceLocator.h"
#include "PlinthTestSupport.h"
#include "platform/engine/GameObject.h"
#include "platform/sdk/firebase/Internal/Worker.h"
#include "Plinth/ThreadManager.h"

namespace {

using Plinth::ModuleStatus;
using Plinth::PlinthInitializer;
using Plinth::PlinthInitializerDef;

// Names as the modules register them, in start order, 24 in all. The test compares whole lists, so
// adding, renaming or moving a framework module means editing this list to match.
const std::vector<std::string> StartOrder = {
    "Firebase",       "ThreadManager", "RemoteConfigSystem", "ANRWatchCat", "OnlineTime",        "NativePopups",
    "NativeSharing",  "Native logger", "FileCache",          "WebResources", "AppRating",        "AppsFlyer",
    "FacebookManager", "DefaultFrameworks", "Analytics",     "LocalNotifications", "DataCloud",  "Inventory",
    "Sharing",        "CrossPromo",    "ATT",                "CustomEventLib", "Ads",            "AiLogger"};
// Modules that leave the synchronous list when asynchronous initialization is on: 19 names then
// stay and 5 are deferred. The order here does not matter, since the expected lists are built by
// walking StartOrder.
const std::vector<std::string> AsynchronousNames = {"RemoteConfigSystem", "AppsFlyer", "Sharing", "CrossPromo", "Ads"};

bool IsAsynchronous(const std::string& name) {
    return std::find(AsynchronousNames.begin(), AsynchronousNames.end(), name) != AsynchronousNames.end();
}

class PlinthStartListTest : public PlinthTest::EngineTest {
protected:
    // The base call comes first because it creates the engine context that the objects made here
    // live in.
    void SetUp() override {
        EngineTest::SetUp();
        _declinations = Engine::GameObject::Create("declinations")
                            ->AddComponent<Plinth::AppDeclinations::AppDeclinationManager>(false);
        Plinth::Modules::CrossPromo::GameEntry other;
        other.Id = "com.zelk.other";
        other.IconName = "other";
        other.TrackId = "1";
        other.AppName = "Other Game";
        auto database = std::make_shared<Plinth::Modules::CrossPromo::CrossPromoAssetDatabase>(
            std::vector<Plinth::Modules::CrossPromo::GameEntry>{other});
        // This single entry is what the tests later count: GetEntries() has size 1 once
        // cross-promotion is built from the database, and is empty before that.
        _config.CrossPromo.AndroidDatabase = database;
    }

    void TearDown() override {
        // Must run before the base TearDown, because it steps frames through Context(), and the
        // base call destroys that context.
        LetStandInsFinish();
        EngineTest::TearDown();
    }

    // The rows run inside AddComponent, so whatever they capture by reference must already exist
    // when Start is called. With no argument, RegisterModules is left an empty function.
    PlinthInitializer* Start(std::function<void(PlinthInitializer&)> rows = {}) {
        PlinthInitializerDef def;
        def.RegisterModules = std::move(rows);
        return Engine::GameObject::Create("initializer")->AddComponent<PlinthInitializer>(std::move(def));
    }

    // The SDK stand-ins end their tasks on a worker thread, so frames are stepped until the
    // condition holds; the deadline only bounds a fault.
    bool StepUntil(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        // The condition is tested before the deadline, so one that already holds returns true
        // without stepping a frame. The deadline uses the steady clock, which stepping engine
        // frames does not move.
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            Context().StepFrame();
            std::this_thread::yield();
        }
        return true;
    }

    Plinth::PlinthConfig _config;
    Plinth::AppDeclinations::AppDeclinationManager* _declinations = nullptr;
};

// Runs the same body with asynchronous initialization off and on; the parameter is that flag.
class PlinthStartListRunTest : public PlinthStartListTest, public ::testing::WithParamInterface<bool> {};

TEST_P(PlinthStartListRunTest, EveryModuleStartsInOrderOnTheNullDevice) {
    const bool asynchronous = GetParam();
    // Set before Start, because the split into two module lists is already checked before the
    // first frame is stepped.
    _declinations->Android.EnableAsynchronousInitialization = asynchronous;
    _declinations->Android.NotificationTitle = "notification_title"; // as the app's asset; notifications need one
    int initializedEvents = 0;
    int asyncInitializedEvents = 0;
    // Declared outside the lambda so the subscriptions outlast registration, and after the
    // counters so they are destroyed before the integers their handlers write to.
    Engine::Subscription a;
    Engine::Subscription b;
    PlinthInitializer* initializer = Start([&](PlinthInitializer& i) {
        // Subscribing inside the rows puts the handlers in place before any module starts, so an
        // event raised early in start-up is counted too.
        a = i.OnInitialized.Subscribe([&] { ++initializedEvents; });
        b = i.OnAsyncInitialized.Subscribe([&] { ++asyncInitializedEvents; });
        i.AddFrameworkModules();
    });
    ASSERT_NE(initializer, nullptr);
    PlinthTest::LogCapture log; // a fetch may time out on the fast-stepped engine clock

    std::vector<std::string> synchronous;
    std::vector<std::string> deferred;
    for (const auto& name : StartOrder) {
        (asynchronous && IsAsynchronous(name) ? deferred : synchronous).push_back(name);
    }
    // With the flag off, all 24 names are expected here and the deferred list is expected to be
    // empty. The relative order from StartOrder is kept in both lists.
    EXPECT_EQ(initializer->GetModules().GetNames(), synchronous);
    EXPECT_EQ(initializer->GetAsynchronousModules().GetNames(), deferred);

    // Fatal on timeout, since the checks below make sense only after start-up has ended. The
    // asynchronous event is expected once in both runs, even when nothing was deferred.
    ASSERT_TRUE(StepUntil([&] { return initializer->IsAsyncInitialized(); }));
    EXPECT_TRUE(initializer->IsInitialized());
    EXPECT_EQ(initializedEvents, 1);
    EXPECT_EQ(asyncInitializedEvents, 1);
    EXPECT_EQ(initializer->GetException(), nullptr);
    // The ads module reports its own status: Ready once the mediation stand-in (on its own
    // thread, after its real-time latency) has started and the units are made.
    EXPECT_TRUE(StepUntil([] {
        // The instance may still be null while waiting. A failed status ends the wait as well; the
        // loop below decides whether the status is acceptable.
        const auto* ads = Plinth::Modules::Advertisement::Ads::UnsafeInstance();
        return ads != nullptr && ads->GetStatus() != ModuleStatus::Initializing;
    }));

    for (const auto& info : initializer->GetAllModules()) {
        const ModuleStatus status = info->GetStatus();
        // The provider is optional, and calling an empty one would throw, so it is tested first.
        const std::string message = info->ModuleMessageProvider ? info->ModuleMessageProvider() : std::string();
        std::cout << "  " << info->Name << ": " << Plinth::ToString(status) << (message.empty() ? "" : " (")
                  << message << (message.empty() ? "" : ")")
                  << (info->InitializingException ? " - " + info->GetInitializingExceptionMessage() : "") << "\n";
        // Warning counts as started. The check is not fatal, so one run prints and judges every
        // module even when an early one fails.
        EXPECT_TRUE(status == ModuleStatus::Ready || status == ModuleStatus::Warning)
            << info->Name << " is " << Plinth::ToString(status);
    }
    EXPECT_NE(Plinth::ServiceLocator<Plinth::Modules::NativePopups::INativePopups>::Instance(), nullptr);
    EXPECT_NE(Plinth::ServiceLocator<Plinth::Modules::NativeSharing::INativeSharing>::Instance(), nullptr);
    EXPECT_NE(Plinth::ServiceLocator<Plinth::Modules::NativeLogger::INativeLogger>::Instance(), nullptr);
    EXPECT_NE(Plinth::ServiceLocator<Plinth::Modules::AppRating::IAppRating>::Instance(), nullptr);
    // Fatal, unlike the checks above, because the next line dereferences the instance.
    ASSERT_NE(Plinth::Modules::CrossPromo::CrossPromo::Instance(), nullptr);
    EXPECT_EQ(Plinth::Modules::CrossPromo::CrossPromo::Instance()->GetEntries().size(), 1u);
}

// Bool() yields false and then true, so the test names end in /Off and /On.
INSTANTIATE_TEST_SUITE_P(AsynchronousInitialization, PlinthStartListRunTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? std::string("On") : std::string("Off"); });

// Without the wait on remote configuration (its row replaced by a bare creation), the
// cross-promotion step finds the first fetch not done and builds on the ready event.
TEST_F(PlinthStartListTest, CrossPromotionIsBuiltOnTheReadyEventWhenTheFetchIsNotDone) {
    using Plinth::Modules::RemoteConfig::RemoteConfigSystem;
    PlinthInitializer* initializer = Start([](PlinthInitializer& i) {
        i.AddFrameworkModules();
        // Registering a name that is already listed replaces its row, so this call has to follow
        // AddFrameworkModules.
        i.AddModule("RemoteConfigSystem", [] { RemoteConfigSystem::CreateInstance(); });
    });
    ASSERT_TRUE(StepUntil([&] { return initializer->IsAsyncInitialized(); }));

    auto* crossPromo = Plinth::Modules::CrossPromo::CrossPromo::Instance();
    ASSERT_NE(crossPromo, nullptr);
    EXPECT_EQ(initializer->GetAllModules().Find("CrossPromo")->GetStatus(), ModuleStatus::Ready)
        << "marked Ready as soon as its step returned";
    // Ready says only that the step returned; the entries are still missing until the event is
    // raised.
    EXPECT_TRUE(crossPromo->GetEntries().empty());

    // Raised by hand, so the result does not depend on when a fetch ends.
    RemoteConfigSystem::Instance()->OnConfigReady().Raise();
    EXPECT_EQ(crossPromo->GetEntries().size(), 1u);
    // A handler that ran again and appended its entry would give 2 here.
    RemoteConfigSystem::Instance()->OnConfigReady().Raise(); // once only
    EXPECT_EQ(crossPromo->GetEntries().size(), 1u);
}

} // namespace
