/*
 * Drives one HTTP GET from KeepWaiting and turns its end into the base class's finished state.
 * Owning _request means the download is still open; it is given up exactly once, either by
 * KeepWaiting or by Dispose.
 */
#include "Plinth/Modules/WebResources/WebResourceDownloader.h"

#include "Plinth/Debug.h"

#include <utility>

namespace Plinth::Modules::WebResources {

WebResourceDownloader::WebResourceDownloader(std::string url, const Engine::HttpRequestDef& def)
    : _url(std::move(url)), _request(std::make_unique<Engine::HttpRequest>(_url, def)) {}

WebResourceDownloader::~WebResourceDownloader() = default;

std::string WebResourceDownloader::ShortenText(const std::string& text) {
    if (text.size() <= MaxLoggedTextBytes) {
        return text;
    }
    std::size_t cut = MaxLoggedTextBytes;
    // If bytes 299 to 301 form one character, text[300] is a continuation byte, so the cut moves
    // to 299 and the whole character is left out.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) {
        --cut; // never split a UTF-8 character
    }
    return text.substr(0, cut) + "... (" + std::to_string(text.size()) + " bytes in all)";
}

bool WebResourceDownloader::KeepWaiting() {
    if (!IsFinished() && _request && _request->Poll()) {
        // Taken out of the member first, so an OnFinish handler that calls Dispose or KeepWaiting
        // finds no request and cannot end the download a second time.
        const auto request = std::move(_request);
        if (request->GetState() == Engine::HttpRequestState::Succeeded) {
            Finish(request->TakeBody());
        } else {
            Finish(std::nullopt);
            std::string line = "WebResourceDownloader: " + request->GetError();
            if (!request->GetBody().empty()) {
                line += "\nText: " + ShortenText(request->GetBody());
            }
            Debug::LogError(line);
        }
        OnFinish.Raise();
    }
    return !IsFinished();
}

void WebResourceDownloader::Dispose() {
    WebResourceLoader::Dispose();
    if (_request) {
        _request->Cancel();
        _request.reset();
    }
    // A download that had already ended keeps its finished and success flags; only its content is
    // gone.
    if (!IsFinished()) {
        Finish(std::nullopt); // a waiting routine goes on; nothing is logged or raised
    }
}

} // namespace Plinth::Modules::WebResources
