/*
 * Runs one blocking GET on the calling thread and turns each way it can end into an HttpGetResult.
 * HttpGet keeps a Transfer on its stack and gives curl its address, so OnBody and OnProgress work
 * on it while Perform runs. Afterwards the outcome is judged in a fixed order: size cap, curl
 * error, status code. The body moves into the result only on success.
 */
#include "platform/engine/HttpGet.h"

#include "platform/engine/Internal/CurlLibrary.h"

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
    // Counts the bytes that really arrive, so the cap holds without an announced length too. With
    // a cap of 10 and 8 bytes held, 2 more are kept, but 3 more stop the transfer.
    if (transfer->Body.size() + bytes > transfer->MaxBodyBytes) {
        transfer->TooLarge = true;
        return 0; // makes curl stop with a write error
    }
    transfer->Body.append(data, bytes);
    return bytes;
}

int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    const auto* transfer = static_cast<const Transfer*>(user);
    // A non-zero return makes curl abort. An empty function is skipped, since calling it would
    // throw.
    return transfer->ShouldAbort && *transfer->ShouldAbort && (*transfer->ShouldAbort)() ? 1 : 0;
}

} // namespace

HttpGetResult HttpGet(const std::string& url, const HttpGetDef& def) {
    HttpGetResult result;
    const Internal::CurlLibrary& api = Internal::GetCurlLibrary();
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
    Internal::SetCommonCurlOptions(api, handle, static_cast<long>(def.Timeout.count()),
                                   static_cast<long>(def.ConnectTimeout.count()), def.MaxRedirects,
                                   static_cast<curl_off_t>(def.MaxBodyBytes), def.UserAgent);
    api.SetOption(handle, CURLOPT_WRITEFUNCTION, &OnBody);
    api.SetOption(handle, CURLOPT_WRITEDATA, &transfer);
    // Curl calls the progress function only with this switched off; otherwise ShouldAbort would go
    // unasked.
    api.SetOption(handle, CURLOPT_NOPROGRESS, 0L);
    api.SetOption(handle, CURLOPT_XFERINFOFUNCTION, &OnProgress);
    api.SetOption(handle, CURLOPT_XFERINFODATA, &transfer);
    api.SetOption(handle, CURLOPT_ERRORBUFFER, errorText);

    const CURLcode code = api.Perform(handle);
    api.GetInfo(handle, CURLINFO_RESPONSE_CODE, &result.StatusCode);
    // Tested before the general error, because stopping in OnBody also yields a failing code,
    // whose text would only speak of writing.
    if (transfer.TooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        result.Error = "the answer is larger than " + std::to_string(def.MaxBodyBytes) + " bytes";
        return result;
    }
    if (code != CURLE_OK) {
        result.Error = errorText[0] != '\0' ? std::string(errorText) : std::string(api.ErrorText(code));
        return result;
    }
    // Curl counts a 404 page as a completed transfer, so error statuses have to be caught here.
    if (result.StatusCode < 200 || result.StatusCode >= 300) {
        result.Error = "the server answered HTTP " + std::to_string(result.StatusCode);
        return result;
    }
    result.Ok = true;
    result.Body = std::move(transfer.Body);
    return result;
}

} // namespace Engine
