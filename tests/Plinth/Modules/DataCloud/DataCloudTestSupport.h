#pragma once
// Shared by the cloud data store tests: an engine context whose real clock moves only when
// the test says, a started DataCloud over the LocalCloud, and a native logger that keeps
// its Info lines.
#include "Plinth/DataCacheLite.h"
#include "Plinth/Modules/DataCloud/DataCloud.h"
#include "Plinth/Modules/DataCloud/ICloudProvider.h"
#include "Plinth/Modules/NativeLogger/INativeLogger.h"
#include "Plinth/ServiceLocator.h"
#include "support/EngineTestContext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace DataCloudTest {

using Plinth::Modules::DataCloud::DataCloud;

/// Puts a record straight into the provider, as another device would have pushed it.
inline void PutRemote(DataCloud& cloud, const std::string& key, const DataCloud::DataInfo& record) {
    cloud.GetCloud()->SetData(key, Plinth::DataCacheLite::SerializeAndEncode(record));
}
/// The provider's record under `key`, or nothing.
inline std::optional<DataCloud::DataInfo> Remote(DataCloud& cloud, const std::string& key) {
    return Plinth::DataCacheLite::DecodeAndDeserialize<DataCloud::DataInfo>(cloud.GetCloud()->GetData(key).value_or(""));
}

class RecordingNativeLogger final : public Plinth::Modules::NativeLogger::INativeLogger {
public:
    void LogVerbose(const std::string&) override {}
    void LogDebug(const std::string&) override {}
    void LogInfo(const std::string& message) override { Infos.push_back(message); }
    void LogWarning(const std::string&) override {}
    void LogError(const std::string&) override {}
    bool Contains(const std::string& message) const {
        return std::find(Infos.begin(), Infos.end(), message) != Infos.end();
    }
    std::vector<std::string> Infos;
};

class DataCloudFixture : public ::testing::Test {
protected:
    using NativeLoggerSlot = Plinth::ServiceLocator<Plinth::Modules::NativeLogger::INativeLogger>;

    void SetUp() override { NativeLoggerSlot::SetInstance(_logger); }
    void TearDown() override { NativeLoggerSlot::SetInstance(nullptr); }

    DataCloud& Start() {
        DataCloud* cloud = DataCloud::CreateInstance();
        EXPECT_NE(cloud, nullptr);
        cloud->Initialize();
        return *cloud;
    }

    static std::vector<int> QueuedRevisions(const DataCloud& cloud) {
        std::vector<int> revisions;
        for (const auto& entry : cloud.GetCache().SendToCloudQueue) {
            revisions.push_back(entry.Revision);
        }
        return revisions;
    }

    BpTest::EngineTestContext _engine{{}, BpTest::RealTime::Manual};
    std::shared_ptr<RecordingNativeLogger> _logger = std::make_shared<RecordingNativeLogger>();
};

} // namespace DataCloudTest
