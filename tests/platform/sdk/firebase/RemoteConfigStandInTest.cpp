#include <gtest/gtest.h>

#include "platform/engine/Log.h"
#include "platform/sdk/firebase/Internal/Worker.h"
#include "platform/sdk/firebase/RemoteConfig.h"
#include "platform/sdk/firebase/RemoteConfigSource.h"
#include "support/EngineTestContext.h"
#include "support/TempFolder.h"

#include "support/LocalHttpServer.h"

#include <fstream>
#include <memory>
#include <thread>

namespace {

using namespace std::chrono_literals;
using ::Firebase::RemoteConfig::FetchFailureReason;
using ::Firebase::RemoteConfig::FirebaseRemoteConfig;
using ::Firebase::RemoteConfig::LastFetchStatus;
using ::Firebase::RemoteConfig::ValueSource;

class RemoteConfigStandInTest : public ::testing::Test {
protected:
    void SetUp() override {
        ::Firebase::RemoteConfigSource::Set("");
        FirebaseRemoteConfig::SetStandInSettings({});
        StartRun();
    }
    void TearDown() override {
        EXPECT_TRUE(::Firebase::Internal::Worker::WaitIdle(20s));
        _engine.reset();
        ::Firebase::RemoteConfigSource::Set("");
        FirebaseRemoteConfig::SetStandInSettings({});
    }

    // A run of the app on this test's device folder.
    void StartRun() {
        _engine.reset();
        _engine = std::make_unique<BpTest::EngineTestContext>(
            [this](Engine::EngineContextDef& def) { def.DataFolder = _device.Path(); });
    }

    FirebaseRemoteConfig& Client() { return FirebaseRemoteConfig::DefaultInstance(); }

    template <class T>
    static T Await(const ::Firebase::Task<T>& task) {
        EXPECT_TRUE(task.Wait(20s));
        return task.GetResult();
    }

    void UseFile(const std::string& text) {
        std::ofstream(_files.Path() / "remote.json", std::ios::trunc) << text;
        ::Firebase::RemoteConfigSource::Set((_files.Path() / "remote.json").string());
    }

    /// Fetches with `expiration`, then activates when it succeeded.
    LastFetchStatus FetchAndActivate(std::chrono::milliseconds expiration = 0ms) {
        Await(Client().FetchAsync(expiration));
        const auto status = Client().GetInfo().LastFetchStatus;
        if (status == LastFetchStatus::Success) {
            Await(Client().ActivateAsync());
        }
        return status;
    }

    BpTest::TempFolder _device{"bp-rc-device"};
    BpTest::TempFolder _files{"bp-rc-files"};
    std::unique_ptr<BpTest::EngineTestContext> _engine;
    Engine::ScopedLogMute _mute;
};

TEST_F(RemoteConfigStandInTest, ActivatedValuesWinOverDefaultsAndStayForTheNextRun) {
    Await(Client().SetDefaultsAsync({{"a", "default-a"}, {"b", "default-b"}}));
    EXPECT_EQ(Client().GetInfo().LastFetchStatus, LastFetchStatus::Pending);
    UseFile(R"({"a": "remote-a", "c": {"x": [1, 2]}})");
    ASSERT_EQ(FetchAndActivate(), LastFetchStatus::Success);

    EXPECT_EQ(Client().GetValue("a").StringValue(), "remote-a");
    EXPECT_EQ(Client().GetValue("a").GetSource(), ValueSource::RemoteValue);
    EXPECT_EQ(Client().GetValue("b").GetSource(), ValueSource::DefaultValue);
    EXPECT_EQ(Client().GetValue("c").StringValue(), R"({"x":[1,2]})");
    EXPECT_EQ(Client().GetValue("none").GetSource(), ValueSource::StaticValue);
    EXPECT_EQ(Client().GetKeys(), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_GT(Client().GetInfo().FetchTime.time_since_epoch().count(), 0);

    StartRun(); // defaults are registered afresh each run; activated values are kept
    EXPECT_EQ(Client().GetValue("a").StringValue(), "remote-a");
    EXPECT_EQ(Client().GetInfo().LastFetchStatus, LastFetchStatus::Success);
}

TEST_F(RemoteConfigStandInTest, YoungTemplateIsServedFromTheCacheWithoutReadingTheSource) {
    UseFile(R"({"a": "first"})");
    ASSERT_EQ(FetchAndActivate(), LastFetchStatus::Success);
    UseFile(R"({"a": "second"})");

    ASSERT_EQ(FetchAndActivate(std::chrono::hours(8)), LastFetchStatus::Success);
    EXPECT_EQ(Client().GetValue("a").StringValue(), "first");
    ASSERT_EQ(FetchAndActivate(0ms), LastFetchStatus::Success);
    EXPECT_EQ(Client().GetValue("a").StringValue(), "second");
}

TEST_F(RemoteConfigStandInTest, FetchesPastTheWindowLimitAreThrottled) {
    ::Firebase::RemoteConfig::StandInSettings settings;
    settings.MaxFetchesPerWindow = 2;
    settings.ThrottleWindow = 600s;
    FirebaseRemoteConfig::SetStandInSettings(settings);
    UseFile(R"({"a": "1"})");
    const auto start = std::chrono::system_clock::now();
    EXPECT_EQ(FetchAndActivate(), LastFetchStatus::Success);
    EXPECT_EQ(FetchAndActivate(), LastFetchStatus::Success);
    EXPECT_EQ(FetchAndActivate(), LastFetchStatus::Failure);

    const auto info = Client().GetInfo();
    EXPECT_EQ(info.LastFetchFailureReason, FetchFailureReason::Throttled);
    EXPECT_GE(info.ThrottledEndTime, start + 600s - 1s);
    EXPECT_LE(info.ThrottledEndTime, std::chrono::system_clock::now() + 600s);
    EXPECT_EQ(Client().GetValue("a").StringValue(), "1");
}

struct BrokenSourceCase {
    const char* Name;
    const char* Text;
};

class RemoteConfigBrokenSourceTest : public RemoteConfigStandInTest,
                                     public ::testing::WithParamInterface<BrokenSourceCase> {};

TEST_P(RemoteConfigBrokenSourceTest, BrokenTemplateFailsAndKeepsTheValuesHeld) {
    UseFile(R"({"a": "good"})");
    ASSERT_EQ(FetchAndActivate(), LastFetchStatus::Success);
    UseFile(GetParam().Text);

    EXPECT_EQ(FetchAndActivate(), LastFetchStatus::Failure);
    EXPECT_EQ(Client().GetInfo().LastFetchFailureReason, FetchFailureReason::Error);
    EXPECT_EQ(Client().GetValue("a").StringValue(), "good");
}

INSTANTIATE_TEST_SUITE_P(Sources, RemoteConfigBrokenSourceTest,
                         ::testing::Values(BrokenSourceCase{"NotJson", "{ \"a\": "},
                                           BrokenSourceCase{"NotAnObject", "[1, 2]"},
                                           BrokenSourceCase{"Empty", ""}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(RemoteConfigStandInTest, MissingOrOversizedFileFails) {
    ::Firebase::RemoteConfigSource::Set((_files.Path() / "absent.json").string());
    EXPECT_EQ(FetchAndActivate(), LastFetchStatus::Failure);

    ::Firebase::RemoteConfig::StandInSettings settings;
    settings.MaxTemplateBytes = 16;
    FirebaseRemoteConfig::SetStandInSettings(settings);
    UseFile(R"({"a": "a value longer than sixteen bytes"})");
    EXPECT_EQ(FetchAndActivate(), LastFetchStatus::Failure);
}

TEST_F(RemoteConfigStandInTest, WithoutSourceTheTemplateIsEmptyAndTheDefaultsStay) {
    Await(Client().SetDefaultsAsync({{"a", "default-a"}}));
    ASSERT_EQ(FetchAndActivate(), LastFetchStatus::Success);
    EXPECT_EQ(Client().GetValue("a").StringValue(), "default-a");
    EXPECT_EQ(Client().GetKeys(), (std::vector<std::string>{"a"}));
}

// --- HTTP sources on 127.0.0.1 ----------------------------------------------------------

// Canned answers by path; "/to-file" redirects to `fileUrl`.
BpTest::LocalHttpServer::Handler Answers(const std::string& fileUrl) {
    return [fileUrl](const std::string& path) -> BpTest::LocalHttpServer::Response {
        if (path == "/ok") {
            return {200, R"({"a": "from http"})", {{"Content-Type", "application/json"}}, false};
        }
        if (path == "/large") {
            return {200, "{\"a\": \"" + std::string(4096, 'x') + "\"}", {}, false};
        }
        if (path == "/to-file") {
            return {302, {}, {{"Location", fileUrl}}, false};
        }
        if (path == "/to-ok") {
            return {302, {}, {{"Location", "/ok"}}, false};
        }
        return {404, {}, {}, false};
    };
}

TEST_F(RemoteConfigStandInTest, HttpTemplateIsFetchedAndBadAnswersFail) {
    // A valid template behind a file:// redirect: a redirect may not leave http(s).
    const auto redirected = _files.Path() / "redirected.json";
    std::ofstream(redirected) << R"({"a": "from a file"})";
    BpTest::LocalHttpServer server(Answers("file://" + redirected.string()));
    ::Firebase::RemoteConfig::StandInSettings settings;
    settings.MaxTemplateBytes = 1024;
    FirebaseRemoteConfig::SetStandInSettings(settings);

    ::Firebase::RemoteConfigSource::Set(server.Url("/ok"));
    ASSERT_EQ(FetchAndActivate(), LastFetchStatus::Success);
    EXPECT_EQ(Client().GetValue("a").StringValue(), "from http");

    for (const char* path : {"/missing", "/large", "/to-file"}) {
        SCOPED_TRACE(path);
        ::Firebase::RemoteConfigSource::Set(server.Url(path));
        EXPECT_EQ(FetchAndActivate(), LastFetchStatus::Failure);
        EXPECT_EQ(Client().GetValue("a").StringValue(), "from http");
    }
    ::Firebase::RemoteConfigSource::Set(server.Url("/to-ok"));
    EXPECT_EQ(FetchAndActivate(), LastFetchStatus::Success);
}

TEST(RemoteConfigSourceTest, OnlyHttpAndHttpsCountAsUrls) {
    EXPECT_TRUE(::Firebase::RemoteConfigSource::IsUrl("http://127.0.0.1/x"));
    EXPECT_TRUE(::Firebase::RemoteConfigSource::IsUrl("HTTPS://example.org"));
    EXPECT_FALSE(::Firebase::RemoteConfigSource::IsUrl("ftp://example.org/x"));
    EXPECT_FALSE(::Firebase::RemoteConfigSource::IsUrl("config/remote.json"));
}

} // namespace
