#pragma once
// libcurl's entry points, bound when the first transfer needs them: most launches fetch
// nothing, and linking it would load its TLS, HTTP/2, LDAP and Kerberos libraries into
// every launch. Shared by the blocking GET and the polled requests. Any thread.
#include <curl/curl.h>

#include <string>

namespace Engine::Internal {

struct CurlLibrary {
    decltype(&curl_global_init) GlobalInit = nullptr;
    decltype(&curl_easy_init) Init = nullptr;
    decltype(&curl_easy_cleanup) Cleanup = nullptr;
    decltype(&curl_easy_setopt) SetOption = nullptr;
    decltype(&curl_easy_perform) Perform = nullptr;
    decltype(&curl_easy_getinfo) GetInfo = nullptr;
    decltype(&curl_easy_strerror) ErrorText = nullptr;
    decltype(&curl_multi_init) MultiInit = nullptr;
    decltype(&curl_multi_cleanup) MultiCleanup = nullptr;
    decltype(&curl_multi_add_handle) MultiAdd = nullptr;
    decltype(&curl_multi_remove_handle) MultiRemove = nullptr;
    decltype(&curl_multi_perform) MultiPerform = nullptr;
    decltype(&curl_multi_info_read) MultiInfoRead = nullptr;
    decltype(&curl_multi_strerror) MultiErrorText = nullptr;
    std::string Error; ///< why libcurl cannot be used; empty when it can
};

/// The library, opened and initialized on the first call.
const CurlLibrary& GetCurlLibrary();

/// Sets the options every fetch of ours shares: http and https only (redirects too), at
/// most `maxRedirects` redirects, TLS peer and host verified, no signals, the time limits,
/// a body cap that curl checks against the announced length.
void SetCommonCurlOptions(const CurlLibrary& api, CURL* handle, long timeoutMs, long connectTimeoutMs,
                          long maxRedirects, curl_off_t maxBodyBytes, const std::string& userAgent);

} // namespace Engine::Internal
