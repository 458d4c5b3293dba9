#pragma once
// One HTTP GET that runs without blocking its caller, for downloads a routine waits on:
// the request is started at once and moved on by Poll(), which never blocks, so the thread
// that owns it (the main thread) polls it once per frame. Carried by libcurl's multi
// interface, with the same limits as HttpGet: http and https only (redirects too), a few
// redirects at most, TLS peer and host verified, a time limit and a cap on the body.
// Cancel() or destroying the request aborts the transfer. One thread at a time.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace Engine {

struct HttpRequestDef {
    std::chrono::milliseconds Timeout{30000};        ///< the whole transfer, on libcurl's monotonic clock
    std::chrono::milliseconds ConnectTimeout{10000};
    std::size_t MaxBodyBytes = 8u * 1024u * 1024u;   ///< a larger answer fails the request
    long MaxRedirects = 3;
    std::string UserAgent = "BlockPuzzle/1";
};

enum class HttpRequestState : std::uint8_t {
    Running,
    Succeeded, ///< a 2xx answer whose body was read whole
    Failed,    ///< no answer, a refused or broken transfer, or an answer other than 2xx
    Cancelled,
};

class HttpRequest {
public:
    /// Starts the GET of `url`. A request that cannot start is Failed at once.
    explicit HttpRequest(const std::string& url, const HttpRequestDef& def = {});
    ~HttpRequest();
    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;

    /// Moves the transfer on as far as it can go without waiting; true once it has ended.
    bool Poll();
    /// Aborts a running transfer (Cancelled); nothing once it has ended.
    void Cancel();

    HttpRequestState GetState() const { return _state; }
    bool IsDone() const { return _state != HttpRequestState::Running; }
    /// The answer's status code; 0 while no answer came.
    long GetStatusCode() const { return _statusCode; }
    /// What failed, for Failed and Cancelled; empty otherwise.
    const std::string& GetError() const { return _error; }
    /// The body read so far: the whole body once Succeeded, an error page's body (up to the
    /// cap) when the server answered with an error.
    const std::string& GetBody() const { return _body; }
    std::string TakeBody() { return std::move(_body); }

private:
    struct Transfer;
    void Finish(HttpRequestState state, std::string error);
    void Release();

    std::unique_ptr<Transfer> _transfer; ///< null once ended
    HttpRequestState _state = HttpRequestState::Running;
    long _statusCode = 0;
    std::string _error;
    std::string _body;
    std::size_t _maxBodyBytes = 0;
};

} // namespace Engine
