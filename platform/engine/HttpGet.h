#pragma once
// One bounded HTTP GET with libcurl, for the stand-ins and modules that fetch from a URL:
// http and https only (redirects too), a few redirects at most, TLS peer and host
// verification on, a cap on the body size and a time limit. Blocking: call it from a
// worker thread. Any thread.
#include <chrono>
#include <cstddef>
#include <functional>
#include <string>

namespace Engine {

struct HttpGetDef {
    std::chrono::milliseconds Timeout{30000};
    std::chrono::milliseconds ConnectTimeout{10000};
    std::size_t MaxBodyBytes = 1024 * 1024;
    long MaxRedirects = 3;
    std::string UserAgent = "BlockPuzzle/1";
    /// Polled during the transfer; true gives up at once.
    std::function<bool()> ShouldAbort;
};

struct HttpGetResult {
    bool Ok = false;      ///< a 2xx answer whose body was read whole
    long StatusCode = 0;  ///< 0 when no answer came
    std::string Body;
    std::string Error;    ///< what failed, when not Ok
};

HttpGetResult HttpGet(const std::string& url, const HttpGetDef& def);

} // namespace Engine
