/*
 * Builds a running inventory for each test and records what it announces. SetUp wires the clock,
 * the store and the configuration double into it, then subscribes counters and lists to its
 * events. A test drives it through SetClock, ApplyConfig and frames of _engine, and compares the
 * records with what it expects, calling ClearRecords after its own setup steps.
 */
#pragma once
// Shared by the inventory tests: an engine context, a started cloud data store, a clock the
// test sets, the remote configuration test double and a started inventory, with the
// inventory's events recorded.
#include "Plinth/Modules/DataCloud/DataCloud.h"
#include "Plinth/Modules/DataCloud/ICloudProvider.h"
#include "Plinth/Modules/Inventory/Inventory.h"
#include "Plinth/Modules/RemoteConfig/RemoteConfigSystemFake.h"
#include "Plinth/Time/TimeProviderMock.h"
#include "support/EngineTestContext.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace InventoryTest {

using Plinth::Modules::DataCloud::DataCloud;
using Plinth::Modules::Inventory::Inventory;
using Plinth::Time::DateTime;
using Plinth::Time::DateTimeKind;

class InventoryFixture : public ::testing::Test {
protected:
    // The clock is set before the inventory starts. The subscriptions come after Initialize, so
    // events raised during the start are not recorded. _remote has no values yet, so the inventory
    // begins without a configuration.
    void SetUp() override {
        _time->SetNowLocal(StartTime());
        _cloud = DataCloud::CreateInstance();
        _cloud->Initialize();
        _inventory = Inventory::CreateInstance();
        _inventory->Initialize(_cloud, _time, &_remote);
        _changed = _inventory->InventoryChanged().Subscribe([this] { ++_changes; });
        _added = _inventory->ItemAdded().Subscribe([this](const std::string& id, int count) { _adds.emplace_back(id, count); });
        _removed = _inventory->ItemRemoved().Subscribe(
            [this](const std::string& id, int count) { _removes.emplace_back(id, count); });
        _tempAdded = _inventory->TempItemAdded().Subscribe(
            [this](const std::string& id, int seconds) { _tempAdds.emplace_back(id, seconds); });
        _tempRemoved = _inventory->TempItemRemoved().Subscribe([this](const std::string& id) { _tempRemoves.push_back(id); });
    }

    // A fixed moment, so that expiry times can be compared exactly.
    static DateTime StartTime() { return DateTime::FromParts(2030, 1, 1, 12, 0, 0, DateTimeKind::Utc); }
    // Counts from the start and not from the last call: SetClock(10) followed by SetClock(100)
    // ends at 100 seconds, not 110.
    void SetClock(int secondsAfterStart) { _time->SetNowLocal(StartTime() + std::chrono::seconds(secondsAfterStart)); }

    /// Announces "InventoryConfig" = `json` as a finished fetch.
    void ApplyConfig(const std::string& json) { _remote.Initialize({{Inventory::RemoteConfigKey, json}}); }

    // Empties only the records; the inventory's contents stay as they are.
    void ClearRecords() {
        _changes = 0;
        _adds.clear();
        _removes.clear();
        _tempAdds.clear();
        _tempRemoves.clear();
    }

    using Events = std::vector<std::pair<std::string, int>>;

    // Declared first, so it exists before the other members and is destroyed after them.
    BpTest::EngineTestContext _engine{{}, BpTest::RealTime::Manual};
    std::shared_ptr<Plinth::Time::TimeProviderMock> _time = std::make_shared<Plinth::Time::TimeProviderMock>();
    Plinth::Modules::RemoteConfig::RemoteConfigSystemFake _remote;
    // Set by CreateInstance in SetUp; the fixture never deletes these two pointers.
    DataCloud* _cloud = nullptr;
    Inventory* _inventory = nullptr;

    int _changes = 0;
    Events _adds;
    Events _removes;
    Events _tempAdds;
    std::vector<std::string> _tempRemoves;
    // Declared last, so the subscriptions are destroyed before the counters and lists their
    // callbacks write to.
    Engine::Subscription _changed, _added, _removed, _tempAdded, _tempRemoved;
};

} // namespace InventoryTest
