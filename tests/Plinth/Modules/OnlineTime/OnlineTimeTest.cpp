// The online clock against a time service served on 127.0.0.1 (cpp-httplib): a good
// answer, a slow one, a failing one with its capped back-off, broken bodies, offline
// passes, and a device clock moved under it. The engine's real clock is a hand clock, so
// the back-off pauses and the elapsed time are stepped, never slept.
#include "Plinth/Modules/OnlineTime/OnlineTime.h"

#include "Plinth/Modules/OnlineTime/WorldTimeApiService.h"
#include "Plinth/PlinthTestSupport.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/OutsideWork.h"
#include "support/EngineTestContext.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace {

using Plinth::Modules::OnlineTime::OnlineTime;
using Plinth::Modules::OnlineTime::OnlineTimeService;
using Plinth::Modules::OnlineTime::WorldTimeApiService;
using Plinth::Time::DateTime;
using Plinth::Time::DateTimeKind;
using namespace std::chrono_literals;

/// A time service on 127.0.0.1. Its answer (status and body) can change between requests;
/// while held, requests wait until Release() or the server stops.
class TimeServer {
public:
    // The handler runs on the server's own threads and captures this, so the object must stay in
    // place until the destructor has joined the listening thread.
    TimeServer() {
        _server.Get(WorldTimeApiService::Path, [this](const httplib::Request&, httplib::Response& response) {
            std::unique_lock lock(_mutex);
            // Counted before the wait, so a held request already shows in Requests() and wakes
            // WaitForRequests while its answer is still outstanding.
            ++_requests;
            _changed.notify_all();
            // Waiting gives up the mutex, so Answer and Release can run meanwhile. Status and body
            // are read after the wait, so a held request gets whatever answer is set when it is
            // let go.
            _changed.wait(lock, [this] { return !_held || _stopping; });
            response.status = _status;
            response.set_content(_body, "application/json");
        });
        // The system picks a free port. Binding happens before the thread starts, so Host() is
        // valid as soon as the constructor returns.
        _port = _server.bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { _server.listen_after_bind(); });
        while (!_server.is_running()) { // a stop() before the loop runs would be lost
            std::this_thread::yield();
        }
    }
    ~TimeServer() {
        {
            std::lock_guard lock(_mutex);
            // Held handlers must be woken before the server stops, or the join below would wait
            // for a request that nobody releases.
            _stopping = true;
        }
        _changed.notify_all();
        _server.stop();
        _thread.join();
    }
    void Answer(int status, std::string body) {
        std::lock_guard lock(_mutex);
        _status = status;
        _body = std::move(body);
    }
    void Hold() {
        std::lock_guard lock(_mutex);
        _held = true;
    }
    void Release() {
        {
            std::lock_guard lock(_mutex);
            _held = false;
        }
        _changed.notify_all();
    }
    std::string Host() const { return "http://127.0.0.1:" + std::to_string(_port); }
    int Requests() const { return _requests.load(); }
    /// Blocks until `count` requests came or `timeout` passed; true when they came.
    bool WaitForRequests(int count, std::chrono::milliseconds timeout) {
        std::unique_lock lock(_mutex);
        // The predicate is checked before the first wait, so requests that came earlier count and
        // the call then returns at once.
        return _changed.wait_for(lock, timeout, [&] { return _requests.load() >= count; });
    }

private:
    httplib::Server _server;
    std::mutex _mutex;
    std::condition_variable _changed;
    int _status = 200;
    std::string _body;
    bool _held = false;
    bool _stopping = false;
    std::atomic<int> _requests{0};
    int _port = 0;
    std::thread _thread;
};

// The offset is not zero on purpose: 03:04:05.5 at +02:00 is 01:04:05.5 UTC, so a reader that
// drops the offset is caught.
constexpr const char* GoodBody = R"({"abbreviation":"UTC","datetime":"2030-01-02T03:04:05.500000+02:00"})";

class OnlineTimeFixture : public ::testing::Test {
protected:
    // With the manual clock, stepping frames moves no real time; only AdvanceRealTime does.
    OnlineTimeFixture() : _engine({}, BpTest::RealTime::Manual) {}

    void SetUp() override {
        _clock = std::make_shared<DateTime>(DateTime::FromParts(2026, 6, 1, 12, 0, 0, DateTimeKind::Utc));
        _service = std::make_shared<WorldTimeApiService>(_server.Host());
        _time = OnlineTime::Instance();
        ASSERT_NE(_time, nullptr);
        // The lambda shares ownership of the clock value, so it stays valid however long the
        // callback is kept, and a test moves the device clock by assigning through _clock.
        _time->SetDeviceUtcClock([clock = _clock] { return *clock; });
        _time->SetServices({_service});
    }

    /// Steps frames, waiting between them for the transfers' answers, until `done` or 100 frames.
    bool StepUntil(const std::function<bool()>& done) {
        // One round steps a frame, tests the condition, then waits for open transfers. An answer
        // that arrives during the wait is therefore picked up by the next round's frame.
        for (int i = 0; i < 100; ++i) {
            _engine.Step();
            if (done()) {
                return true;
            }
            Engine::OutsideWork::WaitUntilIdle(5s);
        }
        return false;
    }
    /// A frame after the transfers of the running pass have answered.
    void StepAfterAnswers() {
        Engine::OutsideWork::WaitUntilIdle(5s);
        _engine.Step();
    }

    // Declared first and so destroyed last: the engine and the service that send requests are gone
    // before the server stops.
    TimeServer _server;
    BpTest::EngineTestContext _engine;
    PlinthTest::LogCapture _log;
    Engine::ScopedLogMute _mute; // the failing passes log warnings on purpose
    std::shared_ptr<DateTime> _clock;
    std::shared_ptr<WorldTimeApiService> _service;
    OnlineTime* _time = nullptr;
};

TEST_F(OnlineTimeFixture, AGoodAnswerGivesTheServicesTimeAdvancedByTheMonotonicClockWhateverTheDeviceClockDoes) {
    _server.Answer(200, GoodBody);
    EXPECT_EQ(_time->NowUtc(), *_clock) << "before an answer: the device clock";
    ASSERT_TRUE(StepUntil([&] { return _time->IsAvailable(); }));
    EXPECT_FALSE(_time->IsFetching());
    EXPECT_FALSE(_service->HadRetrievingError());

    // The body's time in UTC. FromParts is given whole seconds here, so the half second is added
    // as ticks.
    const DateTime answered(DateTime::FromParts(2030, 1, 2, 1, 4, 5, DateTimeKind::Utc).GetTicks() +
                                DateTime::TicksPerSecond / 2,
                            DateTimeKind::Utc);
    EXPECT_EQ(_time->NowUtc(), answered);

    // Ninety seconds on the engine's real clock take 01:04:05.5 to 01:05:35.5. The two device
    // clock changes below must not alter that.
    _engine.AdvanceRealTime(90s);
    *_clock = DateTime::FromParts(1999, 1, 1, 0, 0, 0, DateTimeKind::Utc); // the player moves the clock back
    EXPECT_EQ(_time->NowUtc(), answered + 90s);
    *_clock = DateTime::FromParts(2040, 1, 1, 0, 0, 0, DateTimeKind::Utc); // and far forward
    EXPECT_EQ(_time->NowUtc(), answered + 90s);
    EXPECT_EQ(_server.Requests(), 1);
}

TEST_F(OnlineTimeFixture, ASlowAnswerKeepsThePassOpenOverFramesUntilItComes) {
    _server.Answer(200, GoodBody);
    _server.Hold();
    _engine.Step();
    // Makes sure the request has reached the server, so the twenty frames below really run while
    // an answer is pending.
    ASSERT_TRUE(_server.WaitForRequests(1, 5s));
    _engine.Step(20);
    EXPECT_FALSE(_time->IsAvailable());
    EXPECT_TRUE(_time->IsFetching());
    EXPECT_EQ(_server.Requests(), 1) << "one request per pass, not one per frame";
    _server.Release();
    ASSERT_TRUE(StepUntil([&] { return _time->IsAvailable(); }));
    EXPECT_EQ(_server.Requests(), 1);
}

TEST_F(OnlineTimeFixture, AnAnswerSlowerThanTheTimeLimitFailsThePassAndWaitsBeforeTheNext) {
    _server.Answer(200, GoodBody);
    _server.Hold();
    // The server stays held, so this limit is what ends the request. The wait in StepUntil is
    // longer than it, which leaves room for the failure to arrive.
    _service->Limits().Timeout = 300ms;
    ASSERT_TRUE(StepUntil([&] { return _time->GetRetryPauseSeconds() > 0.0; }));
    EXPECT_FALSE(_time->IsAvailable());
    EXPECT_TRUE(_service->HadRetrievingError());
    // NotFound stands for an HTTP status; a request that got no answer must not be reported under
    // that name.
    EXPECT_NE(_service->RetrievingError(), "NotFound");
    EXPECT_DOUBLE_EQ(_time->GetRetryPauseSeconds(), OnlineTime::FirstRetryPauseSeconds);
    _server.Release();
}

TEST_F(OnlineTimeFixture, NotFoundIsNamedAndFailedPassesBackOffDoublingUpToTheCap) {
    _server.Answer(404, "{}");
    ASSERT_TRUE(StepUntil([&] { return _time->GetRetryPauseSeconds() > 0.0; }));
    EXPECT_EQ(_service->RetrievingError(), "NotFound");
    EXPECT_FALSE(_service->IsAvailable());

    // Seconds after each failure in turn. Doubling 32 would give 64, which the cap cuts to 60, and
    // the second 60 shows that the pause stays there.
    const double expectedPauses[] = {1, 2, 4, 8, 16, 32, 60, 60};
    // The request behind the first pause was already made in StepUntil above.
    int requests = 1;
    for (const double pause : expectedPauses) {
        ASSERT_DOUBLE_EQ(_time->GetRetryPauseSeconds(), pause) << "after " << requests << " requests";
        // Thirty frames with the real clock standing still: the pause must not be counted in
        // frames.
        _engine.Step(30);
        ASSERT_EQ(_server.Requests(), requests) << "no request before the pause is over";
        _engine.AdvanceRealTime(std::chrono::duration_cast<std::chrono::nanoseconds>(
            std::chrono::duration<double>(pause)));
        // This frame starts the next request. StepAfterAnswers waits for its answer and steps once
        // more, so the failure is taken in and the new pause is set before the loop checks it.
        _engine.Step();
        ++requests;
        StepAfterAnswers();
        ASSERT_EQ(_server.Requests(), requests);
    }

    _server.Answer(200, GoodBody);
    // The cap is 60 seconds, so this ends whatever pause the last failure left.
    _engine.AdvanceRealTime(60s);
    ASSERT_TRUE(StepUntil([&] { return _time->IsAvailable(); }));
    EXPECT_FALSE(_service->HadRetrievingError());
    // A success clears the pause.
    EXPECT_DOUBLE_EQ(_time->GetRetryPauseSeconds(), 0.0);
}

TEST_F(OnlineTimeFixture, BodiesWithoutATimeLeaveTheServiceUnavailableWithTheReason) {
    struct Case {
        const char* Body;
        const char* Reason;
    };
    // 2030-02-30 has the right form but is no calendar day. The number 12 and the array are valid
    // JSON without a text member "datetime", so they give the same reason as a missing one.
    const Case cases[] = {
        {R"({"utc_datetime":"2030-01-02T03:04:05+00:00"})", "no \"datetime\""},
        {R"({"datetime":"yesterday"})", "not a date and time"},
        {R"({"datetime":"2030-02-30T03:04:05+00:00"})", "not a date and time"},
        {R"({"datetime":12})", "no \"datetime\""},
        {"<html>busy</html>", "not JSON"},
        {R"(["datetime"])", "no \"datetime\""},
    };
    for (const Case& c : cases) {
        _server.Answer(200, c.Body);
        // The service is driven directly and no frame is stepped, so OnlineTime starts no pass of
        // its own between the cases.
        _service->DownloadAsync();
        Engine::OutsideWork::WaitUntilIdle(5s);
        // True means that the download has ended, not that it gave a time; a bad body ends it too.
        ASSERT_TRUE(_service->PollDownload()) << c.Body;
        EXPECT_FALSE(_service->IsAvailable()) << c.Body;
        EXPECT_NE(_service->RetrievingError().find(c.Reason), std::string::npos)
            << c.Body << " -> " << _service->RetrievingError();
    }
}

TEST_F(OnlineTimeFixture, OfflinePassesAskNobodyAndTheFirstOnlinePassFetches) {
    _server.Answer(200, GoodBody);
    // Set before the first frame, so that the very first pass is already offline.
    Engine::Application::SetInternetReachability(Engine::NetworkReachability::NotReachable);
    _engine.Step(3);
    for (int pass = 0; pass < 3; ++pass) {
        EXPECT_DOUBLE_EQ(_time->GetRetryPauseSeconds(), OnlineTime::FirstRetryPauseSeconds)
            << "offline passes do not grow the pause";
        // One second ends the pause, and the next frames run another offline pass. The pause is
        // then 1 again, where failed requests would have made it 2 and then 4.
        _engine.AdvanceRealTime(1s);
        _engine.Step(2);
    }
    EXPECT_EQ(_server.Requests(), 0);
    Engine::Application::SetInternetReachability(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    // The last offline pass left its one second pause, which must run out before the online pass
    // can start.
    _engine.AdvanceRealTime(1s);
    ASSERT_TRUE(StepUntil([&] { return _time->IsAvailable(); }));
    EXPECT_EQ(_server.Requests(), 1);
}

TEST_F(OnlineTimeFixture, RegainingFocusFetchesOncePassAndAFailureKeepsTheEarlierOrigin) {
    _server.Answer(200, GoodBody);
    ASSERT_TRUE(StepUntil([&] { return _time->IsAvailable(); }));
    const DateTime before = _time->NowUtc();

    _server.Answer(503, "");
    // Focus is lost and regained in separate frames, so both changes are seen.
    _engine.Device().QueueFocus(false);
    _engine.Step();
    _engine.Device().QueueFocus(true);
    _engine.Step();
    EXPECT_TRUE(_time->IsFetching());
    ASSERT_TRUE(StepUntil([&] { return !_time->IsFetching(); })) << "one pass when an answer exists";
    EXPECT_EQ(_server.Requests(), 2);
    EXPECT_EQ(_service->RetrievingError(), "ServiceUnavailable");
    EXPECT_TRUE(_time->IsAvailable());
    // The real clock was not advanced in this test, so an equal time means that the failed pass
    // left the earlier answer in use.
    EXPECT_EQ(_time->NowUtc(), before);
}

TEST(WorldTimeApiServiceText, IsoDateTimesWithAnOffsetReadAsUtcAndOthersAreRefused) {
    struct Case {
        const char* Text;
        bool Valid;
        std::int64_t Ticks; ///< beyond 2030-01-02 00:00:00 UTC
    };
    const std::int64_t second = DateTime::TicksPerSecond;
    // The seven digits .1234567 make 1234567 ticks, and digits beyond the seventh are cut off.
    // 05:30 at +05:30 is 00:00 UTC, and 23:00 the day before at -01:00 is the same moment. The
    // last text would fall before year 1 once its offset is taken off.
    const Case cases[] = {
        {"2030-01-02T00:00:00Z", true, 0},
        {"2030-01-02T00:00:00.1234567+00:00", true, 1234567},
        {"2030-01-02T00:00:00.123456789Z", true, 1234567},
        {"2030-01-02T05:30:00+05:30", true, 0},
        {"2030-01-01T23:00:00-01:00", true, 0},
        {"2030-01-02T00:00:01+00:00", true, second},
        {"2030-01-02T00:00:00", false, 0},
        {"2030-01-02 00:00:00Z", false, 0},
        {"2030-13-02T00:00:00Z", false, 0},
        {"2030-01-02T00:00:00+15:00", false, 0},
        {"2030-01-02T00:00:00Z trailing", false, 0},
        {"", false, 0},
        {"0001-01-01T00:00:00+01:00", false, 0},
    };
    const std::int64_t base = DateTime::FromParts(2030, 1, 2, 0, 0, 0, DateTimeKind::Utc).GetTicks();
    for (const Case& c : cases) {
        const auto parsed = WorldTimeApiService::ParseIsoDateTime(c.Text);
        ASSERT_EQ(parsed.has_value(), c.Valid) << c.Text;
        if (parsed) {
            // Subtracting the base keeps the table readable; Ticks is not looked at for refused
            // texts.
            EXPECT_EQ(parsed->GetTicks() - base, c.Ticks) << c.Text;
            EXPECT_EQ(parsed->GetKind(), DateTimeKind::Utc);
        }
    }
}

TEST(WorldTimeApiServiceHost, OnlyHttpAddressesAreKeptAndTheUrlEndsInTheServicePath) {
    BpTest::EngineTestContext engine;
    PlinthTest::LogCapture log;
    // The slash at the end is dropped, so that Url() can add a path that begins with one without
    // doubling it.
    WorldTimeApiService::SetHost("https://time.example.org/");
    EXPECT_EQ(WorldTimeApiService::GetHost(), "https://time.example.org");
    EXPECT_EQ(WorldTimeApiService(WorldTimeApiService::GetHost()).Url(),
              "https://time.example.org/api/timezone/Etc/UTC");
    // Another scheme is refused, and the address set before must not remain in its place.
    WorldTimeApiService::SetHost("file:///etc/passwd");
    EXPECT_EQ(WorldTimeApiService::GetHost(), "");
    WorldTimeApiService::SetHost("");
}

} // namespace
