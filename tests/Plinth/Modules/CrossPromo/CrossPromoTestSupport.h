/*
 * Gives the cross-promotion tests a world in which nothing reaches a real device or store. The
 * fixture puts a fake device and a recorder of analytics calls in place of the real ones before
 * each test and takes them out afterwards. Tests list installed ids in the device, act on entries
 * made by Game, then compare what the fakes recorded and which warnings were logged. The log is
 * emptied during set-up, so a test sees only its own lines.
 */
#pragma once
// Shared by the cross-promotion tests: an engine context, a device whose installed apps the
// test lists, analytics' outside calls recorded, and games made from ids.
#include "Plinth/Modules/AnalyticsSystem/OutsideCalls.h"
#include "Plinth/Modules/CrossPromo/CrossPromoAssetDatabase.h"
#include "Plinth/Modules/CrossPromo/CrossPromoException.h"
#include "Plinth/Modules/DeviceApps/DeviceApps.h"
#include "platform/engine/Log.h"
#include "support/EngineTestContext.h"
#include "support/FakeDeviceApps.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace CrossPromoTest {

using namespace Plinth::Modules::CrossPromo;

// Keeps impressions and store openings as text in the order they happen, so a test can compare the
// whole history at once. The other calls are dropped, so Calls tells nothing about them.
class RecordedOutsideCalls final : public Plinth::Modules::AnalyticsSystem::IAnalyticsOutsideCalls {
public:
    void LogFacebookAppEvent(Plinth::Modules::Facebook::FacebookManager&, const std::string&,
                             const Plinth::Modules::AnalyticsSystem::FacebookParameters*) override {}
    void SendAppsFlyerEvent(const std::string&, const Plinth::Modules::AnalyticsSystem::TextMap&) override {}
    void RecordCrossPromoteImpression(const std::string& appId, const std::string& campaign,
                                      const Plinth::Modules::AnalyticsSystem::TextMap*) override {
        Calls.push_back("impression " + appId + " " + campaign);
    }
    void AttributeAndOpenStore(const std::string& appId, const std::string& campaign,
                               const Plinth::Modules::AnalyticsSystem::TextMap*) override {
        Calls.push_back("open store " + appId + " " + campaign);
    }
    void LogAdRevenue(const std::string&, double, const std::string&,
                      const Plinth::Modules::AnalyticsSystem::TextMap&) override {}
    std::vector<std::string> Calls;
};

// An empty id also gets an empty icon name, so it makes an entry with nothing to show. The default
// track id is all digits, which keeps it valid as a store id.
inline GameEntry Game(const std::string& id, const std::string& trackId = "123") {
    GameEntry entry;
    entry.Id = id;
    entry.IconName = id.empty() ? std::string() : "icon";
    entry.TrackId = trackId;
    entry.AppName = "Game " + id;
    return entry;
}

inline std::vector<std::string> Ids(const std::vector<GameEntry>& entries) {
    std::vector<std::string> ids;
    for (const GameEntry& entry : entries) {
        ids.push_back(entry.Id);
    }
    return ids;
}

/// Warnings logged since the fixture started.
inline std::vector<std::string> Warnings() {
    std::vector<std::string> lines;
    for (const Engine::LogEntry& entry : Engine::GetRecentLogEntries()) {
        if (entry.Type == Engine::LogType::Warning) {
            lines.push_back(entry.Message);
        }
    }
    return lines;
}

// A derived fixture with its own SetUp has to call this one, or the fakes are never installed.
class CrossPromoFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Plinth::Modules::DeviceApps::DeviceApps::SetImplForTesting(_apps);
        Plinth::Modules::AnalyticsSystem::AnalyticsOutsideCalls::Set(_outside);
        Engine::ClearRecentLogEntries();
    }
    void TearDown() override {
        // Both slots outlive the test, so they are cleared here; otherwise the next test would
        // start with this one's fakes.
        Plinth::Modules::DeviceApps::DeviceApps::SetImplForTesting(nullptr);
        Plinth::Modules::AnalyticsSystem::AnalyticsOutsideCalls::Set(nullptr);
    }

    Engine::ScopedLogMute _mute;
    BpTest::EngineTestContext _engine;
    std::shared_ptr<BpTest::FakeDeviceApps> _apps = std::make_shared<BpTest::FakeDeviceApps>();
    std::shared_ptr<RecordedOutsideCalls> _outside = std::make_shared<RecordedOutsideCalls>();
};

} // namespace CrossPromoTest
