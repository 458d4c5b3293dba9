#pragma once
// One online time service: an HTTP GET of its URL, whose body the service reads as the
// current UTC time. The request runs on a worker thread of its own (libcurl: TLS verified,
// a time limit, a cap on the body); the main thread collects the answer with
// PollDownload() on a later frame. RetrievingError keeps the last failure for the debug
// menu: the status's name ("NotFound") for an answer that is not a success, else the
// error's text. Main thread, except the worker's transfer.
#include "Plinth/Time/DateTime.h"
#include "platform/engine/HttpGet.h"

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <string>
#include <thread>

namespace Plinth::Modules::OnlineTime {

class OnlineTimeService {
public:
    OnlineTimeService();
    virtual ~OnlineTimeService();
    OnlineTimeService(const OnlineTimeService&) = delete;
    OnlineTimeService& operator=(const OnlineTimeService&) = delete;

    /// The UTC time of the last answer.
    Time::DateTime NowUtc() const { return _nowUtc; }
    /// True when the last request gave a time.
    bool IsAvailable() const { return _isAvailable; }
    const std::string& RetrievingError() const { return _retrievingError; }
    bool HadRetrievingError() const { return !_retrievingError.empty(); }

    virtual std::string Url() const = 0;
    /// Reads `response` into NowUtc (SetNowUtc); throws std::exception when it holds no time.
    virtual void ParseResponse(const std::string& response) = 0;

    /// Starts a request; does nothing while one runs.
    void DownloadAsync();
    bool IsDownloading() const { return _pending.valid(); }
    /// Collects a finished request: true once, on the frame its answer is taken in.
    bool PollDownload();

    /// The transfer's limits (a time limit, a cap on the body).
    Engine::HttpGetDef& Limits() { return _limits; }

    /// The name of an HTTP status as the platform's HTTP client calls it ("NotFound"), or
    /// its number for one without a name here.
    static std::string StatusName(long status);

protected:
    void SetNowUtc(Time::DateTime utc) { _nowUtc = utc; }

private:
    void TakeAnswer(const Engine::HttpGetResult& answer);

    Time::DateTime _nowUtc;
    bool _isAvailable = false;
    std::string _retrievingError;
    Engine::HttpGetDef _limits;
    std::shared_ptr<std::atomic<bool>> _abort = std::make_shared<std::atomic<bool>>(false);
    std::future<Engine::HttpGetResult> _pending;
    std::thread _worker;
};

} // namespace Plinth::Modules::OnlineTime
