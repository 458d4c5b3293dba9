#include "platform/sdk/firebase/Internal/HttpGet.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>

namespace Firebase::Internal {
namespace {

struct Transfer {
    std::string Body;
    std::size_t MaxBodyBytes = 0;
    bool TooLarge = false;
    const std::function<bool()>* ShouldAbort = nullptr;
};

size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    const size_t bytes = size * count;
    if (transfer->Body.size() + bytes > transfer->MaxBodyBytes) {
        transfer->TooLarge = true;
        return 0; // makes curl stop with a write error
    }
    transfer->Body.append(data, bytes);
    return bytes;
}

int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    const auto* transfer = static_cast<const Transfer*>(user);
    return transfer->ShouldAbort && *transfer->ShouldAbort && (*transfer->ShouldAbort)() ? 1 : 0;
}

void InitializeCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

} // namespace

HttpGetResult HttpGet(const std::string& url, const HttpGetDef& def) {
    InitializeCurlOnce();
    HttpGetResult result;
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
    if (!curl) {
        result.Error = "cannot start an HTTP transfer";
        return result;
    }
    Transfer transfer;
    transfer.MaxBodyBytes = def.MaxBodyBytes;
    transfer.ShouldAbort = &def.ShouldAbort;
    char errorText[CURL_ERROR_SIZE] = {};

    CURL* handle = curl.get();
    curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, def.MaxRedirects);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L); // off the main thread: no SIGALRM for time-outs
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(def.Timeout.count()));
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(def.ConnectTimeout.count()));
    curl_easy_setopt(handle, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(def.MaxBodyBytes));
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &OnBody);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, &OnProgress);
    curl_easy_setopt(handle, CURLOPT_XFERINFODATA, &transfer);
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(handle, CURLOPT_USERAGENT, "BlockPuzzle-RemoteConfig/1");

    const CURLcode code = curl_easy_perform(handle);
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &result.StatusCode);
    if (transfer.TooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        result.Error = "the answer is larger than " + std::to_string(def.MaxBodyBytes) + " bytes";
        return result;
    }
    if (code != CURLE_OK) {
        result.Error = errorText[0] != '\0' ? std::string(errorText) : std::string(curl_easy_strerror(code));
        return result;
    }
    if (result.StatusCode < 200 || result.StatusCode >= 300) {
        result.Error = "the server answered HTTP " + std::to_string(result.StatusCode);
        return result;
    }
    result.Ok = true;
    result.Body = std::move(transfer.Body);
    return result;
}

} // namespace Firebase::Internal
