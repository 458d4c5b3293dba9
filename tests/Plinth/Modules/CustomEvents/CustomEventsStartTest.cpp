// The custom event modules in the framework's start list.
#include "Plinth/PlinthInitializer.h"

#include "../../PlinthTestSupport.h"
#include "Plinth/AppDeclinations/AppDeclinationManager.h"
#include "Plinth/DataCache.h"
#include "Plinth/Modules/CustomEvents/CustomEventLib.h"
#include "Plinth/Modules/CustomEvents/DefaultFrameworks.h"
#include "Plinth/Modules/Facebook/FacebookManager.h"
#include "Plinth/ThreadManager.h"
#include "platform/engine/GameObject.h"
#include "platform/sdk/firebase/Internal/Worker.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

namespace CustomEventsTest {

using Plinth::ModuleStatus;
using Plinth::PlinthInitializer;
using Plinth::PlinthInitializerDef;
using Plinth::Modules::CustomEvents::CustomEventLib;
using Plinth::Modules::CustomEvents::DefaultFrameworks;

class CustomEventsStartTest : public PlinthTest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Plinth::DataCache::SetStorage(nullptr);
        // Made before Run, so the manager already exists when the start list is worked through.
        Engine::GameObject::Create("declinations")->AddComponent<Plinth::AppDeclinations::AppDeclinationManager>(false);
    }
    void TearDown() override {
        LetStandInsFinish();
        EngineTest::TearDown();
    }

    PlinthInitializer* Run(std::function<void(PlinthInitializer&)> rows) { return RunInitializer(std::move(rows)); }
    // The name is the key of a row in the start list and has to be there, since the result of Find
    // is used at once.
    static ModuleStatus StatusOf(PlinthInitializer& initializer, const char* name) {
        return initializer.GetAllModules().Find(name)->GetStatus();
    }

    PlinthTest::LogCapture _log;
};

TEST_F(CustomEventsStartTest, BothEntriesReportTheModulesOwnStatus) {
    PlinthInitializer* initializer = Run([](PlinthInitializer& i) { i.AddFrameworkModules(); });
    ASSERT_NE(CustomEventLib::Instance(), nullptr);
    EXPECT_TRUE(CustomEventLib::Instance()->IsInited());
    EXPECT_EQ(StatusOf(*initializer, "CustomEventLib"), ModuleStatus::Ready);
    // The library holds the senders object that the other entry made, not one of its own.
    EXPECT_EQ(CustomEventLib::Instance()->GetFrameworks(), DefaultFrameworks::Instance());
    // Compared with the Facebook manager's status instead of a fixed value, because the senders
    // take their status from that manager.
    EXPECT_EQ(StatusOf(*initializer, "DefaultFrameworks"),
              Plinth::Modules::Facebook::FacebookManager::Instance()->GetStatus());
    EXPECT_TRUE(CustomEventLib::HasCustomEventsData());
}

// Without the senders the library does not start, and its entry says so.
TEST_F(CustomEventsStartTest, WithoutTheFrameworksTheLibraryEntryIsAnError) {
    PlinthInitializer* initializer = Run([](PlinthInitializer& i) {
        i.AddFrameworkModules();
        // Added after the framework rows and under the same name, this empty action takes the
        // place of the real one, so the library finds no senders to start with.
        i.AddModule("DefaultFrameworks", [] {});
    });
    EXPECT_EQ(StatusOf(*initializer, "CustomEventLib"), ModuleStatus::Error);
    // The library object exists even when its start fails, so Instance can be used here while the
    // inited flag stays false.
    EXPECT_FALSE(CustomEventLib::Instance()->IsInited());
    EXPECT_FALSE(CustomEventLib::HasCustomEventsData());
}

} // namespace CustomEventsTest
