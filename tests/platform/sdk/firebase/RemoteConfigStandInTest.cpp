/*
 * Tests fetching, caching, activating and reading of remote config values against templates from a
 * file or a local HTTP server. A test sets a source, fetches and activates through one helper,
 * then reads values and fetch info from the shared client. Source and settings are process-wide,
 * so the fixture resets them around a test, while the state file in the device folder carries
 * values from one engine run to the next. Broken templates go through both kinds of source and
 * must leave the memory and the state file as they were.
 */
#include <gtest/gtest.h>

#include "platform/engine/JsonDepth.h"
#include "platform/engine/Log.h"
#include "platform/sdk/firebase/Internal/Worker.h"
#include "platform/sdk/firebase/RemoteConfig.h"
#include "platform/sdk/firebase/RemoteConfigSource.h"
#include "support/EngineTestContext.h"
#include "support/TempFolder.h"

#include "support/JsonNesting.h"
#include "support/LocalHttpServer.h"

#include <nlohmann/json.hpp>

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
        // Reset before the run starts, so that settings from an earlier test don't reach it.
        FirebaseRemoteConfig::SetStandInSettings({});
        StartRun();
    }
    void TearDown() override {
        // The worker has to finish its jobs while the engine context still exists; only then may
        // the context go.
        EXPECT_TRUE(::Firebase::Internal::Worker::WaitIdle(20s));
        _engine.reset();
        ::Firebase::RemoteConfigSource::Set("");
        FirebaseRemoteConfig::SetStandInSettings({});
    }

    // A run of the app on this test's device folder.
    void StartRun() {
        // Ends the old run first. Assigning alone would build the new context while the old one
        // was still alive, as make_unique runs before the assignment destroys the old object.
        _engine.reset();
        _engine = std::make_unique<BpTest::EngineTestContext>(
            [this](Engine::EngineContextDef& def) { def.DataFolder = _device.Path(); });
    }

    FirebaseRemoteConfig& Client() { return FirebaseRemoteConfig::DefaultInstance(); }

    // Waits at most 20 seconds. After a timeout the expectation fails and GetResult throws, since
    // the task is still running.
    template <class T>
    static T Await(const ::Firebase::Task<T>& task) {
        EXPECT_TRUE(task.Wait(20s));
        return task.GetResult();
    }

    void UseFile(const std::string& text) {
        // The temporary stream is closed at the end of this statement, so the whole text is on
        // disk before the source is set. The path is the same in each call; a later call replaces
        // the earlier template.
        std::ofstream(_files.Path() / "remote.json", std::ios::trunc) << text;
        ::Firebase::RemoteConfigSource::Set((_files.Path() / "remote.json").string());
    }

    /// Fetches with `expiration`, then activates when it succeeded.
    LastFetchStatus FetchAndActivate(std::chrono::milliseconds expiration = 0ms) {
        // A failed fetch is read from GetInfo below, not from the task: the tests for broken
        // sources pass through here and expect a status, not an exception.
        Await(Client().FetchAsync(expiration));
        const auto status = Client().GetInfo().LastFetchStatus;
        // Activation is skipped after a failure, so the values activated earlier stay in use.
        if (status == LastFetchStatus::Success) {
            Await(Client().ActivateAsync());
        }
        return status;
    }

    // Declared before _engine, so the folder outlives the context that writes to it.
    BpTest::TempFolder _device{"bp-rc-device"};
    BpTest::TempFolder _files{"bp-rc-files"};
    std::unique_ptr<BpTest::EngineTestContext> _engine;
    // Silences the log for the whole test; the entries can still be read with GetRecentLogEntries,
    // which the refusal counts below depend on.
    Engine::ScopedLogMute _mute;
};

TEST_F(RemoteConfigStandInTest, ActivatedValuesWinOverDefaultsAndStayForTheNextRun) {
    // The defaults hold a and b, the template a and c. So a comes from the template, b from the
    // defaults, and the keys are the union of both: a, b, c.
    Await(Client().SetDefaultsAsync({{"a", "default-a"}, {"b", "default-b"}}));
    EXPECT_EQ(Client().GetInfo().LastFetchStatus, LastFetchStatus::Pending);
    UseFile(R"({"a": "remote-a", "c": {"x": [1, 2]}})");
    ASSERT_EQ(FetchAndActivate(), LastFetchStatus::Success);

    EXPECT_EQ(Client().GetValue("a").StringValue(), "remote-a");
    EXPECT_EQ(Client().GetValue("a").GetSource(), ValueSource::RemoteValue);
    EXPECT_EQ(Client().GetValue("b").GetSource(), ValueSource::DefaultValue);
    // An object value is handed out as compact JSON text, without the space that the template has
    // after its comma.
    EXPECT_EQ(Client().GetValue("c").StringValue(), R"({"x":[1,2]})");
    EXPECT_EQ(Client().GetValue("none").GetSource(), ValueSource::StaticValue);
    EXPECT_EQ(Client().GetKeys(), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_GT(Client().GetInfo().FetchTime.time_since_epoch().count(), 0);

    StartRun(); // defaults are registered afresh each run; activated values are kept
    EXPECT_EQ(Client().GetValue("a").StringValue(), "remote-a");
    // The fetch status comes back from the device folder too; a run on a fresh folder would report
    // Pending.
    EXPECT_EQ(Client().GetInfo().LastFetchStatus, LastFetchStatus::Success);
}

TEST_F(RemoteConfigStandInTest, YoungTemplateIsServedFromTheCacheWithoutReadingTheSource) {
    UseFile(R"({"a": "first"})");
    ASSERT_EQ(FetchAndActivate(), LastFetchStatus::Success);
    UseFile(R"({"a": "second"})");

    // The cached template is far younger than 8 hours, so the fetch succeeds without seeing the
    // second text. An expiration of 0 ms then forces a read of the source.
    ASSERT_EQ(FetchAndActivate(std::chrono::hours(8)), LastFetchStatus::Success);
    EXPECT_EQ(Client().GetValue("a").StringValue(), "first");
    ASSERT_EQ(FetchAndActivate(0ms), LastFetchStatus::Success);
    EXPECT_EQ(Client().GetValue("a").StringValue(), "second");
}

TEST_F(RemoteConfigStandInTest, FetchesPastTheWindowLimitAreThrottled) {
    ::Firebase::RemoteConfig::StandInSettings settings;
    // Two fetches fit into the 600 second window, so the third is refused although the source is
    // good. The helper passes an expiration of 0 ms, which keeps the cache from answering in place
    // of a fetch.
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
    // The bounds hold whether the 600 seconds count from the first fetch or from the refused one,
    // with one second of slack at the lower end.
    EXPECT_GE(info.ThrottledEndTime, start + 600s - 1s);
    EXPECT_LE(info.ThrottledEndTime, std::chrono::system_clock::now() + 600s);
    // Being throttled doesn't cost the value that was activated before.
    EXPECT_EQ(Client().GetValue("a").StringValue(), "1");
}

struct BrokenSourceCase {
    const char* Name;
    std::string Text;
    const char* Reason; ///< part of the refusal's log line
};

class RemoteConfigBrokenSourceTest : public RemoteConfigStandInTest,
                                     public ::testing::WithParamInterface<BrokenSourceCase> {
protected:
    /// The fetched and activated templates as the state file holds them.
    std::string CachedOnDisk() const {
        std::ifstream in(_device.Path() / "firebase_remote_config.json");
        // Parses without exceptions: a missing or malformed file gives a discarded value, reported
        // as text below.
        const auto json = nlohmann::json::parse(in, nullptr, false);
        if (json.is_discarded()) {
            return "unreadable";
        }
        // A missing key is written as null. Both parts go through dump, so the comparison ignores
        // the layout of the file.
        return json.value("Fetched", nlohmann::json()).dump() + " " + json.value("Activated", nlohmann::json()).dump();
    }

    // Counts the entries of the firebase category whose message contains the given part.
    static int CountFirebaseLines(const std::string& part) {
        int count = 0;
        for (const auto& entry : Engine::GetRecentLogEntries()) {
            count += entry.Category == "firebase" && entry.Message.find(part) != std::string::npos ? 1 : 0;
        }
        return count;
    }
};

TEST_P(RemoteConfigBrokenSourceTest, BrokenTemplateFailsAndKeepsTheValuesHeldInMemoryAndOnDisk) {
    // Copied, so that the server's handler owns its text.
    const std::string body = GetParam().Text;
    BpTest::LocalHttpServer server([body](const std::string&) { return BpTest::LocalHttpServer::Response{200, body, {}, false}; });
    UseFile(R"({"a": "good", "b": [1, {"c": 2}]})");
    ASSERT_EQ(FetchAndActivate(), LastFetchStatus::Success);
    const std::string cached = CachedOnDisk();
    // Makes the later comparison meaningful: without it, two unreadable state files would count as
    // equal.
    ASSERT_NE(cached.find("good"), std::string::npos);

    // The same broken body is served first from a file and then over HTTP, with the good template
    // still cached from before the loop.
    for (const bool overHttp : {false, true}) {
        SCOPED_TRACE(overHttp ? "HTTP source" : "file source");
        if (overHttp) {
            ::Firebase::RemoteConfigSource::Set(server.Url("/config"));
        } else {
            UseFile(body);
        }
        // Emptied in each pass, so the count of one refusal below belongs to this fetch alone.
        Engine::ClearRecentLogEntries();

        EXPECT_EQ(FetchAndActivate(), LastFetchStatus::Failure);
        EXPECT_EQ(Client().GetInfo().LastFetchFailureReason, FetchFailureReason::Error);
        EXPECT_EQ(Client().GetValue("a").StringValue(), "good");
        EXPECT_EQ(CachedOnDisk(), cached);
        // The opening bracket is part of the search, which ties the expected reason to the start
        // of the bracketed text.
        EXPECT_EQ(CountFirebaseLines("is not usable (" + std::string(GetParam().Reason)), 1);
    }
}

// The limit is 64 levels, counting the template's own object. ValueOnePastTheLimit puts 64 arrays
// inside that object, which makes 65 and is refused; the far deeper cases must end in the same
// refusal.
INSTANTIATE_TEST_SUITE_P(
    Sources, RemoteConfigBrokenSourceTest,
    ::testing::Values(BrokenSourceCase{"NotJson", "{ \"a\": ", "it is not JSON"},
                      BrokenSourceCase{"NotAnObject", "[1, 2]", "it is not a JSON object"},
                      BrokenSourceCase{"Empty", "", "it is not JSON"},
                      BrokenSourceCase{"Nested10000", BpTest::NestedArrays(10000), "it is nested deeper than 64"},
                      BrokenSourceCase{"Nested100000", BpTest::NestedArrays(100000), "it is nested deeper than 64"},
                      BrokenSourceCase{"ValueNested10000", BpTest::ObjectWithNestedMember("game_config", 10000),
                                       "it is nested deeper than 64"},
                      BrokenSourceCase{"ValueNested100000", BpTest::ObjectWithNestedMember("game_config", 100000),
                                       "it is nested deeper than 64"},
                      BrokenSourceCase{"ValueOnePastTheLimit",
                                       BpTest::ObjectWithNestedMember("game_config", Engine::MaxJsonDepth),
                                       "it is nested deeper than 64"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(RemoteConfigStandInTest, ValueNestedJustUnderTheLimitIsFetched) {
    // The template's own object is the first level, so its values may nest one less.
    const auto value = BpTest::NestedArrays(Engine::MaxJsonDepth - 1, "7");
    // 1 object and 63 arrays make exactly 64 levels, which is still accepted. The value has no
    // spaces, so it must come back character for character.
    UseFile("{\"game_config\": " + value + "}");
    ASSERT_EQ(FetchAndActivate(), LastFetchStatus::Success);
    EXPECT_EQ(Client().GetValue("game_config").StringValue(), value);
}

TEST_F(RemoteConfigStandInTest, StateFileNestedTooDeepIsNotReadAndTheRunStartsAfresh) {
    // Written after SetUp has started the run, which works because the file isn't read until the
    // first client call.
    std::ofstream(_device.Path() / "firebase_remote_config.json") << BpTest::ObjectWithNestedMember("Activated", 100000);
    Engine::ClearRecentLogEntries();

    // The first call on this device folder loads its file.
    EXPECT_EQ(Client().GetValue("a").GetSource(), ValueSource::StaticValue);
    EXPECT_EQ(Client().GetInfo().LastFetchStatus, LastFetchStatus::Pending);
    int refusals = 0;
    for (const auto& entry : Engine::GetRecentLogEntries()) {
        refusals += entry.Message.find("firebase_remote_config.json is nested deeper than 64") != std::string::npos;
    }
    // One refusal after two client calls shows that the file isn't read again by the second.
    EXPECT_EQ(refusals, 1);
    UseFile(R"({"a": "fresh"})");
    EXPECT_EQ(FetchAndActivate(), LastFetchStatus::Success);
    EXPECT_EQ(Client().GetValue("a").StringValue(), "fresh");
}

TEST_F(RemoteConfigStandInTest, MissingOrOversizedFileFails) {
    ::Firebase::RemoteConfigSource::Set((_files.Path() / "absent.json").string());
    EXPECT_EQ(FetchAndActivate(), LastFetchStatus::Failure);

    ::Firebase::RemoteConfig::StandInSettings settings;
    settings.MaxTemplateBytes = 16;
    FirebaseRemoteConfig::SetStandInSettings(settings);
    // Valid JSON of 42 bytes against a limit of 16, so its size is the one reason to refuse it.
    UseFile(R"({"a": "a value longer than sixteen bytes"})");
    EXPECT_EQ(FetchAndActivate(), LastFetchStatus::Failure);
}

TEST_F(RemoteConfigStandInTest, WithoutSourceTheTemplateIsEmptyAndTheDefaultsStay) {
    Await(Client().SetDefaultsAsync({{"a", "default-a"}}));
    // No source is not an error: the fetch succeeds, and activating its result adds no key and
    // hides no default.
    ASSERT_EQ(FetchAndActivate(), LastFetchStatus::Success);
    EXPECT_EQ(Client().GetValue("a").StringValue(), "default-a");
    EXPECT_EQ(Client().GetKeys(), (std::vector<std::string>{"a"}));
}

// --- HTTP sources on 127.0.0.1 ----------------------------------------------------------

// Canned answers by path; "/to-file" redirects to `fileUrl`.
BpTest::LocalHttpServer::Handler Answers(const std::string& fileUrl) {
    // Captured by value, because the handler is called long after the argument is gone.
    return [fileUrl](const std::string& path) -> BpTest::LocalHttpServer::Response {
        if (path == "/ok") {
            return {200, R"({"a": "from http"})", {{"Content-Type", "application/json"}}, false};
        }
        if (path == "/large") {
            // The body is 4105 bytes long: 4096 letters and 9 characters of JSON around them. That
            // is above the 1024 byte limit the test sets.
            return {200, "{\"a\": \"" + std::string(4096, 'x') + "\"}", {}, false};
        }
        if (path == "/to-file") {
            return {302, {}, {{"Location", fileUrl}}, false};
        }
        if (path == "/to-ok") {
            return {302, {}, {{"Location", "/ok"}}, false};
        }
        // Also the answer for "/missing", which has no entry of its own.
        return {404, {}, {}, false};
    };
}

TEST_F(RemoteConfigStandInTest, HttpTemplateIsFetchedAndBadAnswersFail) {
    // A valid template behind a file:// redirect: a redirect may not leave http(s).
    const auto redirected = _files.Path() / "redirected.json";
    // The content is valid, so the fetch can fail only because the redirect is refused. Were it
    // followed, the value would become "from a file".
    std::ofstream(redirected) << R"({"a": "from a file"})";
    BpTest::LocalHttpServer server(Answers("file://" + redirected.string()));
    ::Firebase::RemoteConfig::StandInSettings settings;
    settings.MaxTemplateBytes = 1024;
    FirebaseRemoteConfig::SetStandInSettings(settings);

    ::Firebase::RemoteConfigSource::Set(server.Url("/ok"));
    ASSERT_EQ(FetchAndActivate(), LastFetchStatus::Success);
    EXPECT_EQ(Client().GetValue("a").StringValue(), "from http");

    // Three kinds of failure: a 404 status, a body over the limit and a redirect to a file. The
    // value fetched from "/ok" must survive them.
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
    // The scheme is matched without regard to case.
    EXPECT_TRUE(::Firebase::RemoteConfigSource::IsUrl("HTTPS://example.org"));
    EXPECT_FALSE(::Firebase::RemoteConfigSource::IsUrl("ftp://example.org/x"));
    EXPECT_FALSE(::Firebase::RemoteConfigSource::IsUrl("config/remote.json"));
}

} // namespace
