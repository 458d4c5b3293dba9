#pragma once
// Shared by the Firebase, remote-configuration and debug-device tests: a fixture with its
// own engine context and data folder, the main-thread queue, and the process-wide settings
// of the stand-in SDKs put back to their defaults before and after each test.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "Plinth/AppDeclinations/BuildOptions.h"
#include "Plinth/Modules/DebugMenuConfig/DebugMenuRemoteConfig.h"
#include "Plinth/Modules/Firebase/FirebaseAPIMock.h"
#include "Plinth/Modules/Firebase/FirebaseModule.h"
#include "Plinth/Modules/RemoteConfig/RemoteConfigDefaults.h"
#include "Plinth/Modules/RemoteConfig/RemoteConfigSystem.h"
#include "Plinth/ThreadManager.h"
#include "Plinth/PlinthTestSupport.h"
#include "platform/sdk/android/PackageManager.h"
#include "platform/sdk/firebase/Analytics.h"
#include "platform/sdk/firebase/Crashlytics.h"
#include "platform/sdk/firebase/Internal/Worker.h"
#include "platform/sdk/firebase/RemoteConfig.h"
#include "platform/sdk/firebase/RemoteConfigSource.h"
#include "support/EngineTestContext.h"

namespace FirebaseTest {

using Plinth::Modules::Firebase::FirebaseAPIMock;
using Plinth::Modules::Firebase::FirebaseModule;
using Plinth::Modules::RemoteConfig::RemoteConfigDefaults;
using Plinth::Modules::RemoteConfig::RemoteConfigSystem;

/// The stand-ins' process-wide switches, at their defaults.
inline void ResetStandIns() {
    ::Firebase::RemoteConfigSource::Set("");
    ::Firebase::RemoteConfig::FirebaseRemoteConfig::SetStandInSettings({});
    ::Firebase::FirebaseApp::SetDependencyStatusForTesting(::Firebase::DependencyStatus::Available);
    ::Firebase::Analytics::FirebaseAnalytics::ResetForTesting();
    ::Firebase::Crashlytics::Clear();
    Android::PackageManager::SetInstalledPackagesForTesting({});
    Plinth::AppDeclinations::BuildOptions::GetBuildOptions().clear();
    RemoteConfigDefaults::UnloadAsset();
}

class ModulesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetStandIns();
        _engine = std::make_unique<BpTest::EngineTestContext>(_configure, _realTime);
        Plinth::ThreadManager::Create();
        Plinth::Modules::DebugMenuConfig::DebugMenuRemoteConfig::Instance().ResetForTesting();
    }
    void TearDown() override {
        // Work still on the worker thread must not outlive this test's folder.
        EXPECT_TRUE(::Firebase::Internal::Worker::WaitIdle(std::chrono::seconds(20)));
        _defaults.reset();
        _engine.reset();
        ResetStandIns();
    }

    /// Steps frames until `done` holds; between frames waits briefly for the worker and the
    /// other threads. False when it does not hold within `wallLimit` (a guard against a hang).
    bool PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds wallLimit = std::chrono::seconds(10)) {
        const auto deadline = std::chrono::steady_clock::now() + wallLimit;
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            ::Firebase::Internal::Worker::WaitIdle(std::chrono::milliseconds(5));
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            _engine->Step();
        }
        return true;
    }

    /// A defaults asset of these pairs, made the instance the module registers.
    RemoteConfigDefaults& UseDefaults(const std::string& storedForm) {
        _defaults.reset(); // first, so the new asset becomes the instance
        _defaults = std::make_unique<RemoteConfigDefaults>();
        _defaults->LoadFromText(storedForm);
        return *_defaults;
    }

    FirebaseModule& StartFirebase(std::shared_ptr<Plinth::Modules::Firebase::IFirebaseAPI> api) {
        FirebaseModule* firebase = FirebaseModule::CreateInstance();
        firebase->Initialize(std::move(api));
        EXPECT_TRUE(PumpUntil([firebase] { return firebase->IsInitializationFinished(); }));
        return *firebase;
    }

    RemoteConfigSystem& CreateRemoteConfig() { return *RemoteConfigSystem::CreateInstance(); }

    BpTest::EngineTestContext& Engine() { return *_engine; }

    /// Set before SetUp runs (in the derived constructor) to change the context definition.
    std::function<void(Engine::EngineContextDef&)> _configure;
    /// Set before SetUp runs to give the waits on the outside world a hand clock.
    BpTest::RealTime _realTime = BpTest::RealTime::System;
    std::unique_ptr<BpTest::EngineTestContext> _engine;
    std::unique_ptr<RemoteConfigDefaults> _defaults;
};

inline bool CrashlyticsHas(::Firebase::Crashlytics::EntryKind kind, const std::string& text) {
    for (const auto& entry : ::Firebase::Crashlytics::GetRecentEntries()) {
        if (entry.Kind == kind && entry.Text.find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

inline bool LogHasPrefix(const PlinthTest::LogCapture& log, const std::string& prefix) {
    for (const auto& message : log.Messages()) {
        if (message.rfind(prefix, 0) == 0) {
            return true;
        }
    }
    return false;
}

inline bool LogHasPart(const PlinthTest::LogCapture& log, const std::string& part) {
    for (const auto& message : log.Messages()) {
        if (message.find(part) != std::string::npos) {
            return true;
        }
    }
    return false;
}

} // namespace FirebaseTest
