#include "platform/engine/HttpGet.h"

#include "platform/engine/SharedLibrary.h"

#include <curl/curl.h>

#include <memory>

namespace Engine {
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

// libcurl, opened by the first transfer: most launches fetch nothing, and linking it would
// load its TLS, HTTP/2, LDAP and Kerberos libraries into every launch.
struct Curl {
    decltype(&curl_global_init) GlobalInit = nullptr;
    decltype(&curl_easy_init) Init = nullptr;
    decltype(&curl_easy_cleanup) Cleanup = nullptr;
    decltype(&curl_easy_setopt) SetOption = nullptr;
    decltype(&curl_easy_perform) Perform = nullptr;
    decltype(&curl_easy_getinfo) GetInfo = nullptr;
    decltype(&curl_easy_strerror) ErrorText = nullptr;
    std::string Error; ///< why libcurl cannot be used; empty when it can
};

const Curl& GetCurl() {
    static const Curl curl = [] {
        static Engine::SharedLibrary library({"libcurl.so.4", "libcurl.so"});
        Curl c;
        const bool bound = library.Bind(c.GlobalInit, "curl_global_init") && library.Bind(c.Init, "curl_easy_init") &&
                           library.Bind(c.Cleanup, "curl_easy_cleanup") &&
                           library.Bind(c.SetOption, "curl_easy_setopt") &&
                           library.Bind(c.Perform, "curl_easy_perform") &&
                           library.Bind(c.GetInfo, "curl_easy_getinfo") &&
                           library.Bind(c.ErrorText, "curl_easy_strerror");
        if (!bound) {
            c.Error = "libcurl cannot be loaded: " + library.GetError();
        } else if (c.GlobalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
            c.Error = "libcurl cannot start";
        }
        return c;
    }();
    return curl;
}

} // namespace

HttpGetResult HttpGet(const std::string& url, const HttpGetDef& def) {
    HttpGetResult result;
    const Curl& api = GetCurl();
    if (!api.Error.empty()) {
        result.Error = api.Error;
        return result;
    }
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(api.Init(), api.Cleanup);
    if (!curl) {
        result.Error = "cannot start an HTTP transfer";
        return result;
    }
    Transfer transfer;
    transfer.MaxBodyBytes = def.MaxBodyBytes;
    transfer.ShouldAbort = &def.ShouldAbort;
    char errorText[CURL_ERROR_SIZE] = {};

    CURL* handle = curl.get();
    api.SetOption(handle, CURLOPT_URL, url.c_str());
    api.SetOption(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    api.SetOption(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    api.SetOption(handle, CURLOPT_FOLLOWLOCATION, 1L);
    api.SetOption(handle, CURLOPT_MAXREDIRS, def.MaxRedirects);
    api.SetOption(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    api.SetOption(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    api.SetOption(handle, CURLOPT_NOSIGNAL, 1L); // off the main thread: no SIGALRM for time-outs
    api.SetOption(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(def.Timeout.count()));
    api.SetOption(handle, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(def.ConnectTimeout.count()));
    api.SetOption(handle, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(def.MaxBodyBytes));
    api.SetOption(handle, CURLOPT_WRITEFUNCTION, &OnBody);
    api.SetOption(handle, CURLOPT_WRITEDATA, &transfer);
    api.SetOption(handle, CURLOPT_NOPROGRESS, 0L);
    api.SetOption(handle, CURLOPT_XFERINFOFUNCTION, &OnProgress);
    api.SetOption(handle, CURLOPT_XFERINFODATA, &transfer);
    api.SetOption(handle, CURLOPT_ERRORBUFFER, errorText);
    api.SetOption(handle, CURLOPT_USERAGENT, def.UserAgent.c_str());

    const CURLcode code = api.Perform(handle);
    api.GetInfo(handle, CURLINFO_RESPONSE_CODE, &result.StatusCode);
    if (transfer.TooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        result.Error = "the answer is larger than " + std::to_string(def.MaxBodyBytes) + " bytes";
        return result;
    }
    if (code != CURLE_OK) {
        result.Error = errorText[0] != '\0' ? std::string(errorText) : std::string(api.ErrorText(code));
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

} // namespace Engine
