/*
 * Drives the start-up sequence with fake modules and recorded steps. A test hands rows to Start(),
 * which adds the initializer to a new object; unless told otherwise, waking collects the rows and
 * runs the synchronous ones, raises OnInitialized, runs the asynchronous ones and raises
 * OnAsyncInitialized. Steps append their names to _steps, so order and omissions can be read from
 * one list, while the log and the Crashlytics entries show what was reported. Where a step has to
 * wait, the tests step frames and finish the fake module by hand.
 */
#include "Plinth/PlinthInitializer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "Plinth/AppDeclinations/AppDeclinationManager.h"
#include "Plinth/Debug.h"
#include "Plinth/Exceptions.h"
#include "Plinth/Module.h"
#include "Plinth/Modules/Firebase/FirebaseModule.h"
#include "Plinth/Modules/RemoteConfig/IRemoteConfigSystem.h"
#include "Plinth/PlinthConfig.h"
#include "PlinthTestSupport.h"
#include "platform/engine/GameObject.h"
#include "platform/sdk/firebase/Crashlytics.h"

namespace Plinth::Tests {

// A module row's object: accepts outside status unless told to keep its own.
class FakeModule : public Module<FakeModule> {
public:
    // Decides whether the start-up may write its result into this module (false) or has to leave
    // the module's own status alone (true).
    bool KeepsOwnStatus = false;
    bool UseInternalStatus() const override { return KeepsOwnStatus; }
    void SetOwnStatus(ModuleStatus status) { SetStatus(status); }
};

// Recognised by the start-up as the Firebase module; finishes when the test says so.
class FakeFirebase : public Modules::Firebase::FirebaseModule {
public:
    // Begin() is called from the module's step and Finish() from the test, and the start-up has to
    // wait for the time between them.
    void Begin() { SetStatus(ModuleStatus::Initializing); }
    void Finish(ModuleStatus status) { SetStatus(status); }
};

// Recognised by the start-up as the remote configuration; its first fetch ends on demand.
class FakeRemoteConfig : public Module<FakeRemoteConfig>, public Modules::RemoteConfig::IRemoteConfigSystem {
public:
    bool UseInternalStatus() const override { return true; }
    void Begin() { SetStatus(ModuleStatus::Initializing); }
    // The flag and the status are set before the event is raised, so a listener already sees a
    // finished fetch.
    void FinishFetch() {
        _fetchDone = true;
        SetStatus(ModuleStatus::Ready);
        _onConfigReady.Raise();
    }

    Modules::RemoteConfig::ConfigReadyEvent& OnConfigReady() override { return _onConfigReady; }
    // The function is declared by both bases, and this answers for both with the one from Module.
    // Without the qualifier the call would recurse into itself.
    bool IsInitializationFinished() const override { return Module::IsInitializationFinished(); }
    bool IsInitialFetchDone() const override { return _fetchDone; }
    std::vector<std::string> GetKeys() const override { return {}; }
    std::optional<std::string> GetValueString(const std::string&) const override { return std::nullopt; }

private:
    bool _fetchDone = false;
    Modules::RemoteConfig::ConfigReadyEvent _onConfigReady;
};

} // namespace Plinth::Tests

namespace {

using Plinth::ModuleStatus;
using Plinth::PlinthInitializer;
using Plinth::PlinthInitializerDef;
using Plinth::Tests::FakeFirebase;
using Plinth::Tests::FakeModule;
using Plinth::Tests::FakeRemoteConfig;
using ModuleInfo = PlinthInitializer::ModuleInfo;

template <class T>
T* NewComponent(const std::string& name) {
    return Engine::GameObject::Create(name)->AddComponent<T>();
}

class PlinthInitializerTest : public PlinthTest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Has to exist before an initializer collects its rows, because the asynchronous flag is
        // read from it.
        _declinations = NewComponent<Plinth::AppDeclinations::AppDeclinationManager>("declinations");
        // The entries are static and outlast an engine context; clearing them keeps reports of
        // earlier tests out of the checks.
        Firebase::Crashlytics::Clear();
    }

    // Sets both platforms alike, so the outcome does not depend on which of the two settings is
    // read.
    void SetAsynchronousInitialization(bool enabled) {
        _declinations->Android.EnableAsynchronousInitialization = enabled;
        _declinations->IOS.EnableAsynchronousInitialization = enabled;
    }

    /// An initializer with the given rows, started as the scene would start it.
    PlinthInitializer* Start(std::function<void(PlinthInitializer&)> rows, bool initializeOnAwake = true) {
        PlinthInitializerDef def;
        def.InitializeOnAwake = initializeOnAwake;
        def.RegisterModules = std::move(rows);
        // With initializeOnAwake the start-up runs inside AddComponent, up to the first step that
        // has to wait. A log capture must therefore exist before Start(), and the rows get the
        // initializer as a parameter because the caller's pointer is not assigned yet.
        return Engine::GameObject::Create("initializer")->AddComponent<PlinthInitializer>(std::move(def));
    }

    /// A step that records its name (and the frame it ran in).
    std::function<void()> Step(const std::string& name) {
        // The name is copied into the closure, since the step runs after this function has
        // returned.
        return [this, name] { _steps.push_back(name); };
    }

    void Frames(int count = 1) {
        for (int i = 0; i < count; ++i) {
            Context().StepFrame();
        }
    }

    static bool Logged(const PlinthTest::LogCapture& log, const std::string& line) { return log.Contains(line); }
    static bool LoggedStarting(const PlinthTest::LogCapture& log, const std::string& name) {
        return log.Contains("InitializeModule " + name);
    }

    // Being a member, it is built before SetUp() runs, so PlinthConfig::Instance() finds it when
    // an initializer wakes.
    Plinth::PlinthConfig _config; // present unless a test says otherwise
    Plinth::AppDeclinations::AppDeclinationManager* _declinations = nullptr;
    std::vector<std::string> _steps;
};

// Order and the asynchronous flag ------------------------------------------------------------

class PlinthInitializerOrderTest : public PlinthInitializerTest, public ::testing::WithParamInterface<bool> {};

TEST_P(PlinthInitializerOrderTest, SynchronousRowsThenTheEventThenAsynchronousRows) {
    const bool asynchronous = GetParam();
    SetAsynchronousInitialization(asynchronous);
    PlinthInitializer* initializer = nullptr;
    bool initializedInListener = false;
    // Kept outside the callback because the events are raised after it has returned, and the
    // listeners must still be subscribed by then.
    std::vector<Engine::Subscription> tokens;

    initializer = Start([&](PlinthInitializer& i) {
        i.AddModule("A", Step("A"));
        // The last argument asks for the asynchronous table. It is a request only: with the
        // platform flag off, the row lands in the synchronous table.
        i.AddModule("B", Step("B"), {}, {}, true);
        i.AddModule("C", Step("C"));
        i.AddModule("D", Step("D"), {}, {}, true);
        tokens.push_back(i.OnInitialized.Subscribe([&] {
            initializedInListener = i.IsInitialized();
            _steps.push_back("OnInitialized");
        }));
        tokens.push_back(i.OnAsyncInitialized.Subscribe([&] { _steps.push_back("OnAsyncInitialized"); }));
    });

    ASSERT_NE(initializer, nullptr);
    if (asynchronous) {
        EXPECT_EQ(initializer->GetModules().GetNames(), (std::vector<std::string>{"A", "C"}));
        EXPECT_EQ(initializer->GetAsynchronousModules().GetNames(), (std::vector<std::string>{"B", "D"}));
        // B was registered before C but runs after it: the asynchronous rows wait until A and C
        // are done and OnInitialized has been raised.
        EXPECT_EQ(_steps, (std::vector<std::string>{"A", "C", "OnInitialized", "B", "D", "OnAsyncInitialized"}));
    } else {
        EXPECT_EQ(initializer->GetModules().GetNames(), (std::vector<std::string>{"A", "B", "C", "D"}));
        // With the flag off the four rows keep their order of registration. OnAsyncInitialized is
        // raised even though its table is empty, so a listener can count on it either way.
        EXPECT_TRUE(initializer->GetAsynchronousModules().empty());
        EXPECT_EQ(_steps, (std::vector<std::string>{"A", "B", "C", "D", "OnInitialized", "OnAsyncInitialized"}));
    }
    EXPECT_EQ(initializer->GetAllModules().GetNames().size(), 4u);
    // The state is set before the event is raised, so a listener that asks IsInitialized() gets
    // true.
    EXPECT_TRUE(initializedInListener);
    EXPECT_TRUE(initializer->IsModulesCollected());
    EXPECT_TRUE(initializer->IsInitialized());
    EXPECT_TRUE(initializer->IsAsyncInitialized());
    for (const auto& info : initializer->GetAllModules()) {
        EXPECT_EQ(info->GetStatus(), ModuleStatus::Ready) << info->Name;
    }
}

INSTANTIATE_TEST_SUITE_P(AsynchronousInitialization, PlinthInitializerOrderTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? std::string("On") : std::string("Off"); });

TEST_F(PlinthInitializerTest, WakingSetsTheFrameRateAndTakesTheConfiguration) {
    // Starts from another value, so that 60 can only come from the waking initializer.
    Engine::Application::SetTargetFrameRate(30);
    PlinthInitializer* initializer = Start([](PlinthInitializer&) {});
    EXPECT_EQ(Engine::Application::GetTargetFrameRate(), 60);
    // Compares addresses: the initializer refers to the existing configuration and does not copy
    // it.
    EXPECT_EQ(initializer->GetPlinthConfig(), &_config);
    EXPECT_TRUE(Firebase::Crashlytics::GetRecentEntries().size() >= 2u);
    // rfind with position 0 can match only at the very start, so this tests for a prefix.
    EXPECT_EQ(Firebase::Crashlytics::GetRecentEntries().front().Text.rfind("Zelk ", 0), 0u);
}

TEST_F(PlinthInitializerTest, WithoutInitializeOnAwakeNothingHappensUntilAsked) {
    PlinthInitializer* initializer = Start([&](PlinthInitializer& i) { i.AddModule("A", Step("A")); }, false);
    // Not even the rows are collected on waking; Initialize() does both, as the step that runs
    // below shows.
    EXPECT_FALSE(initializer->IsModulesCollected());
    Frames(2);
    EXPECT_TRUE(_steps.empty());
    initializer->Initialize();
    EXPECT_EQ(_steps, std::vector<std::string>{"A"});
    EXPECT_TRUE(initializer->IsInitialized());

    initializer->Initialize(); // a second run ends at once
    EXPECT_EQ(_steps, std::vector<std::string>{"A"});
}

// Failures --------------------------------------------------------------------------------

TEST_F(PlinthInitializerTest, AThrowingStepEndsInErrorIsLoggedAndReportedAndStartUpGoesOn) {
    PlinthTest::LogCapture log;
    PlinthInitializer* initializer = Start([&](PlinthInitializer& i) {
        // A row may consist of a name and a step alone, without a module object behind it.
        i.AddModule("Broken", [] { throw std::runtime_error("boom"); });
        i.AddModule("Next", Step("Next"));
    });

    auto broken = initializer->GetModules().Find("Broken");
    ASSERT_NE(broken, nullptr);
    EXPECT_EQ(broken->GetStatus(), ModuleStatus::Error);
    // The record keeps the text of the exception, so the reason can be read after start-up has
    // gone on.
    EXPECT_EQ(broken->GetInitializingExceptionMessage(), "boom");
    EXPECT_EQ(_steps, std::vector<std::string>{"Next"}) << "the next module in the same routine";
    EXPECT_TRUE(initializer->IsInitialized());

    // The type of the exception is logged with "." in place of "::".
    EXPECT_TRUE(Logged(log, "Broken initialization error: boom \n StackTrace std.runtime_error"));
    // Besides the readable line above, the exception itself must be logged as an entry of type
    // Exception.
    const bool exceptionLogged = std::any_of(log.Entries().begin(), log.Entries().end(), [](const auto& entry) {
        return entry.Type == Engine::LogType::Exception && entry.Message.find("boom") != std::string::npos;
    });
    EXPECT_TRUE(exceptionLogged);
    const auto reports = Firebase::Crashlytics::GetRecentEntries();
    const bool reported = std::any_of(reports.begin(), reports.end(), [](const auto& entry) {
        // The report is named after the module and wraps the cause in an
        // InitializeModuleException, so failures can be told apart by module.
        return entry.Kind == Firebase::Crashlytics::EntryKind::Exception && entry.Text == "Broken initialization" &&
               entry.ExceptionType.find("InitializeModuleException") != std::string::npos;
    });
    EXPECT_TRUE(reported);
}

TEST_F(PlinthInitializerTest, AFailedCreationIsAnErrorAndTheModuleIsStillStepped) {
    PlinthTest::LogCapture log;
    PlinthInitializer* initializer = Start([&](PlinthInitializer& i) {
        // The return type has to be spelled out: a lambda that only throws would be deduced to
        // return void and would not fit a creator.
        i.AddModule<FakeModule>("Uncreatable", []() -> FakeModule* { throw std::runtime_error("no object"); },
                                Step("Uncreatable"));
    });
    auto entry = initializer->GetModules().Find("Uncreatable");
    EXPECT_TRUE(Logged(log, "Uncreatable initialization error: no object \n StackTrace std.runtime_error"));
    EXPECT_TRUE(LoggedStarting(log, "Uncreatable")) << "Error is neither Ready nor Disabled";
    EXPECT_EQ(_steps, std::vector<std::string>{"Uncreatable"});
    // The status passes through two stages: the failed creation sets Error, then the step runs all
    // the same and its normal return overwrites it with Ready. The earlier failure is visible only
    // in the log.
    EXPECT_EQ(entry->GetStatus(), ModuleStatus::Ready) << "its step returned normally";
}

TEST_F(PlinthInitializerTest, ADisabledModuleIsNotWaitedForNorMadeReady) {
    PlinthTest::LogCapture log;
    FakeModule* switchedOff = nullptr;
    PlinthInitializer* initializer = Start([&](PlinthInitializer& i) {
        i.AddModule<FakeFirebase>("Firebase", [] { return NewComponent<FakeFirebase>("firebase"); },
                                  [] { throw Plinth::DisableModuleException(); });
        i.AddModule<FakeModule>("SwitchedOff", [&] { return switchedOff = NewComponent<FakeModule>("off"); },
                                [] { throw Plinth::DisableModuleException(); });
        i.AddModule("Next", Step("Next"));
    });
    // This module accepts outside status, so Disabled is written into the object as well as into
    // the record.
    EXPECT_EQ(switchedOff->GetStatus(), ModuleStatus::Disabled);
    EXPECT_EQ(initializer->GetModules().Find("SwitchedOff")->GetStatus(), ModuleStatus::Disabled);
    auto firebase = initializer->GetModules().Find("Firebase");
    // Asks for the recorded status, because GetStatus() would give what the Firebase object
    // reports about itself.
    EXPECT_EQ(firebase->GetInitializingStatus(), ModuleStatus::Disabled);
    EXPECT_EQ(_steps, std::vector<std::string>{"Next"}) << "no wait followed";
    EXPECT_FALSE(Logged(log, "[<b></b>]: <color=#00FFFFFF>Waiting Firebase module being initialized...</color>"));
    // Switching off is not a failure, so no exception is kept.
    EXPECT_EQ(firebase->InitializingException, nullptr);
}

TEST_F(PlinthInitializerTest, ACollectionFailureIsStoredLoggedAndStopsStartUp) {
    PlinthTest::LogCapture log;
    PlinthInitializer* initializer =
        Start([&](PlinthInitializer& i) {
            i.AddModule("A", Step("A"));
            // Thrown after A was registered, to show that a half-filled table is not used.
            throw std::runtime_error("bad table");
        }, false);
    // A direct caller gets the exception itself; it is also stored and logged, which is checked
    // next.
    EXPECT_THROW(initializer->CollectModules(), std::runtime_error);
    ASSERT_NE(initializer->GetException(), nullptr);
    EXPECT_FALSE(initializer->IsModulesCollected());
    EXPECT_TRUE(std::any_of(log.Entries().begin(), log.Entries().end(), [](const auto& entry) {
        return entry.Type == Engine::LogType::Exception && entry.Message.find("bad table") != std::string::npos;
    }));

    // Woken with InitializeOnAwake the same failure stops it before anything is created.
    _context.reset();
    // Runs the whole fixture set-up again, since the new context also needs its own declination
    // manager.
    SetUp();
    // On waking, the exception does not leave AddComponent, which would end this test, so a caller
    // has to look at GetException() instead.
    Start([&](PlinthInitializer& i) {
        i.AddModule("A", Step("A"));
        throw std::runtime_error("bad table");
    });
    // Two frames give a routine started by mistake the chance to run A.
    Frames(2);
    EXPECT_TRUE(_steps.empty());
}

TEST_F(PlinthInitializerTest, TheRealTableNeedsTheAppConfiguration) {
    PlinthTest::LogCapture log;
    Engine::Destroy(_declinations->GetGameObject());
    // The destruction has taken effect once a frame has been stepped, so the manager is gone
    // before the table is built.
    Frames();
    // An empty callback makes CollectModules() use the built-in table instead of rows from the
    // test.
    PlinthInitializer* initializer = Start({}, false);
    EXPECT_THROW(initializer->CollectModules(), std::runtime_error);
    EXPECT_NE(initializer->GetException(), nullptr);
}

// Uses no fixture, because the fixture owns a PlinthConfig and this test needs a run without one.
// It therefore builds its own engine context.
TEST(PlinthInitializerWithoutConfig, AMissingConfigurationIsOnlyLogged) {
    // Declared before the context, so the folder is removed only after the engine that uses it has
    // been shut down.
    BpTest::TempFolder folder("bp-plinth");
    Engine::EngineContextDef def;
    def.DataFolder = folder.Path();
    def.DeviceName = "null";
    def.Prefs = Engine::PrefsStorage::Memory;
    Engine::EngineContext context(std::move(def));
    ASSERT_EQ(Plinth::PlinthConfig::Instance(), nullptr);
    Engine::GameObject::Create("declinations")->AddComponent<Plinth::AppDeclinations::AppDeclinationManager>(false);

    PlinthTest::LogCapture log;
    bool ran = false;
    PlinthInitializerDef initializerDef;
    initializerDef.RegisterModules = [&](PlinthInitializer& i) { i.AddModule("A", [&] { ran = true; }); };
    auto* initializer =
        Engine::GameObject::Create("initializer")->AddComponent<PlinthInitializer>(std::move(initializerDef));
    EXPECT_TRUE(log.Contains("No config file for Plinth was found in Resources"));
    EXPECT_EQ(initializer->GetPlinthConfig(), nullptr);
    // The missing configuration costs a log line and leaves a null pointer, but the rows still
    // run.
    EXPECT_TRUE(ran);
}

// Waits -------------------------------------------------------------------------------------

TEST_F(PlinthInitializerTest, TheFirebaseStepWaitsFrameByFrameUntilFirebaseHasFinished) {
    PlinthTest::LogCapture log;
    FakeFirebase* firebase = nullptr;
    PlinthInitializer* initializer = Start([&](PlinthInitializer& i) {
        // The creator stores the pointer and returns it in one expression, so both the step and
        // the test can reach the object.
        i.AddModule<FakeFirebase>("Firebase", [&] { return firebase = NewComponent<FakeFirebase>("firebase"); },
                                  [&] { firebase->Begin(); });
        i.AddModule("Next", Step("Next"));
    });
    EXPECT_TRUE(Logged(log, "[<b></b>]: <color=#00FFFFFF>Waiting Firebase module being initialized...</color>"));
    Frames(5);
    // The wait holds back the rest of the routine: Next is in the same table and may not start
    // while Firebase is Initializing.
    EXPECT_TRUE(_steps.empty());
    EXPECT_FALSE(initializer->IsInitialized());

    // Firebase keeps its own status: the start-up shows what it reports, even after the step.
    firebase->Finish(ModuleStatus::Error);
    Frames();
    EXPECT_TRUE(Logged(log, "[<b></b>]: <color=#00FFFFFF>Firebase module initialization finished</color>"));
    EXPECT_EQ(_steps, std::vector<std::string>{"Next"});
    auto entry = initializer->GetModules().Find("Firebase");
    // Two views of one entry: the record says Ready because the step returned normally, while
    // GetStatus() asks the module first and so shows Error.
    EXPECT_EQ(entry->GetInitializingStatus(), ModuleStatus::Ready);
    EXPECT_EQ(entry->GetStatus(), ModuleStatus::Error);
    EXPECT_EQ(firebase->GetStatus(), ModuleStatus::Error) << "the record is not pushed into it";
}

TEST_F(PlinthInitializerTest, TheRemoteConfigStepWaitsForTheFirstFetch) {
    PlinthTest::LogCapture log;
    SetAsynchronousInitialization(true);
    FakeRemoteConfig* remoteConfig = nullptr;
    PlinthInitializer* initializer = Start([&](PlinthInitializer& i) {
        // The row is recognised by its module type. Its step merely begins the fetch and returns,
        // and the start-up then waits before it takes the next asynchronous row.
        i.AddModule<FakeRemoteConfig>("RemoteConfigSystem",
                                      [&] { return remoteConfig = NewComponent<FakeRemoteConfig>("remote"); },
                                      [&] { remoteConfig->Begin(); }, {}, true);
        i.AddModule("After", Step("After"), {}, {}, true);
        i.AddModule("Sync", Step("Sync"));
    });
    EXPECT_TRUE(initializer->IsInitialized()) << "the asynchronous table does not hold up OnInitialized";
    EXPECT_TRUE(Logged(log, "Waiting Remote config being initializing..."));
    Frames(5);
    // Sync ran although it was registered last, while After stays behind the fetch in the
    // asynchronous table.
    EXPECT_EQ(_steps, std::vector<std::string>{"Sync"});
    EXPECT_FALSE(initializer->IsAsyncInitialized());

    remoteConfig->FinishFetch();
    // One frame is enough for the suspended routine to notice the finished fetch and run the
    // remaining row.
    Frames();
    EXPECT_TRUE(Logged(log, "Remote Config initialization finished"));
    EXPECT_EQ(_steps, (std::vector<std::string>{"Sync", "After"}));
    EXPECT_TRUE(initializer->IsAsyncInitialized());
}

// Statuses ----------------------------------------------------------------------------------

class PlinthInitializerSkipTest : public PlinthInitializerTest, public ::testing::WithParamInterface<ModuleStatus> {};

// Covers modules that were settled before start-up reached them: the step must not run, and no
// starting line is logged.
TEST_P(PlinthInitializerSkipTest, AnEntryAlreadyReadyOrDisabledIsSkippedSilently) {
    PlinthTest::LogCapture log;
    FakeModule* module = NewComponent<FakeModule>("preset");
    module->SetOwnStatus(GetParam());
    Start([&](PlinthInitializer& i) {
        // The third argument is the status provider. It hands out an existing module, so the entry
        // is Ready or Disabled before its turn comes.
        i.AddModule("Preset", Step("Preset"), [module]() -> Plinth::IModuleStatus* { return module; });
        i.AddModule("Next", Step("Next"));
    });
    EXPECT_EQ(_steps, std::vector<std::string>{"Next"});
    EXPECT_FALSE(LoggedStarting(log, "Preset"));
    // Shows that the skip moves on to the next row instead of ending the routine.
    EXPECT_TRUE(LoggedStarting(log, "Next"));
}

INSTANTIATE_TEST_SUITE_P(Statuses, PlinthInitializerSkipTest,
                         ::testing::Values(ModuleStatus::Ready, ModuleStatus::Disabled),
                         [](const auto& info) { return Plinth::ToString(info.param); });

TEST_F(PlinthInitializerTest, AModuleThatTakesOutsideStatusIsMarkedReadyWhenItsStepReturns) {
    FakeModule* created = nullptr;
    ModuleStatus duringStep = ModuleStatus::WaitingInitialization;
    PlinthInitializer* initializer = Start([&](PlinthInitializer& i) {
        i.AddModule<FakeModule>("Fake", [&] { return created = NewComponent<FakeModule>("fake"); },
                                [&] { duringStep = created->GetStatus(); });
    });
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(duringStep, ModuleStatus::WaitingInitialization)
        << "no provider existed when Initializing was recorded";
    // By the time the step returned the object had been created, so this status could be written
    // into it.
    EXPECT_EQ(created->GetStatus(), ModuleStatus::Ready);
    EXPECT_EQ(initializer->GetModules().Find("Fake")->GetStatus(), ModuleStatus::Ready);
}

TEST_F(PlinthInitializerTest, ModuleInfoReadsTheProviderAndPushesOnlyToModulesThatAcceptIt) {
    FakeModule* outside = NewComponent<FakeModule>("outside");
    FakeModule* own = NewComponent<FakeModule>("own");
    own->KeepsOwnStatus = true;
    own->SetOwnStatus(ModuleStatus::Warning);

    ModuleInfo record;
    // Without a provider there is nothing to ask, and GetStatus() falls back to the recorded
    // value.
    EXPECT_FALSE(record.GetStatusFromProvider().has_value());
    record.SetInitializingStatus(ModuleStatus::Initializing);
    EXPECT_EQ(record.GetStatus(), ModuleStatus::Initializing);

    ModuleInfo pushed;
    pushed.StatusProvider = [outside]() -> Plinth::IModuleStatus* { return outside; };
    pushed.SetInitializingStatus(ModuleStatus::Error);
    // SetInitializingStatus() writes through the provider, so the module shows Error without
    // having set it.
    EXPECT_EQ(outside->GetStatus(), ModuleStatus::Error);

    ModuleInfo kept;
    kept.StatusProvider = [own]() -> Plinth::IModuleStatus* { return own; };
    // A module that keeps its own status is passed over without an exception. The record turns
    // Ready while GetStatus() still gives the module's Warning, so the two may differ for good.
    EXPECT_NO_THROW(kept.SetInitializingStatus(ModuleStatus::Ready));
    EXPECT_EQ(kept.GetInitializingStatus(), ModuleStatus::Ready);
    EXPECT_EQ(kept.GetStatus(), ModuleStatus::Warning);

    ModuleInfo absent;
    absent.StatusProvider = []() -> Plinth::IModuleStatus* { return nullptr; };
    absent.SetInitializingStatus(ModuleStatus::Disabled);
    EXPECT_EQ(absent.GetStatus(), ModuleStatus::Disabled) << "a provider that returns nothing falls back";
}

// Registration ------------------------------------------------------------------------------

TEST_F(PlinthInitializerTest, ReRegisteringANameReplacesTheEntryInPlace) {
    PlinthInitializer* initializer = Start([&](PlinthInitializer& i) {
        i.AddModule("A", Step("A"));
        i.AddModule("B", Step("old B"));
        i.AddModule("C", Step("C"));
        // The second B takes over the slot of the first one, so it runs between A and C and "old
        // B" never runs. A row can thus be replaced without disturbing what depends on its
        // position.
        i.AddModule("B", Step("new B"));
    });
    EXPECT_EQ(initializer->GetModules().GetNames(), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(_steps, (std::vector<std::string>{"A", "new B", "C"}));
}

TEST_F(PlinthInitializerTest, AddModuleAtTheBeginningIgnoresThePlatformFlagAndKnownNames) {
    SetAsynchronousInitialization(false);
    PlinthInitializer* initializer = Start(
        [&](PlinthInitializer& i) {
            i.AddModule("A", Step("A"));
            i.AddModule("B", Step("B"), {}, {}, true); // the flag is off: synchronous
        },
        false);
    // Collected by hand, so that rows can be put in front before Initialize() runs them.
    initializer->CollectModules();
    // Goes to the asynchronous table although the platform flag is off: this method takes its last
    // argument literally, unlike AddModule, which put B into the synchronous one.
    initializer->AddModuleAtTheBeginning<FakeModule>("First", {}, Step("First"), true);
    initializer->AddModuleAtTheBeginning<FakeModule>("Zero", {}, Step("Zero"), false);
    // B is known already, so the call changes nothing: B keeps its step and place and is not added
    // to the asynchronous table, though the call asks for that one.
    initializer->AddModuleAtTheBeginning<FakeModule>("B", {}, Step("other B"), true);

    EXPECT_EQ(initializer->GetModules().GetNames(), (std::vector<std::string>{"Zero", "A", "B"}));
    EXPECT_EQ(initializer->GetAsynchronousModules().GetNames(), std::vector<std::string>{"First"});
    // The combined view lists the synchronous rows first and then the asynchronous ones, the order
    // in which they run.
    EXPECT_EQ(initializer->GetAllModules().GetNames(), (std::vector<std::string>{"Zero", "A", "B", "First"}));
    initializer->Initialize();
    // Initialize() works on the tables as they are; collecting again would have lost Zero and
    // First, which the callback does not register.
    EXPECT_EQ(_steps, (std::vector<std::string>{"Zero", "A", "B", "First"}));
}

} // namespace
