/*
 * Loads libcurl at run time, fills a table of its functions and sets the options shared by both
 * kinds of transfer. The table is built on the first GetCurlLibrary call and then reused, failure
 * included: a library that could not be loaded is not tried again. Callers must check Error before
 * using any pointer.
 */
#include "platform/engine/Internal/CurlLibrary.h"

#include "platform/engine/SharedLibrary.h"

namespace Engine::Internal {

const CurlLibrary& GetCurlLibrary() {
    // The language runs this initializer once even if several threads arrive together, so the
    // global init is not repeated.
    static const CurlLibrary curl = [] {
        static SharedLibrary library({"libcurl.so.4", "libcurl.so"});
        CurlLibrary c;
        // The chain stops at the first name that fails to bind, leaving the later pointers null.
        const bool bound =
            library.Bind(c.GlobalInit, "curl_global_init") && library.Bind(c.Init, "curl_easy_init") &&
            library.Bind(c.Cleanup, "curl_easy_cleanup") && library.Bind(c.SetOption, "curl_easy_setopt") &&
            library.Bind(c.Perform, "curl_easy_perform") && library.Bind(c.GetInfo, "curl_easy_getinfo") &&
            library.Bind(c.ErrorText, "curl_easy_strerror") && library.Bind(c.MultiInit, "curl_multi_init") &&
            library.Bind(c.MultiCleanup, "curl_multi_cleanup") && library.Bind(c.MultiAdd, "curl_multi_add_handle") &&
            library.Bind(c.MultiRemove, "curl_multi_remove_handle") &&
            library.Bind(c.MultiPerform, "curl_multi_perform") &&
            library.Bind(c.MultiInfoRead, "curl_multi_info_read") &&
            library.Bind(c.MultiErrorText, "curl_multi_strerror");
        if (!bound) {
            c.Error = "libcurl cannot be loaded: " + library.GetError();
        } else if (c.GlobalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
            c.Error = "libcurl cannot start";
        }
        return c;
    }();
    return curl;
}

void SetCommonCurlOptions(const CurlLibrary& api, CURL* handle, long timeoutMs, long connectTimeoutMs,
                          long maxRedirects, curl_off_t maxBodyBytes, const std::string& userAgent) {
    // The values are variadic arguments that the compiler does not convert to the expected type,
    // hence the L suffixes and long parameters. Curl copies the strings.
    api.SetOption(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    api.SetOption(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    api.SetOption(handle, CURLOPT_FOLLOWLOCATION, 1L);
    api.SetOption(handle, CURLOPT_MAXREDIRS, maxRedirects);
    api.SetOption(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    // The value 2 requires the certificate to match the host name.
    api.SetOption(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    api.SetOption(handle, CURLOPT_NOSIGNAL, 1L); // no SIGALRM for time-outs, whatever the thread
    api.SetOption(handle, CURLOPT_TIMEOUT_MS, timeoutMs);
    api.SetOption(handle, CURLOPT_CONNECTTIMEOUT_MS, connectTimeoutMs);
    api.SetOption(handle, CURLOPT_MAXFILESIZE_LARGE, maxBodyBytes);
    api.SetOption(handle, CURLOPT_USERAGENT, userAgent.c_str());
}

} // namespace Engine::Internal
