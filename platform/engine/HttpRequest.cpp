/*
 * Drives one GET through curl's multi interface in small steps. The constructor sets up a Transfer
 * and makes the first Poll; each later Poll lets curl do what it can now, then looks for the
 * message that the transfer is done. Every ending, whether success, failure or cancel, goes
 * through Finish, which records the state and error and releases the curl handles. From then on
 * _transfer is null and the state is no longer Running, which is what keeps Poll and Cancel away
 * from it.
 */
#include "platform/engine/HttpRequest.h"

#include "platform/engine/Internal/CurlLibrary.h"

#include <utility>

namespace Engine {

// Curl holds the address of this struct and of its ErrorText between polls, so it lives on the
// heap and must stay put until the easy handle is cleaned up.
struct HttpRequest::Transfer {
    CURLM* Multi = nullptr;
    CURL* Easy = nullptr;
    std::string* Body = nullptr; ///< the request's own body
    std::size_t MaxBodyBytes = 0;
    bool TooLarge = false;
    char ErrorText[CURL_ERROR_SIZE] = {};

    static size_t OnBody(char* data, size_t size, size_t count, void* user);
};

size_t HttpRequest::Transfer::OnBody(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    const size_t bytes = size * count;
    // The cap itself is allowed: at a cap of 100 with 90 held, a block of 10 is appended and one
    // of 11 fails the request.
    if (transfer->Body->size() + bytes > transfer->MaxBodyBytes) {
        transfer->TooLarge = true;
        return 0; // makes curl stop with a write error
    }
    transfer->Body->append(data, bytes);
    return bytes;
}

HttpRequest::HttpRequest(const std::string& url, const HttpRequestDef& def) : _maxBodyBytes(def.MaxBodyBytes) {
    const Internal::CurlLibrary& api = Internal::GetCurlLibrary();
    if (!api.Error.empty()) {
        Finish(HttpRequestState::Failed, api.Error);
        return;
    }
    _transfer = std::make_unique<Transfer>();
    _transfer->Body = &_body;
    _transfer->MaxBodyBytes = def.MaxBodyBytes;
    _transfer->Multi = api.MultiInit();
    _transfer->Easy = api.Init();
    // One handle may exist without the other here; Release, reached through Finish, checks each
    // before freeing it.
    if (_transfer->Multi == nullptr || _transfer->Easy == nullptr) {
        Finish(HttpRequestState::Failed, "cannot start an HTTP transfer");
        return;
    }
    CURL* easy = _transfer->Easy;
    api.SetOption(easy, CURLOPT_URL, url.c_str());
    Internal::SetCommonCurlOptions(api, easy, static_cast<long>(def.Timeout.count()),
                                   static_cast<long>(def.ConnectTimeout.count()), def.MaxRedirects,
                                   static_cast<curl_off_t>(def.MaxBodyBytes), def.UserAgent);
    api.SetOption(easy, CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
    api.SetOption(easy, CURLOPT_WRITEDATA, _transfer.get());
    api.SetOption(easy, CURLOPT_ERRORBUFFER, _transfer->ErrorText);
    if (const CURLMcode added = api.MultiAdd(_transfer->Multi, easy); added != CURLM_OK) {
        Finish(HttpRequestState::Failed, std::string("cannot start an HTTP transfer: ") + api.MultiErrorText(added));
        return;
    }
    // This can already end the request, so a caller may find it done straight after construction.
    Poll(); // sends the request now rather than on the first poll
}

HttpRequest::~HttpRequest() { Release(); }

bool HttpRequest::Poll() {
    if (IsDone()) {
        return true;
    }
    const Internal::CurlLibrary& api = Internal::GetCurlLibrary();
    int running = 0;
    if (const CURLMcode performed = api.MultiPerform(_transfer->Multi, &running); performed != CURLM_OK) {
        Finish(HttpRequestState::Failed, std::string("the HTTP transfer broke: ") + api.MultiErrorText(performed));
        return true;
    }
    int left = 0;
    while (CURLMsg* message = api.MultiInfoRead(_transfer->Multi, &left)) {
        // Only the completion of our own easy handle counts; other messages are skipped.
        if (message->msg != CURLMSG_DONE || message->easy_handle != _transfer->Easy) {
            continue;
        }
        const CURLcode code = message->data.result;
        api.GetInfo(_transfer->Easy, CURLINFO_RESPONSE_CODE, &_statusCode);
        if (_transfer->TooLarge || code == CURLE_FILESIZE_EXCEEDED) {
            // Drops the partial body. The status branch below leaves its body in place, so an
            // error page can still be read.
            _body.clear();
            Finish(HttpRequestState::Failed, "the answer is larger than " + std::to_string(_maxBodyBytes) + " bytes");
        } else if (code != CURLE_OK) {
            // The text is copied into the argument before Finish runs, which matters because
            // Finish frees the buffer it comes from.
            Finish(HttpRequestState::Failed, _transfer->ErrorText[0] != '\0' ? std::string(_transfer->ErrorText)
                                                                             : std::string(api.ErrorText(code)));
        } else if (_statusCode < 200 || _statusCode >= 300) {
            Finish(HttpRequestState::Failed, "the server answered HTTP " + std::to_string(_statusCode));
        } else {
            Finish(HttpRequestState::Succeeded, {});
        }
        // Must leave the loop: Finish has reset _transfer, and another turn would read through a
        // null pointer.
        return true;
    }
    return false;
}

void HttpRequest::Cancel() {
    if (!IsDone()) {
        _body.clear();
        Finish(HttpRequestState::Cancelled, "cancelled");
    }
}

void HttpRequest::Finish(HttpRequestState state, std::string error) {
    _state = state;
    _error = std::move(error);
    Release();
}

// Does nothing the second time, so the destructor can follow Finish. The easy handle leaves the
// multi handle before either is cleaned up, and the Transfer goes last, since curl still points
// into it until then.
void HttpRequest::Release() {
    if (!_transfer) {
        return;
    }
    const Internal::CurlLibrary& api = Internal::GetCurlLibrary();
    if (_transfer->Multi != nullptr && _transfer->Easy != nullptr) {
        api.MultiRemove(_transfer->Multi, _transfer->Easy); // aborts a transfer still running
    }
    if (_transfer->Easy != nullptr) {
        api.Cleanup(_transfer->Easy);
    }
    if (_transfer->Multi != nullptr) {
        api.MultiCleanup(_transfer->Multi);
    }
    _transfer.reset();
}

} // namespace Engine
