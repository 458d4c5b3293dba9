#pragma once
// Shared by the framework-core tests: a capture of the log lines written while it lives,
// and a fixture with its own engine context on the null device and a temporary data folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Plinth/PlinthInitializer.h"
#include "Plinth/ThreadManager.h"
#include "platform/engine/EngineContext.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/sdk/firebase/Internal/Worker.h"
#include "support/TempFolder.h"

namespace PlinthTest {

class LogCapture {
public:
    LogCapture() {
        Engine::SetLogEnabled(true);
        _sink = Engine::AddLogSink([this](const Engine::LogEntry& entry) { _entries.push_back(entry); });
    }
    ~LogCapture() { Engine::RemoveLogSink(_sink); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Engine::LogEntry>& Entries() const { return _entries; }
    std::vector<std::string> Messages() const {
        std::vector<std::string> messages;
        for (const auto& entry : _entries) {
            messages.push_back(entry.Message);
        }
        return messages;
    }
    bool Contains(const std::string& message) const {
        return std::any_of(_entries.begin(), _entries.end(),
                           [&](const Engine::LogEntry& e) { return e.Message == message; });
    }
    void Clear() { _entries.clear(); }

private:
    int _sink = 0;
    std::vector<Engine::LogEntry> _entries;
    Engine::ScopedLogMute _mute; // expected lines stay off the test output
};

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::EngineContextDef def;
        def.DataFolder = _folder.Path();
        def.DeviceName = "null";
        def.Prefs = Engine::PrefsStorage::Memory;
        _context = std::make_unique<Engine::EngineContext>(std::move(def));
    }
    void TearDown() override {
        _context.reset();
        Engine::SetLogEnabled(true);
    }

    Engine::EngineContext& Context() { return *_context; }

    /// Lets the SDK stand-ins' worker finish what the modules started, stepping frames so
    /// their answers are heard, until nothing of this run is left for the main-thread queue.
    void LetStandInsFinish() {
        for (int round = 0; round < 20; ++round) {
            const bool idle = Firebase::Internal::Worker::WaitIdle(std::chrono::seconds(5));
            Context().StepFrame();
            if (idle && Plinth::ThreadManager::GetQueuedCount() == 0) {
                break;
            }
        }
    }

    /// Starts an initializer over `rows` and steps frames until its start-up has ended (the
    /// deadline only bounds a fault).
    Plinth::PlinthInitializer* RunInitializer(std::function<void(Plinth::PlinthInitializer&)> rows) {
        Plinth::PlinthInitializerDef def;
        def.RegisterModules = std::move(rows);
        auto* initializer =
            Engine::GameObject::Create("initializer")->AddComponent<Plinth::PlinthInitializer>(std::move(def));
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!initializer->IsAsyncInitialized() && std::chrono::steady_clock::now() < deadline) {
            Context().StepFrame();
            std::this_thread::yield();
        }
        EXPECT_TRUE(initializer->IsAsyncInitialized());
        return initializer;
    }

    BpTest::TempFolder _folder{"bp-plinth"};
    std::unique_ptr<Engine::EngineContext> _context;
};

} // namespace PlinthTest
